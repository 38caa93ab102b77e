/*
 * Holds the player's score, hints, coins, skin and place in memory and mirrors them to the
 * preferences. Init loads everything, and each setter updates the field, stores it and, for coins
 * and skin, raises an event last, so listeners read the new value. The "level_id" preference
 * stores next_level_id, the place to continue from, and not the level being played. ContinueWith
 * writes it when levels are entered or completed and when progress arrives; the LocalDB passed in
 * supplies tracks and solved states.
 */
#include "data/PlayerData.h"

#include <algorithm>

#include "data/LocalDB.h"
#include "data/SaturatedSum.h"
#include "platform/Preferences.h"
#include "records/Enums.h"
#include "records/GameGlobals.h"

namespace {

constexpr int kDailyStage = -2;

// A number that is no member of Skin becomes 0, on loading as well as on setting, which keeps
// skinID() a valid member.
int KnownSkin(int skinID) { return IsMember(static_cast<Skin>(skinID)) ? skinID : 0; }

int TrackOf(const Rows::Level& level, const LocalDB& db) {
  // Track 0 equals neither kMainTrack nor kInsaneTrack, so levels with a negative stage id never
  // move the main track's place.
  return level.stage_id >= 0 ? db.GetPickerIDforStageID(level.stage_id) : 0;
}

}  // namespace

PlayerData::PlayerData(Preferences& preferences) : preferences_(preferences) { Init(); }

void PlayerData::Init() {
  score = preferences_.GetInt("score");
  level_id = next_level_id = preferences_.GetInt("level_id", GameGlobals::first_level_id);
  solutions = preferences_.GetInt("solutions", GameGlobals::solutionsFromStart);
  coins_ = preferences_.GetInt("coins");
  skinID_ = KnownSkin(preferences_.GetInt("skinID"));
}

void PlayerData::ResetScoreAndClearPrefs() {
  preferences_.DeleteAll();
  Init();
  ChangeCoins.Raise();
  ChangeSkin.Raise();
}

void PlayerData::SetCoins(int coins) {
  coins_ = coins;
  preferences_.SetInt("coins", coins_);
  ChangeCoins.Raise();
}

void PlayerData::SetSkinID(int skinID) {
  skinID_ = KnownSkin(skinID);
  preferences_.SetInt("skinID", skinID_);
  ChangeSkin.Raise();
}

void PlayerData::SetScore(int newScore) {
  score = newScore;
  preferences_.SetInt("score", score);
}

void PlayerData::AddSolutions(int amount) { SetSolutions(SaturatedSum(solutions, amount)); }

void PlayerData::SetSolutions(int total) {
  solutions = total;
  preferences_.SetInt("solutions", solutions);
}

void PlayerData::EnterNewLevel(const Rows::Level& level, const LocalDB& db) {
  level_id = level.id;
  const int track = TrackOf(level, db);
  if (track == Rows::kMainTrack) {
    // In memory the main track now continues here even if the level is solved. The stored place
    // moves only for a level with a stats row that is still unsolved, so replaying an old level
    // does not set back the next start.
    next_level_id = level_id;
    const std::optional<LevelStats> stats = db.GetLevelStats(level_id);
    if (stats && !stats->solved) ContinueWith(level_id);
  }
  if (track == Rows::kInsaneTrack) recent_insane_level_id = level_id;
  if (level.stage_id == kDailyStage) recent_daily_level_id = level_id;
  collectedCoins.clear();
  collectedValue = 0;
}

void PlayerData::LevelCompleted(const Rows::Level& level, const LocalDB& db) {
  level_id = level.id;
  if (level.state == Rows::LevelState::Live && TrackOf(level, db) == Rows::kMainTrack) {
    // FindNextUnsolvedLevel hands back the same id while the level's stats row says unsolved, so
    // LocalDB::DidSolveLevel has to run before this.
    ContinueWith(db.FindNextUnsolvedLevel(level.id));
  }
}

void PlayerData::ProgressDownloaded(const LocalDB& db) {
  ContinueWith(db.FindNextUnsolvedLevel(level_id));
}

void PlayerData::CollectCoin(int index, int value) {
  if (std::ranges::find(collectedCoins, index) != collectedCoins.end()) return;
  collectedCoins.push_back(index);
  collectedValue += value;
}

void PlayerData::ContinueWith(int id) {
  next_level_id = id;
  preferences_.SetInt("level_id", id);
}
