#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "fuzz/Harness.h"

struct CampaignDef {
  std::uint64_t seed = 1;
  std::optional<double> seconds;  // of wall time; with neither limit, the seeds alone run
  std::optional<long> runs;       // of mutated inputs
  std::filesystem::path faults = std::filesystem::current_path();
  double slowest = 60.0;             // seconds that one input may take before it counts as a hang
  std::size_t mostSeeds = SIZE_MAX;  // of the harness's seeds, this many run; all are mutated
};

struct CampaignReport {
  long runs = 0;     // seeds included
  long newOnes = 0;  // mutants that took branches no input before them took
  double seconds = 0.0;
};

// Runs the harness's seeds, then mutants of them and of earlier mutants, until a limit is reached.
// Before a fault ends the process, be it a sanitizer's report, an abort, an uncaught exception or
// a hang, its input is written to a file in `faults` and named on standard error. A FuzzFault is
// saved the same way and thrown on.
CampaignReport RunCampaign(const FuzzTarget& target, Harness& harness, const CampaignDef& def);

// One saved input, guarded the same way.
void Replay(const FuzzTarget& target, Harness& harness, std::string_view input,
            const CampaignDef& def = {});
