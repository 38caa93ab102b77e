// Each input that once found a fault is kept here and must run clean, and each target survives a
// short run with a fixed seed. `pobrix-fuzz` runs the long ones.

#include <gmock/gmock.h>

#include <filesystem>

#include "fuzz/Campaign.h"
#include "platform/Files.h"

// Names the cases after their targets.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

// Enough to take each target through every kind of seed and some mutants in a few seconds.
constexpr std::size_t kSeeds = 6;
constexpr long kMutants = 12;

class Fuzzing : public testing::TestWithParam<FuzzTarget> {
 protected:
  const Files::TemporaryFolder faults;
  const std::unique_ptr<Harness> harness = GetParam().make();
};

TEST_P(Fuzzing, TheInputsThatFoundFaultsRunClean) {
  const std::filesystem::path cases = std::filesystem::path(POBRIX_FUZZ_CASES) / GetParam().name;
  if (!std::filesystem::exists(cases)) GTEST_SKIP() << "no input of this target found a fault";
  for (const auto& entry : std::filesystem::directory_iterator(cases)) {
    SCOPED_TRACE(entry.path().filename().string());
    Replay(GetParam(), *harness, *Files::Read(entry.path()), {.faults = faults.path()});
  }
}

TEST_P(Fuzzing, SurvivesAShortSeededRun) {
  const CampaignReport report =
      RunCampaign(GetParam(), *harness,
                  {.seed = 1, .runs = kMutants, .faults = faults.path(), .mostSeeds = kSeeds});
  EXPECT_GT(report.runs, kMutants);
}

INSTANTIATE_TEST_SUITE_P(, Fuzzing, testing::ValuesIn(FuzzTargets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
