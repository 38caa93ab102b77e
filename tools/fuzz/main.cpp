/*
 * Runs one target from the command line: it looks the name up, builds the harness, then either
 * replays the saved files or runs a campaign. Faults go to standard error, the closing summary of
 * a campaign to standard output. An unknown target and a FuzzFault both make the process return 1.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "fuzz/Campaign.h"
#include "platform/Files.h"
#include "util/Log.h"

namespace {

std::string TargetList() {
  std::string list = "Targets:";
  for (const FuzzTarget& target : FuzzTargets()) {
    list += fmt::format("\n  {:<8} {}", target.name, target.feeds);
  }
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app(
      "Feeds Pobrix mutated outside input, under the sanitizers where the build has them. A fault\n"
      "leaves its input in a file, to keep under tests/fuzz/cases/TARGET/.");
  app.footer(TargetList());
  std::string name;
  CampaignDef def;
  std::vector<std::filesystem::path> replays;
  bool verbose = false;
  app.add_option("target", name, "What to fuzz")->required();
  app.add_option("--seconds", def.seconds,
                 "How long to fuzz; without it and --runs, the seeds only");
  app.add_option("--runs", def.runs, "How many mutated inputs to run");
  app.add_option("--seed", def.seed, "Seed of the mutations")->capture_default_str();
  app.add_option("--faults", def.faults, "Folder for the input of a fault")->capture_default_str();
  app.add_option("--slowest", def.slowest, "Seconds that one input may take")
      ->capture_default_str();
  app.add_option("--replay", replays, "Run these saved inputs instead")->check(CLI::ExistingFile);
  app.add_flag("--verbose", verbose, "Show the game's log");
  // Returns from main on a bad command line or --help, so nothing below runs without a target
  // name.
  CLI11_PARSE(app, argc, argv);

  const FuzzTarget* target = FindFuzzTarget(name);
  if (!target) {
    fmt::print(stderr, "There is no target \"{}\".\n{}\n", name, TargetList());
    return 1;
  }
  Log::SetLevel(verbose ? Log::Level::Debug : Log::Level::Error);
  try {
    const std::unique_ptr<Harness> harness = target->make();
    // The files share one harness, so each runs in the state the last one left; the first
    // FuzzFault skips the rest.
    for (const std::filesystem::path& file : replays) {
      Replay(*target, *harness, *Files::Read(file), def);
      fmt::print(stderr, "{}: no fault\n", file.string());
    }
    if (!replays.empty()) return 0;
    const CampaignReport report = RunCampaign(*target, *harness, def);
    // The floor of a millisecond keeps the rate finite when report.seconds is 0, as it is when the
    // harness has no seeds.
    fmt::print("{}: {} inputs in {:.0f} s ({:.1f} a second), seed {}, no fault\n", target->name,
               report.runs, report.seconds, report.runs / std::max(report.seconds, 1e-3), def.seed);
    return 0;
  } catch (const FuzzFault& fault) {
    fmt::print(stderr, "{}: {}\n", target->name, fault.what());
    return 1;
  }
}
