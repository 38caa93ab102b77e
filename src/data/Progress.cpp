// The player's progress on each level, and its upload.

#include <algorithm>

#include "data/LocalDB.h"
#include "data/LocalDBListener.h"
#include "data/PlayerData.h"
#include "data/SaturatedSum.h"
#include "data/Tables.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "util/Log.h"

namespace {

constexpr int kMostUploadsAtOnce = 21;
constexpr int kUploadForSomeOnly = 2;        // a value of the remote setting "logging"
constexpr float kLongestStretch = 86400.0f;  // seconds

// Who still counts as a new player for the cohorts that start with more hints.
constexpr int kNewPlayerScore = 2;

}  // namespace

std::optional<LevelStats> LocalDB::GetLevelStats(int level_id) const {
  return playerDB_->First<LevelStats>("SELECT * FROM LevelStats WHERE level_id=?", {level_id});
}

// Unlike GetLevelStats, which leaves an untouched level without a row, this inserts one, so that
// later updates have something to change.
LevelStats LocalDB::GetOrCreateLevelStats(int level_id) {
  if (const std::optional<LevelStats> stats = GetLevelStats(level_id)) return *stats;
  playerDB_->ExecuteNonQuery("INSERT INTO LevelStats (level_id) VALUES (?)", {level_id});
  return {.level_id = level_id};
}

void LocalDB::UnlockLevel(int level_id) {
  Log::Debug("Unlock level:{}", level_id);
  LevelStats stats = GetOrCreateLevelStats(level_id);
  // An unlocked level returns before any write or upload, so repeated calls cost just the lookup.
  if (stats.unlocked) return;
  stats.unlocked = 1;
  Log::Debug("update lvl:{}", stats.ToString());
  UploadLevelStats(stats, true);
}

// Records a solve and returns whether it was the first. The order matters: the score rises before
// the upload, which sends it as solved_levels, and the row is written before CheckUnlockStages
// starts counting solved levels.
bool LocalDB::DidSolveLevel(int level_id) {
  LevelStats stats = GetOrCreateLevelStats(level_id);
  const bool firstTime = !stats.solved;
  stats.solved = 1;
  // A first solve sets 1 instead of adding, so a level that LockLevel reset starts its count again
  // whatever solved_times held.
  stats.solved_times = firstTime ? 1 : SaturatedSum(stats.solved_times, 1);
  solvedThisRun_.push_back(level_id);
  // A level missing from the content database falls back to a default Level, whose state is New,
  // and so does not raise the score.
  if (firstTime && GetLevelForID(level_id).value_or(Level()).state == LevelState::Live) {
    player_.LevelSolved();
    if (GetAppConfigInt("gpgs", 1) > 0 && gameServices_ && gameServices_->authenticated()) {
      const bool reported = gameServices_->ReportScore(player_.score, GameGlobals::leaderboardID);
      Log::Debug("DidReportScore, success:{}", reported ? "True" : "False");
    }
  }
  UploadLevelStats(stats, true);
  CheckUnlockStages();
  return firstTime;
}

void LocalDB::LockLevel(int level_id) {
  Log::Debug("lock level:{}", level_id);
  player_.LevelLocked();
  LevelStats stats = GetOrCreateLevelStats(level_id);
  // Stars, solution_unlocked and solved_times keep their values; an unlocked hint stays unlocked.
  stats.unlocked = stats.solved = stats.time_spent = stats.restarts = 0;
  UploadLevelStats(stats, true);
}

void LocalDB::AddTimeSpent(int level_id, float timeSpent) {
  LevelStats stats = GetOrCreateLevelStats(level_id);
  // Written as a negated comparison so that NaN is turned away along with anything under a second.
  // The cap of one day then keeps the cast to int in range. For example, 90.7 adds 90 seconds, 0.9
  // adds nothing and 200000 adds 86400.
  if (stats.solved || !(timeSpent >= 1.0f)) return;
  stats.time_spent =
      SaturatedSum(stats.time_spent, static_cast<int>(std::min(timeSpent, kLongestStretch)));
  // Writes the row without touching its uploaded flag, so playing time alone makes no row due; it
  // travels with the next upload of this level. DidRestartLevel does the same.
  WriteRow(*playerDB_, stats);
}

void LocalDB::DidRestartLevel(int level_id) {
  LevelStats stats = GetOrCreateLevelStats(level_id);
  if (stats.solved) return;
  stats.restarts = SaturatedSum(stats.restarts, 1);
  WriteRow(*playerDB_, stats);
}

void LocalDB::SetLevelStars(int level_id, int stars) {
  LevelStats stats = GetOrCreateLevelStats(level_id);
  stats.stars = stars;
  UploadLevelStats(stats, true);
}

void LocalDB::UnlockSolution(int level_id) {
  playerDB_->ExecuteNonQuery("UPDATE LevelStats SET solution_unlocked=1 WHERE level_id=?",
                             {level_id});
}

// Stores the row as due, then posts it if this player's progress is to be sent. The row comes by
// value because uploaded is cleared here and the reply handler needs a copy of exactly what was
// posted.
void LocalDB::UploadLevelStats(LevelStats lvl, bool important) {
  // One write holds both the change and that it is due, so a kill cannot come between them.
  lvl.uploaded = 0;
  WriteRow(*playerDB_, lvl);
  if (!GameGlobals::server_backend) return;
  const std::optional<std::string> cohort = listener_.PlayerCohort();
  // With "logging" at 2, a post goes out just for beta testers, development builds and players in
  // a cohort. For the others the change is already stored and the row stays due, to be sent if the
  // setting changes.
  if (GetAppConfigInt("logging", 0) == kUploadForSomeOnly && !isBetaTester &&
      !GameGlobals::developmentBuild && !cohort) {
    return;
  }

  WWWFormWithChecksum form = UserForm();
  form.AddField("level_id", lvl.level_id);
  form.AddField("unlocked", lvl.unlocked);
  form.AddField("solved", lvl.solved);
  form.AddField("solution_unlocked", lvl.solution_unlocked);
  form.AddField("time_spent", lvl.time_spent);
  form.AddField("restarts", lvl.restarts);
  form.AddField("solved_times", lvl.solved_times);
  form.AddField("stars", lvl.stars);
  if (cohort) form.AddField("cohort", *cohort);
  form.AddField("first_app_version", FirstAppVersion());
  // The score at the time of posting, which may have grown since the row became due.
  form.AddField("solved_levels", player_.score);
  form.AddField("important", important ? 1 : 0);
  Post("set_levelstats.php", form,
       OnAccepted([this, lvl](const JsonNode& reply) { DidUploadLevelStats(reply, lvl); }));
}

void LocalDB::DidUploadLevelStats(const JsonNode& reply, LevelStats posted) {
  // A row that has changed since the post is still due.
  if (GetLevelStats(reply["level_id"].AsInt()) == posted) {
    posted.uploaded = 1;
    WriteRow(*playerDB_, posted);
  }
  ProgressConfirmedAt(reply["last_active"]);
}

void LocalDB::CheckLevelStatsToUpload() {
  // Takes at most 21 due rows a call; with 50 waiting, the other 29 are left for later calls. They
  // go out as not important, unlike those sent right after a change.
  for (const LevelStats& stats : playerDB_->All<LevelStats>(
           "SELECT * FROM LevelStats WHERE uploaded=0 LIMIT ?", {kMostUploadsAtOnce})) {
    UploadLevelStats(stats, false);
  }
}

void LocalDB::ReportLevelSkipped(int level_id) {
  Post("level_skipped.php", UserForm().AddField("level_id", level_id).AddField("skipped", 1));
}

void LocalDB::consumeSolution(int amount, int solutions) {
  Post("consume_solutions.php",
       UserForm().AddField("amount", amount).AddField("solutions", solutions));
  const std::optional<std::string> cohort = listener_.PlayerCohort();
  // An empty cohort compares unequal to both names, so players outside a cohort skip the listener.
  if (cohort == "DailyReward1" || cohort == "DailyReward2") listener_.DidConsumeHint();
}

int LocalDB::GetTotalSolutionsUnlocked() const {
  return playerDB_->Count("SELECT COUNT(*) FROM LevelStats WHERE solution_unlocked=1");
}

int LocalDB::GetTotalTimeSpent() const {
  return playerDB_->Count("SELECT SUM(time_spent) FROM LevelStats");
}

void LocalDB::UpdateForCohortAtStart() {
  // Leaves alone anyone with a score of 3 or more, or with more hints than the normal start gives,
  // so nobody's larger stock is overwritten.
  if (player_.score > kNewPlayerScore || player_.solutions > GameGlobals::solutionsFromStart)
    return;
  const std::optional<std::string> cohort = listener_.PlayerCohort();
  // Assigns the field and not SetSolutions, so the preference is unchanged here. A later
  // AddSolutions stores the full total: 5 plus 1 is stored as 6.
  if (cohort == "SolutionsFromStart1") player_.solutions = 5;
  if (cohort == "SolutionsFromStart2") player_.solutions = 10;
}

void LocalDB::RegisterCollectedCoin(int level_id, int index) {
  WriteRow(*playerDB_, CollectedCoin{level_id, index});
}

std::optional<LocalDB::CollectedCoin> LocalDB::GetCollectedCoin(int level_id, int index) const {
  return playerDB_->First<CollectedCoin>(
      "SELECT * FROM CollectedCoin WHERE level_id=? AND coin_id=?", {level_id, index});
}

std::vector<LocalDB::CollectedCoin> LocalDB::GetCollectedCoins(int level_id) const {
  return playerDB_->All<CollectedCoin>("SELECT * FROM CollectedCoin WHERE level_id=?", {level_id});
}

int LocalDB::GetNumberOfCollectedCoinsForLevelID(int level_id) const {
  // The count includes the row with coin_id -1, the daily reward, if there is one.
  return static_cast<int>(GetCollectedCoins(level_id).size());
}
