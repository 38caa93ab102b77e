// Finding, naming and counting levels and stages.

#include <algorithm>

#include "data/LocalDB.h"
#include "data/LocalDBListener.h"
#include "data/Tables.h"
#include "records/LevelData.h"
#include "util/Log.h"

namespace {

// In the order that analytics numbers them, from 1.
constexpr int kEarlyLevels[] = {1000, 1001, 1002, 1155, 1127, 1154, 1005, 1007, 1003, 1008,
                                1030, 1004, 1043, 1022, 1016, 1058, 1093, 1176, 1083, 1031,
                                1052, 1142, 1015, 1080, 1012, 1103, 1120, 1006, 1021, 1018};

// Stages up to this id were there from the first release.
constexpr int kLastLaunchStage = 11;

}  // namespace

std::optional<LocalDB::Level> LocalDB::GetLevelForID(int level_id) const {
  return localDB_->First<Level>("SELECT * FROM Level WHERE id=?", {level_id});
}

std::optional<LocalDB::Stage> LocalDB::GetStageForID(int stage_id) const {
  return Adopt(localDB_->First<Stage>("SELECT * FROM Stage WHERE id=?", {stage_id}));
}

std::vector<LocalDB::Stage> LocalDB::GetStages(int picker_id) const {
  std::vector<Stage> stages = localDB_->All<Stage>(
      "SELECT * FROM Stage WHERE picker_id=? AND state>=? ORDER BY sort_order, id",
      {picker_id, MinimumListedState()});
  // Each stage needs its source set, as Adopt does for a single one.
  for (Stage& stage : stages) stage.source = this;
  return stages;
}

std::vector<LocalDB::Level> LocalDB::GetStageLevels(int stage_id) const {
  return localDB_->All<Level>(
      "SELECT * FROM Level WHERE stage_id=? AND state=2 ORDER BY sort_order, id", {stage_id});
}

LevelData LocalDB::GetLevelDataForLevel(const Level& level) const {
  std::optional<LevelData> parsed = LevelData::FromJson(level.leveldata);
  // Empty leveldata is no fault and gives a default record silently. Unreadable text gives the
  // same record, with one warning per level however often it is asked for.
  if (!parsed && !level.leveldata.empty()) {
    WarnOnce(fmt::format("The record of level {} cannot be read", level.id));
  }
  LevelData data = std::move(parsed).value_or(LevelData());
  // A record without an id takes the row's. A different positive id is only logged and stays in
  // the result, so callers that need the row's id should use level.id.
  if (data.level_id == 0) data.level_id = level.id;
  if (data.level_id > 0 && data.level_id != level.id) {
    Log::Warning("level_id mismatch:{} {}", level.id, data.level_id);
  }
  return data;
}

int LocalDB::GetStageIDforLevel(int level_id) const {
  return localDB_
      ->First<int>("SELECT stage_id FROM Level WHERE id=? AND state IN (1,2)", {level_id})
      .value_or(0);
}

int LocalDB::GetPickerIDforStageID(int stage_id) const {
  return localDB_->First<int>("SELECT picker_id FROM Stage WHERE id=?", {stage_id}).value_or(0);
}

int LocalDB::GetDiffcultyOfLevelID(int level_id) const {
  return localDB_->First<int>("SELECT difficulty FROM Level WHERE id=?", {level_id}).value_or(0);
}

// Counts the listed stages that sort before this one: with sort orders 1, 2 and 3.5, the stage at
// 3.5 has index 2. The small margin keeps a stage from counting itself if its sort_order was
// rounded on the way.
int LocalDB::GetStageIndex(int stage_id) const {
  const std::optional<Stage> stage = GetStageForID(stage_id);
  if (!stage) return -1;
  return localDB_->Count(
      "SELECT COUNT(*) FROM Stage WHERE picker_id=? AND state>=? AND sort_order<?-0.00001",
      {stage->picker_id, MinimumListedState(), stage->sort_order});
}

// A level without a stats row is judged by the defaults of LevelStats.
bool LocalDB::IsLevelSolved(int levelID) const {
  return GetLevelStats(levelID).value_or(LevelStats()).solved == 1;
}

bool LocalDB::IsLevelUnlocked(int level_id) const {
  return GetLevelStats(level_id).value_or(LevelStats()).unlocked != 0;
}

// State 2 alone is not enough: the level must also belong to a stage, whose ids start above 0.
bool LocalDB::IsLevelLive(int levelID) const {
  return localDB_->Count("SELECT COUNT(*) FROM Level WHERE id=? AND state=2 AND stage_id>0",
                         {levelID}) > 0;
}

std::string LocalDB::GetNameOfLevel(int level_id) const {
  // Past this check the level is in state 2 and in a stage, so GetStageLevels contains it and the
  // search below finds it. Both positions count from 0, so the second level of the first stage
  // reads "Level 1 - 2" in English.
  if (!IsLevelLive(level_id)) return fmt::format("Level ID: {}", level_id);
  const int stage_id = GetStageIDforLevel(level_id);
  const std::vector<Level> levels = GetStageLevels(stage_id);
  const auto position = std::ranges::find(levels, level_id, &Level::id) - levels.begin();
  return fmt::format("{} {} - {}", listener_.Localized("Level", "Level"),
                     GetStageIndex(stage_id) + 1, position + 1);
}

// The position in the table plus 1: 1000 gives 1, 1155 gives 4, and an id that is not in it gives
// 0.
int LocalDB::GetLevelNumber(int level_id) {
  const int* found = std::ranges::find(kEarlyLevels, level_id);
  return found == std::end(kEarlyLevels) ? 0 : static_cast<int>(found - kEarlyLevels) + 1;
}

int LocalDB::GetNumberOfSolvedLevels(int picker_id) const {
  // ?1 stands twice for the one parameter; a negative picker_id counts all tracks. The LEFT JOIN
  // keeps solved levels whose stage has no row, which then count only in that case. The join works
  // because the content connection can also reach the player's tables.
  return localDB_->Count(
      "SELECT COUNT(*) FROM PlayerDB.LevelStats AS Stats "
      "JOIN Level ON Level.id=Stats.level_id LEFT JOIN Stage ON Stage.id=Level.stage_id "
      "WHERE Level.stage_id>0 AND Stats.solved=1 AND (?1<0 OR Stage.picker_id=?1)",
      {picker_id});
}

int LocalDB::GetNumberOfStageLevels(int picker_id) const {
  int lastReleased = kLastLaunchStage;
  for (const Stage& stage : GetStages(picker_id)) {
    // The limit is the highest released id, whatever the sort order. If 12 and 14 are released and
    // 13 is not, it becomes 14, and the levels of 13 count as well if their stage is in state 2.
    if (stage.id > lastReleased && stage.IsReleased(true)) lastReleased = stage.id;
  }
  Log::Debug("LastReleasedStage:{}", lastReleased);
  return localDB_->Count(
      "SELECT COUNT(*) FROM Level JOIN Stage ON Stage.id=Level.stage_id "
      "WHERE Level.state=2 AND Stage.state=2 AND Stage.picker_id=? AND Stage.id BETWEEN 1 AND ?",
      {picker_id, lastReleased});
}

// The lowest state at which stages are listed, used with >=, so beta testers also see those in
// review.
LocalDB::LevelState LocalDB::MinimumListedState() const {
  return isBetaTester ? LevelState::InReview : LevelState::Live;
}

// Points the stage back at this object, which must therefore outlive it. An empty optional passes
// through unchanged.
std::optional<LocalDB::Stage> LocalDB::Adopt(std::optional<Stage> stage) const {
  if (stage) stage->source = this;
  return stage;
}

// Levels with a negative sort_order are never picked, and the lower id wins a tie. Empty when no
// level of the stage has reached lowestState.
std::optional<int> LocalDB::FirstLevelOf(int stage_id, LevelState lowestState) const {
  return localDB_->First<int>(
      "SELECT id FROM Level WHERE stage_id=? AND sort_order>=0 AND state>=? "
      "ORDER BY sort_order, id LIMIT 1",
      {stage_id, lowestState});
}
