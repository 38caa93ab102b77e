// pobrix-measure: what a player of the game would notice of its speed and memory. How soon it shows
// its menu, how steadily it draws a busy level at 540 x 960, and how much memory it holds there and
// after a long run of level changes. Times depend on the machine and on what else it is doing, so
// take them several times; the memory figures repeat.

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/App.h"
#include "core/GameManager.h"
#include "data/LocalDB.h"
#include "drive/BusyLevel.h"
#include "drive/ScriptedPlayer.h"
#include "engine/widgets/UiSystem.h"
#include "platform/DesktopDevice.h"
#include "platform/Window.h"
#include "ui/OptimizeFPS.h"
#include "ui/UIManager.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Stopwatch = std::chrono::steady_clock;

constexpr glm::ivec2 kSize{540, 960};
constexpr std::string_view kSizeOption = "540x960";
constexpr double kFrameBudget = 1.0 / 60.0;  // seconds

constexpr double kWarmUp = 2.0;     // seconds of game time on the busy level before frames count
constexpr double kPlayTime = 20.0;  // seconds of game time that count
constexpr int kGovernorsFirstCheck = 300;  // frames
constexpr std::array kQualities{OptimizeFPS::Quality::High, OptimizeFPS::Quality::Medium,
                                OptimizeFPS::Quality::Low};
constexpr int kFramesPerLevel = 6;  // drawn after each level change, the last one measured
constexpr int kMenuEvery = 10;      // level changes; the main menu is a level too

constexpr double kMiB = 1024.0 * 1024.0;

// Between the runs of the game that this program starts, to time its start.
constexpr std::string_view kShowMenuCommand = "show-menu";
constexpr std::string_view kMenuShown = "menu shown";

double SecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// Seconds of processor time, which a loaded machine stretches far less than it does the wall clock.
double ProcessorSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::ranges::sort(values);
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

struct Memory {
  double resident = 0.0;  // MiB that the system lends the process now
  double peak = 0.0;      // the most it ever lent
  double heap = 0.0;      // MiB asked of malloc and not given back
};

Memory ReadMemory() {
  Memory memory;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    std::istringstream fields(line);
    std::string key;
    double kibibytes = 0.0;
    fields >> key >> kibibytes;
    if (key == "VmRSS:") memory.resident = kibibytes / 1024.0;
    if (key == "VmHWM:") memory.peak = kibibytes / 1024.0;
  }
  const struct mallinfo2 heap = mallinfo2();
  memory.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
  return memory;
}

std::string Describe(const Memory& memory) {
  return fmt::format("resident {:.1f} MiB (peak {:.1f}), heap {:.1f} MiB", memory.resident,
                     memory.peak, memory.heap);
}

// ---- Start: the game as `pobrix` runs it, in a process of its own each time ---------------------

// In the started process: the game's own loop until its menu shows, then a line to say so.
int ShowMenu(const fs::path& dataDir) {
  const std::string folder = dataDir.string();
  const std::array<const char*, 5> arguments{"pobrix", "--data-dir", folder.c_str(), "--size",
                                             kSizeOption.data()};
  const auto parsed = Options::Parse("", static_cast<int>(arguments.size()), arguments.data());
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  Window window({.size = kSize});
  const SystemClock clock;
  DesktopDevice device;
  App app(std::get<Options>(parsed), clock, device, {.window = &window, .sound = true});
  const auto menuShows = [&] {
    if (UIManager::state != GameState::mainView) return false;
    const std::vector<VisibleControl> controls = app.engine().ui().VisibleControls();
    return std::ranges::any_of(controls,
                               [](const auto& control) { return control.name == "Play"; });
  };
  while (window.PumpEvents(app.engine().input())) {
    app.RunFrame();
    window.Present();
    if (menuShows()) {
      std::cout << kMenuShown << std::endl;
      return 0;
    }
  }
  return 1;
}

// The environment with the user's cache folder moved, where the graphics driver keeps the shaders
// that it has compiled: a new one is what a player's first start on a new machine finds.
std::vector<std::string> WithCacheIn(const fs::path& cache) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("XDG_CACHE_HOME="))
      variables.emplace_back(*variable);
  }
  variables.push_back("XDG_CACHE_HOME=" + cache.string());
  return variables;
}

// From asking the system to start the program to the first frame that shows the menu.
double TimeStart(const fs::path& dataDir, const fs::path& cacheDir) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  const std::string program = fs::read_symlink("/proc/self/exe").string();
  const std::string folder = dataDir.string();
  std::array<char*, 4> arguments{const_cast<char*>(program.c_str()),
                                 const_cast<char*>(kShowMenuCommand.data()),
                                 const_cast<char*>(folder.c_str()), nullptr};

  std::vector<std::string> variables = WithCacheIn(cacheDir);
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  const auto start = Stopwatch::now();
  pid_t child = 0;
  const int failure =
      posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (failure != 0) throw std::runtime_error("cannot start the game again");

  std::string said;
  for (char c = 0; ::read(pipe[0], &c, 1) == 1 && c != '\n';) said += c;
  const double seconds = SecondsSince(start);
  ::close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (said != kMenuShown) throw std::runtime_error("the game did not show its menu");
  return seconds;
}

void MeasureStarts(int runs) {
  std::vector<double> first;
  std::vector<double> later;
  for (int i = 0; i < runs; ++i) {
    const Files::TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path cache = folder.path() / "cache";
    first.push_back(TimeStart(data, cache));
    later.push_back(TimeStart(data, cache));
  }
  for (const auto& [name, times] :
       {std::pair("first start", first), std::pair("later start", later)}) {
    fmt::print("{}: median {:.3f} s, fastest {:.3f} s, slowest {:.3f} s over {} runs\n", name,
               Percentile(times, 0.5), Percentile(times, 0.0), Percentile(times, 1.0), runs);
  }
}

// ---- Play and change levels: the game on the scripted player's clock, drawing every frame -------

PlayerDef DrawingPlayer() {
  PlayerDef def{.canDraw = true};
  def.options.size = kSize;
  def.options.language = "en";
  return def;
}

void Draw(ScriptedPlayer& player) {
  player.engine().Draw();
  glFinish();
}

// Each quality in turn, since the game lowers it on a machine that cannot keep up.
void MeasurePlay() {
  ScriptedPlayer player(DrawingPlayer());
  // Past the governor's first check, which would raise the quality under measure.
  player.RunFrames(kGovernorsFirstCheck);

  for (const OptimizeFPS::Quality quality : kQualities) {
    player.LoadLevel(BusyLevel::Record());
    OptimizeFPS::instance->UpdateForQuality(quality);

    // Drawn from the start, so that the shaders are ready before the frames count.
    std::vector<double> frames;
    bool counting = false;
    auto lastFrame = Stopwatch::now();
    const Subscription drawing = player.frameEnded.Subscribe([&] {
      Draw(player);
      const auto now = Stopwatch::now();
      if (counting) frames.push_back(std::chrono::duration<double>(now - lastFrame).count());
      lastFrame = now;
    });
    player.Wait(kWarmUp);
    counting = true;
    const std::int64_t start = player.framesRun();
    const double mainThread = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double allThreads = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
    player.Play(BusyLevel::Strokes());
    player.Wait(kPlayTime - player.SecondsSince(start));
    const auto perFrame = [&](double seconds) {
      return 1e3 * seconds / static_cast<double>(frames.size());
    };

    double total = 0.0;
    for (const double frame : frames) total += frame;
    const auto over =
        std::ranges::count_if(frames, [](double frame) { return frame > kFrameBudget; });
    fmt::print("{} quality, busy level: {} frames, {:.0f} a second if nothing held them back\n",
               OptimizeFPS::NameOf(quality), frames.size(),
               static_cast<double>(frames.size()) / total);
    fmt::print("  frame times: median {:.1f} ms, 95% {:.1f} ms, 99% {:.1f} ms, slowest {:.1f} ms\n",
               1e3 * Percentile(frames, 0.5), 1e3 * Percentile(frames, 0.95),
               1e3 * Percentile(frames, 0.99), 1e3 * Percentile(frames, 1.0));
    fmt::print("  frames slower than 1/60 s: {} of {}\n", over, frames.size());
    // The main thread's share cannot be spread over more cores; the rest is the rasteriser's.
    fmt::print("  processor time a frame: {:.1f} ms on the main thread, {:.1f} ms in all threads\n",
               perFrame(ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - mainThread),
               perFrame(ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - allThreads));
    // Each quality's shaders stay compiled, so the heap grows by them the first time only.
    fmt::print("  memory there: {}\n", Describe(ReadMemory()));
  }
}

void MeasureLevelChanges(int changes) {
  ScriptedPlayer player(DrawingPlayer());
  std::vector<int> levels;
  for (const int track : {Rows::kMainTrack, Rows::kInsaneTrack}) {
    for (const LocalDB::Stage& stage : Game().localDB->GetStages(track)) {
      for (const LocalDB::Level& level : Game().localDB->GetStageLevels(stage.id)) {
        levels.push_back(level.id);
      }
    }
  }
  if (levels.empty()) throw std::runtime_error("there are no levels");

  fmt::print(
      "{} levels in turn, and the main menu every {}th time; memory after each round, with the "
      "same level open:\n",
      levels.size(), kMenuEvery);
  std::optional<Memory> afterFirstRound;
  Memory afterLastRound;
  std::size_t started = 0;
  for (int change = 1; change <= changes; ++change) {
    const bool toMenu = change % kMenuEvery == 0;
    if (toMenu) {
      UIManager::StateDidChange(GameState::mainView);
    } else {
      player.StartLevel(levels[started++ % levels.size()]);
    }
    player.RunFrames(kFramesPerLevel);
    Draw(player);
    if (toMenu || started % levels.size() != 0) continue;
    afterLastRound = ReadMemory();
    fmt::print("  round {} (change {}): {}\n", started / levels.size(), change,
               Describe(afterLastRound));
    if (!afterFirstRound) afterFirstRound = afterLastRound;
  }
  if (afterFirstRound && started >= 2 * levels.size()) {
    fmt::print("from the first round to the last: resident {:+.1f} MiB, heap {:+.2f} MiB\n",
               afterLastRound.resident - afterFirstRound->resident,
               afterLastRound.heap - afterFirstRound->heap);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == kShowMenuCommand) return ShowMenu(argv[2]);

  CLI::App cli(
      "Measures what a player would notice of Pobrix's speed and memory. Set "
      "SDL_VIDEODRIVER=offscreen "
      "or run it under Xvfb to measure the software rasteriser.",
      "pobrix-measure");
  cli.require_subcommand(1);
  int runs = 5;
  cli.add_subcommand("start",
                     "Times how soon the menu shows, with a new data folder and cache, and again")
      ->callback([&] { MeasureStarts(runs); })
      ->add_option("--runs", runs, "How many times")
      ->capture_default_str();
  cli.add_subcommand("play",
                     "Draws a busy level at each quality while digging, and reads the memory there")
      ->callback(MeasurePlay);
  int changes = 1000;
  cli.add_subcommand("levels", "Changes levels again and again, and reads the memory")
      ->callback([&] { MeasureLevelChanges(changes); })
      ->add_option("--changes", changes, "How many changes")
      ->capture_default_str();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
