#include "fuzz/Campaign.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());
// Only in the build of the preset "fuzz": how often each pair of branches ran since the last reset.
extern "C" [[gnu::weak]] std::uint8_t* pobrix_coverage_map();

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kPoolSize = 512;  // mutants kept beside the seeds to make more from
// Of the mutants that took no new branches, or in a build that does not count them, one in this
// many is kept all the same.
constexpr int kKeepOneIn = 4;
constexpr int kKeepOneInCounted = 32;
// Copying lists grows inputs from one generation to the next. A large one is run, not kept, lest
// the pool end up parsing megabytes for every input.
constexpr std::size_t kLargestKept = 64 << 10;  // bytes
constexpr std::size_t kLargestRun = 4 << 20;
constexpr std::size_t kEdges = 1 << 16;  // as many as the coverage map has
constexpr auto kReportEvery = std::chrono::seconds(30);
constexpr auto kWatchEvery = std::chrono::milliseconds(250);

// The input being run, kept where the last words of a dying process can reach it.
struct Current {
  std::string input;
  std::string file;
  std::atomic<Clock::rep> started{0};  // 0 between inputs
  std::atomic_flag saved;
};
Current current;

void SaveCurrent(const char* why) {
  if (current.saved.test_and_set()) return;
  const int out = ::open(current.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::size_t written = 0;
  while (out >= 0 && written < current.input.size()) {
    const ssize_t step =
        ::write(out, current.input.data() + written, current.input.size() - written);
    if (step <= 0) break;
    written += static_cast<std::size_t>(step);
  }
  if (out >= 0) ::close(out);
  std::fprintf(stderr, "\npobrix-fuzz: %s; the input is in %s\n", why, current.file.c_str());
}

void SaveOnAbort(int signal) {
  SaveCurrent("the program aborted");
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallLastWords() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    if (__sanitizer_set_death_callback) {
      __sanitizer_set_death_callback([] { SaveCurrent("a sanitizer found a fault"); });
    }
    std::signal(SIGABRT, SaveOnAbort);
    std::set_terminate([] {
      std::string why = "an exception escaped";
      try {
        if (const std::exception_ptr escaped = std::current_exception())
          std::rethrow_exception(escaped);
      } catch (const std::exception& exception) {
        why += fmt::format(": {}", exception.what());
      } catch (...) {
      }
      SaveCurrent(why.c_str());
      std::abort();
    });
  });
}

// Ends the process if one input runs for too long, which is a fault of its own.
class Watchdog {
 public:
  explicit Watchdog(double slowest)
      : thread_([slowest](std::stop_token stop) {
          const auto limit =
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(slowest));
          while (!stop.stop_requested()) {
            std::this_thread::sleep_for(kWatchEvery);
            const Clock::rep started = current.started;
            if (started != 0 &&
                Clock::now() - Clock::time_point(Clock::duration(started)) > limit) {
              SaveCurrent("one input took too long");
              std::_Exit(2);
            }
          }
        }) {}

 private:
  std::jthread thread_;
};

// What the inputs so far have done: for each pair of branches, the classes of counts seen.
class Coverage {
 public:
  static bool IsCounted() { return pobrix_coverage_map != nullptr; }

  void Reset() {
    if (IsCounted()) std::fill_n(pobrix_coverage_map(), kEdges, 0);
  }

  // True when the last input did something that none before it did.
  bool Grew() {
    if (!IsCounted()) return false;
    const std::uint8_t* counts = pobrix_coverage_map();
    bool grew = false;
    for (std::size_t i = 0; i < kEdges; ++i) {
      if (counts[i] == 0) continue;
      // A loop that ran 3 times differs from one that ran once; 20 times from 30 does not.
      const auto bucket =
          static_cast<std::uint8_t>(1 << std::min(7, std::bit_width(counts[i]) - 1));
      if ((seen_[i] & bucket) == 0) {
        seen_[i] |= bucket;
        grew = true;
      }
    }
    return grew;
  }

  std::size_t edges() const {
    return static_cast<std::size_t>(std::ranges::count_if(seen_, [](auto c) { return c != 0; }));
  }

 private:
  std::array<std::uint8_t, kEdges> seen_{};
};

// The input that the last words will name.
void Watch(const FuzzTarget& target, std::string_view input, const CampaignDef& def) {
  current.input.assign(input);
  current.file = (def.faults /
                  fmt::format("{}-{:016x}.case", target.name, std::hash<std::string_view>()(input)))
                     .string();
}

void RunOne(const FuzzTarget& target, Harness& harness, std::string_view input,
            const CampaignDef& def) {
  Watch(target, input, def);
  current.started = Clock::now().time_since_epoch().count();
  try {
    harness.Run(input);
  } catch (const FuzzFault& fault) {
    SaveCurrent(fault.what());
    throw;
  }
  current.started = 0;
}

}  // namespace

CampaignReport RunCampaign(const FuzzTarget& target, Harness& harness, const CampaignDef& def) {
  InstallLastWords();
  const Watchdog watchdog(def.slowest);
  const Clock::time_point start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  CampaignReport report;

  std::vector<std::string> pool = harness.Seeds();
  const std::size_t seeds = pool.size();
  report.runs = static_cast<long>(std::min(seeds, def.mostSeeds));
  Coverage coverage;
  for (std::size_t i = 0; i < std::min(seeds, def.mostSeeds); ++i) {
    coverage.Reset();
    RunOne(target, harness, pool[i], def);
    coverage.Grew();
  }
  const int keepOneIn = Coverage::IsCounted() ? kKeepOneInCounted : kKeepOneIn;
  if (pool.empty()) return report;

  Mutator mutator(def.seed);
  Clock::time_point nextReport = start + kReportEvery;
  for (long mutants = 0;; ++mutants) {
    if (def.runs && mutants >= *def.runs) break;
    if (def.seconds && elapsed() >= *def.seconds) break;
    if (!def.runs && !def.seconds) break;
    const std::string& parent = pool[mutator.Below(pool.size())];
    Watch(target, parent, def);  // should the harness fail to mutate it
    std::string child = harness.Mutate(parent, mutator, pool);
    if (child.size() > kLargestRun) continue;
    coverage.Reset();
    RunOne(target, harness, child, def);
    ++report.runs;
    const bool isNew = coverage.Grew();
    report.newOnes += isNew ? 1 : 0;
    if (child.size() <= kLargestKept && (isNew || mutator.OneIn(keepOneIn))) {
      if (pool.size() < seeds + kPoolSize) {
        pool.push_back(std::move(child));
      } else {
        pool[seeds + mutator.Below(kPoolSize)] = std::move(child);
      }
    }
    if (Clock::now() >= nextReport) {
      nextReport += kReportEvery;
      fmt::print(stderr, "{}: {} inputs in {:.0f} s, {} of them new, {} branch pairs\n",
                 target.name, report.runs, elapsed(), report.newOnes, coverage.edges());
    }
  }
  report.seconds = elapsed();
  return report;
}

void Replay(const FuzzTarget& target, Harness& harness, std::string_view input,
            const CampaignDef& def) {
  InstallLastWords();
  const Watchdog watchdog(def.slowest);
  RunOne(target, harness, input, def);
}
