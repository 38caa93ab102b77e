// What the level editor keeps and looks up on the device.

#include "data/DatabaseFiles.h"
#include "data/LocalDB.h"
#include "data/Tables.h"
#include "records/Parsing.h"
#include "util/Log.h"

namespace {

// How long a level in review stays in the showroom.
constexpr int kShowroomDays = 15;
// The longer window that GetShowroomLevels uses when isAdmin is set.
constexpr int kAdminShowroomDays = 365;

// Cuts a time at its first space, so YYYY-MM-DD hh:mm:ss gives YYYY-MM-DD. Without a space, find
// returns npos and substr keeps the whole text.
std::string DayOf(const std::string& time) { return time.substr(0, time.find(' ')); }

}  // namespace

// The user's number fills the placeholder inside kDraftCondition, so the order of the two
// parameters matters. An unknown level counts 0 rows and is no draft.
bool LocalDB::IsDraft(int level_id) const {
  return localDB_->Count(
             fmt::format("SELECT COUNT(*) FROM Level WHERE id=? AND {}", kDraftCondition),
             {level_id, UserNumber()}) > 0;
}

void LocalDB::InsertNewLevel(int level_id, int stage_id, float sort_order, LevelState state) {
  Log::Debug("insert new level:{}", level_id);
  // A sync may have brought the server's row since it was made; this one takes its place.
  WriteRow(*localDB_, Level{.id = level_id,
                            .stage_id = stage_id,
                            .sort_order = sort_order,
                            .creator = UserNumber(),
                            .state = state});
}

// Looks the level up first because an UPDATE that matches no row changes nothing and would leave
// no trace in the log.
void LocalDB::UpdateLevelData(int level_id, std::string_view leveldata, int uploaded) {
  if (!GetLevelForID(level_id)) return Log::Debug("UpdateLevel {} was not in db", level_id);
  localDB_->ExecuteNonQuery("UPDATE Level SET leveldata=?, uploaded=? WHERE id=?",
                            {leveldata, uploaded, level_id});
}

// State and upload mark change in one statement, so a row cannot end up with the new state and the
// old mark.
void LocalDB::UpdateLevelState(int level_id, LevelState state, int uploaded) {
  localDB_->ExecuteNonQuery("UPDATE Level SET state=?, uploaded=? WHERE id=?",
                            {state, uploaded, level_id});
}

// GetShowroomLevels and GetMostRecentLevelChanged compare and sort by this value, so it must have
// the same year-first form as the other times.
void LocalDB::UpdateLevelLastChange(int level_id, std::string_view last_change) {
  localDB_->ExecuteNonQuery("UPDATE Level SET last_change=? WHERE id=?", {last_change, level_id});
}

std::vector<LocalDB::Level> LocalDB::GetLevelsForID(int level_id) const {
  std::vector<Level> levels;
  if (std::optional<Level> level = GetLevelForID(level_id)) levels.push_back(std::move(*level));
  return levels;
}

std::vector<LocalDB::Level> LocalDB::GetLevelsByCreator(std::string_view creator) const {
  // A creator that is not a number gets an empty list without a query.
  const std::optional<int> id = Parsing::ToNumber<int>(creator);
  if (!id) return {};
  return localDB_->All<Level>("SELECT * FROM Level WHERE creator=? ORDER BY id DESC", {*id});
}

std::vector<LocalDB::Level> LocalDB::GetLevelsByCreatorExcludingLive(
    std::string_view creator) const {
  std::vector<Level> levels = GetLevelsByCreator(creator);
  std::erase_if(levels, [](const Level& level) { return level.state == LevelState::Live; });
  return levels;
}

std::vector<LocalDB::Level> LocalDB::GetShowroomLevels() const {
  // State 1 is in review, and stage -1 means that the level has no place in a stage. The bounds
  // are bare days, and a time on a day sorts after the bare day, so the upper one has to be
  // tomorrow: on the 20th the window runs from the 5th to the 21st, and a change made this evening
  // is still inside.
  return localDB_->All<Level>(
      "SELECT * FROM Level WHERE state=1 AND stage_id=-1 AND last_change BETWEEN ? AND ? "
      "ORDER BY last_change DESC",
      {DayOf(DaysFromNow(isAdmin ? -kAdminShowroomDays : -kShowroomDays)), DayOf(DaysFromNow(1))});
}

// With own levels 5, 8 and 12, 8 leads to 12, and 12 to itself: the given id comes back when there
// is nothing further. States above 2 are passed over.
int LocalDB::FindNextLevelByMe(int level_id) const {
  return localDB_
      ->First<int>("SELECT id FROM Level WHERE creator=? AND state<=2 AND id>? ORDER BY id LIMIT 1",
                   {UserNumber(), level_id})
      .value_or(level_id);
}

// The descending order makes LIMIT 1 take the nearest lower id: with 5, 8 and 12, 12 leads to 8
// and not to 5.
int LocalDB::FindPrevLevelByMe(int level_id) const {
  return localDB_
      ->First<int>(
          "SELECT id FROM Level WHERE creator=? AND state<=2 AND id<? ORDER BY id DESC LIMIT 1",
          {UserNumber(), level_id})
      .value_or(level_id);
}

std::optional<LocalDB::Level> LocalDB::GetMostRecentLevelChanged() const {
  return localDB_->First<Level>("SELECT * FROM Level ORDER BY last_change DESC LIMIT 1");
}

std::optional<LocalDB::LevelSolution> LocalDB::GetMostRecentLevelSolutionChanged() const {
  return localDB_->First<LevelSolution>(
      "SELECT * FROM LevelSolution ORDER BY last_change DESC LIMIT 1");
}

std::optional<LocalDB::Stage> LocalDB::GetMostRecentStageChanged() const {
  return Adopt(localDB_->First<Stage>("SELECT * FROM Stage ORDER BY last_change DESC LIMIT 1"));
}

void LocalDB::UpdateLevelFeedback(const LevelFeedback& feedback) {
  const std::optional<LevelFeedback> stored = GetLevelFeedbackForID(feedback.id);
  LevelFeedback row = feedback;
  // The unread mark in the argument is ignored. A comment that arrives again keeps its stored
  // mark, so one that was already read does not turn unread.
  row.unread = stored ? stored->unread : 1;
  WriteRow(*playerDB_, row);
}

std::optional<LocalDB::LevelFeedback> LocalDB::GetLevelFeedbackForID(int id) const {
  return playerDB_->First<LevelFeedback>("SELECT * FROM LevelFeedback WHERE id=?", {id});
}

// The user's own comments never count as unread here, though their rows may carry the mark.
bool LocalDB::HasUnreadFeedback(int level_id) const {
  return playerDB_->Count(
             "SELECT COUNT(*) FROM LevelFeedback WHERE leveL_id=? AND unread=1 AND user_id<>?",
             {level_id, UserNumber()}) > 0;
}

// Clears the mark on the rows but keeps them, since UpdateLevelFeedback needs them to know what
// was read.
void LocalDB::SetFeedbackIsRead(int level_id) {
  playerDB_->ExecuteNonQuery("UPDATE LevelFeedback SET unread=0 WHERE leveL_id=?", {level_id});
}
