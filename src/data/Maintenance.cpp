// Slimming a synced content database down to what is worth packaging.

#include <fmt/format.h>

#include "data/Database.h"
#include "data/LocalDB.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "util/Log.h"

namespace {

constexpr int kRetiredStage = 64;
constexpr int kShowroomDays = 7;
constexpr int kDay = 24 * 60 * 60;  // seconds

// Whose hints stay: the first stages of a track, and those whose release is near.
struct HintsToKeep {
  int track;
  int firstStages;
  int daysSinceRelease;
  int daysUntilRelease;
};
constexpr HintsToKeep kHintsToKeep[] = {{Rows::kMainTrack, 10, 2, 14},
                                        {Rows::kInsaneTrack, 1, 30, 70}};

}  // namespace

void LocalDB::RemoveLevelsNotLive() {
  // Matches levels with a stage_id of 0 or less, except the main menu level, plus the levels of
  // kRetiredStage. LevelSolution goes first because its subquery finds the level ids through
  // Level; once those rows are gone, their hints could no longer be matched.
  const std::string unwanted = "FROM Level WHERE (stage_id<=0 AND id<>?) OR stage_id=?";
  for (const std::string& statement :
       {"DELETE FROM LevelSolution WHERE level_id IN (SELECT id " + unwanted + ")",
        "DELETE " + unwanted}) {
    localDB_->ExecuteNonQuery(statement, {GameGlobals::mainMenuLevelID, kRetiredStage});
  }
  platform_.preferences.SetString("recent_levels", DaysFromNow(-kShowroomDays));
  localDB_->ExecuteNonQuery("VACUUM");
}

void LocalDB::RemoveSomeSolutions() {
  std::vector<int> kept;
  for (const HintsToKeep& rule : kHintsToKeep) {
    int position = 0;
    for (const Stage& stage : GetStages(rule.track)) {
      if (++position > rule.firstStages) {
        const int wait = stage.SecondsTilRelease(false);
        // For the main track, past the first 10 stages, a stage keeps its hints while wait lies
        // strictly between -172800 and 1209600 seconds. One released three days ago has wait
        // -259200 and is passed over.
        if (wait <= -rule.daysSinceRelease * kDay || wait >= rule.daysUntilRelease * kDay) {
          Log::Debug("stage passed:{}", stage.id);
          continue;
        }
        Log::Debug("keptStage:{} secs to release:{}", stage.id, wait);
      }
      kept.push_back(stage.id);
    }
  }
  // The ids are joined into the text because their number varies and a placeholder takes one
  // value. Levels outside the tracks lose their hints too unless their stage is in kept.
  const std::string statement = fmt::format(
      "DELETE FROM LevelSolution WHERE level_id IN "
      "(SELECT id FROM Level WHERE stage_id NOT IN ({}))",
      fmt::join(kept, ","));
  Log::Debug("{}", statement);
  localDB_->ExecuteScript(statement + "; VACUUM");
}
