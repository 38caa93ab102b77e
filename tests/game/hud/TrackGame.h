#pragma once

#include "data/Database.h"
#include "data/DatabaseFiles.h"
#include "engine/widgets/UiSystem.h"
#include "game/TestGame.h"

// The game with a stage of its own at the head of the main track, every level a straight shaft.
class TrackGame : public TestGame {
 public:
  static constexpr int kStage = 900;
  static constexpr int kFirst = 9100;  // the ids run on from here
  static constexpr double kVideoTime = 3.2;

  explicit TrackGame(ServicesDef services = {}, int levels = 3)
      : TestGame({.services = std::move(services)}) {
    db().UpdateStage({.id = kStage,
                      .state = Rows::LevelState::Live,
                      .picker_id = Rows::kMainTrack,
                      .sort_order = -1.0f});
    LevelData record = db().GetLevelDataForLevel(*db().GetLevelForID(GameGlobals::first_level_id));
    for (int i = 0; i < levels; ++i) {
      record.level_id = kFirst + i;
      db().UpdateLevel({.id = kFirst + i,
                        .stage_id = kStage,
                        .sort_order = static_cast<float>(i),
                        .state = Rows::LevelState::Live,
                        .leveldata = record.ToJson(),
                        .difficulty = 2});
    }
    db().UnlockLevel(kFirst);
  }

  static LocalDB& db() { return *Game().localDB; }
  static int level_id() { return Game().playerData->level_id; }
  static int hints() { return Game().playerData->solutions; }

  void SetRemote(std::string_view name, std::string_view value) {
    Database(app().platform().dataFolder / DBInfo::kContentFile)
        .ExecuteNonQuery("INSERT OR REPLACE INTO app_config (prop, val) VALUES (?, ?)",
                         {name, value});
  }

  bool Shows(std::string_view text) {
    return std::ranges::count(engine().ui().VisibleTexts(), text) > 0;
  }
  bool Offers(std::string_view control) {
    return std::ranges::count(engine().ui().VisibleControls(), control, &VisibleControl::name) > 0;
  }

  void DigShaft() { Dig({{20, 60}, {20, 14}}); }
  void RecordShaftAsHint() { ASSERT_TRUE(RecordHint({{.dig = {{20, 60}, {20, 14}}}})); }

  // Up to the end of the level-complete screen's entrance.
  void Solve() {
    DigShaft();
    ASSERT_TRUE(WaitForSolve());
    Wait(1.2);
  }

  // Moves the clock on as if the game had been asleep.
  void Sleep(std::chrono::seconds time) {
    clock.Advance(time);
    RunFrames(10);
  }
};
