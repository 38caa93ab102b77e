#pragma once

#include <string>

#include "data/Database.h"
#include "data/DatabaseFiles.h"
#include "game/TestGame.h"
#include "platform/Platform.h"

// Stages of a test's own making, in place of the shipped ones.
namespace TestTracks {

struct StageDef {
  int id = 1;  // also its place in the track
  int levels = 20;
  int track = Rows::kMainTrack;
  std::string stagedata;
  Rows::LevelState state = Rows::LevelState::Live;
};

// Numbered from 1. The first level of stage 1 is the game's first.
constexpr int LevelId(int stage, int number) { return 10000 * (stage - 1) + 999 + number; }

// Every level is a copy of the game's first, and nothing has been played.
inline void Install(TestGame& game, const std::vector<StageDef>& stages) {
  game.Wait(0.5);  // until the check for stages to unlock is through
  LocalDB& db = *Game().localDB;
  LevelData record = db.GetLevelDataForLevel(*db.GetLevelForID(LevelId(1, 1)));
  const std::filesystem::path& folder = game.app().platform().dataFolder;
  Database(folder / DBInfo::kPlayerFile).ExecuteNonQuery("DELETE FROM LevelStats");
  Database(folder / DBInfo::kContentFile)
      .ExecuteScript("DELETE FROM Stage; DELETE FROM Level WHERE stage_id>0");
  Game().playerData->SetScore(0);

  for (const StageDef& stage : stages) {
    db.UpdateStage({.id = stage.id,
                    .title = "Test",
                    .state = stage.state,
                    .stagedata = stage.stagedata,
                    .picker_id = stage.track,
                    .sort_order = static_cast<float>(stage.id)});
    for (int number = 1; number <= stage.levels; ++number) {
      record.level_id = LevelId(stage.id, number);
      db.UpdateLevel({.id = record.level_id,
                      .stage_id = stage.id,
                      .sort_order = static_cast<float>(number),
                      .state = Rows::LevelState::Live,
                      .leveldata = record.ToJson()});
    }
  }
}

// Marks the first `count` levels of the stage as solved.
inline void Solve(int stage, int count) {
  for (int number = 1; number <= count; ++number) {
    Game().localDB->UnlockLevel(LevelId(stage, number));
    Game().localDB->DidSolveLevel(LevelId(stage, number));
  }
}

// Really plays the open level, up to the level-complete screen.
inline bool Win(TestGame& game) {
  game.Dig({{20, 60}, {20, 14}});
  return game.WaitForSolve();
}

}  // namespace TestTracks
