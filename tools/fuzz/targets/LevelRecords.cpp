// A level record as the server or the editor stores it, through the builder and a few seconds of
// play with some digging.

#include <functional>

#include "core/GameManager.h"
#include "fuzz/GameHarness.h"
#include "fuzz/Harness.h"

namespace {

constexpr int kLevel = ScriptedPlayer::kScratchLevel;
constexpr double kFallTime = 1.5;  // seconds of play before the digging, and after it
constexpr int kStrokes = 2;
constexpr float kFieldWidth = 40.0f;  // world units
constexpr float kLowestDig = 10.0f;   // the band that strokes may dig in
constexpr float kHighestDig = 70.0f;

class LevelRecords final : public Harness {
 public:
  std::vector<std::string> Seeds() override {
    std::vector<std::string> records;
    for (const int id : ShippedLevels())
      records.push_back(Game().localDB->GetLevelForID(id)->leveldata);
    return records;
  }

  void Run(std::string_view input) override {
    LocalDB& db = *Game().localDB;
    db.UpdateLevel({.id = kLevel, .leveldata = std::string(input)});
    db.DeleteSolution(kLevel);
    player_.StartLevel(kLevel);
    player_.Wait(kFallTime);
    // The strokes follow from the record, so that a replay digs the same.
    std::size_t digest = std::hash<std::string_view>()(input);
    const auto next = [&digest](float low, float high) {
      const float share = static_cast<float>(digest % 1024) / 1023.0f;
      digest = digest / 1024 + digest * 7919;
      return low + share * (high - low);
    };
    for (int i = 0; i < kStrokes; ++i) {
      const Vec2 from{next(0, kFieldWidth), next(kLowestDig, kHighestDig)};
      const Vec2 to{next(0, kFieldWidth), next(kLowestDig, kHighestDig)};
      player_.Dig({from, to});
    }
    player_.Wait(kFallTime);
    RequireFiniteField();
  }

 private:
  ScriptedPlayer player_{FuzzedGame()};
};

}  // namespace

std::unique_ptr<Harness> MakeLevelRecords() { return std::make_unique<LevelRecords>(); }
