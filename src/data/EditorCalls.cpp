// The level editor's calls to the server. A refused or failed one changes nothing.

#include "data/LocalDB.h"
#include "data/LocalDBListener.h"
#include "data/WhileAlive.h"
#include "platform/Platform.h"
#include "util/Log.h"

namespace {

// Sent as the last change of a level that is not stored, or is stored without a time.
constexpr std::string_view kNeverChanged = "2019-03-01 00:00:00";
constexpr int kFirstShowroomDays = 7;

// Where a clone goes.
constexpr int kAdminCloneStage = 185;
constexpr int kNoStage = -1;

}  // namespace

// One callback is kept for the reply. A later call replaces it, even with an empty one. Without an
// owner it is not wrapped in WhileAlive, so whatever it captures must still exist when the reply
// arrives.
void LocalDB::GetLevel(int level_id, std::function<void(int, bool)> successCallback,
                       std::optional<std::weak_ptr<const void>> owner) {
  WWWFormWithChecksum form = UserForm().AddField("level_id", level_id);
  if (isWizard) form.AddField("kelm_editor", 1);
  Post("get_level.php", form,
       OnChanges([this](const JsonNode& reply) { GetLevelSucceeded(reply); }));
  if (owner && successCallback) successCallback = WhileAlive(*owner, std::move(successCallback));
  getLevelSuccessCallback_ = std::move(successCallback);
}

// A stored level in state New is reported to the listener at once, without asking the server.
// Otherwise the stored copy's change time goes along with the request.
void LocalDB::GetSpecificLevel(int level_id) {
  const std::optional<Level> level = GetLevelForID(level_id);
  if (level && level->state == LevelState::New) return listener_.DidGetSpecificLevel(level_id);

  const bool hasTime = level && !level->last_change.empty();
  WWWFormWithChecksum form = UserForm();
  form.AddField("last_level_change", hasTime ? level->last_change : std::string(kNeverChanged));
  form.AddField("level_id", level_id);
  Post("wizards/get_specific_level.php", form, OnAccepted([this, level_id](const JsonNode& reply) {
         GetSpecificLevelSucceeded(level_id, reply);
       }));
}

// Stores nothing: the listener gets the reply as it came.
void LocalDB::GetLevelClones(int level_id) {
  const auto apply = [this](const JsonNode& reply) {
    Log::Debug("did get clones:{}", reply.Dump());
    listener_.DidGetClones(reply);
  };
  Post("wizards/get_clones.php", UserForm().AddField("level_id", level_id), OnAccepted(apply));
}

void LocalDB::CloneLevel(int level_id) {
  WWWFormWithChecksum form = UserForm().AddField("level_id", level_id);
  form.AddField("to_stage_id", isAdmin ? kAdminCloneStage : kNoStage);
  const auto apply = [this](const JsonNode& reply) {
    Log::Debug("level cloned:{}", reply.Dump());
    listener_.DidCloneLevel();
  };
  Post("wizards/clone_level.php", form, OnAccepted(apply));
}

// Takes a plain success handler because DidSyncMyLevels checks the reply's error and status
// itself.
void LocalDB::SyncMyLevels() {
  WWWFormWithChecksum form = UserForm();
  form.AddField("last_sync", platform_.preferences.GetString("my_levels", kNeverSynced));
  form.AddField("get_solutions", -1);
  Post("wizards/sync_my_levels.php", form,
       {.success = [this](const JsonNode& reply) { DidSyncMyLevels(reply); }});
}

void LocalDB::SyncShowroom() {
  WWWFormWithChecksum form = UserForm();
  // With no saved time the sync reaches back seven days: a first one on the 15th asks from the
  // 8th.
  form.AddField("last_sync",
                platform_.preferences.GetString("recent_levels", DaysFromNow(-kFirstShowroomDays)));
  Post("wizards/sync_showroom.php", form,
       OnChanges([this](const JsonNode& reply) { DidSyncShowroom(reply); }));
}

// With no stored solution there is no change time to send, so it is fetched by another call.
void LocalDB::SyncSolution(int level_id) {
  const std::optional<LevelSolution> stored = GetLevelSolution(level_id);
  if (!stored) return GetSolutionQuietly(level_id);

  WWWFormWithChecksum form = UserForm().AddField("level_id", level_id);
  form.AddField("last_change", stored->last_change);
  form.AddField("user_id", user_id);  // twice, as the protocol has it
  Post("wizards/sync_solution.php", form, OnChanges([this](const JsonNode& reply) {
         Log::Debug("solution downloaded:{}", reply.Dump());
         StoreSolution(reply);
       }));
}

void LocalDB::SetLevelRating(int level_id, int rating) {
  Post("wizards/set_level_rating.php",
       UserForm().AddField("level_id", level_id).AddField("rating", rating));
}

void LocalDB::UploadCompressedSolution(int level_id, std::string compressed) {
  WebForm form;
  form.AddField("user_id", user_id);
  form.AddField("solution_zip", std::move(compressed));
  form.AddField("level_id", level_id);
  PostNoChksum("wizards/upload_compressed_solution.php", std::move(form));
}

// The replies, each in the order its request is sent above.

void LocalDB::GetLevelSucceeded(const JsonNode& reply) {
  // The levels are stored before the callback runs, so it can look them up locally. If storing
  // fails, it is not called.
  if (!StoreLevels(reply["levels"])) return;
  for (const JsonNode& row : reply["levels"].items()) {
    const std::optional<int> id = row["id"].ToInt();
    const auto callback = getLevelSuccessCallback_;  // it may ask for another level
    if (id && callback) callback(*id, true);
  }
}

void LocalDB::GetSpecificLevelSucceeded(int level_id, const JsonNode& reply) {
  // A reply may come without levels. The listener is told in that case too, and also if storing
  // fails.
  if (!reply["levels"].IsNull()) StoreLevels(reply["levels"]);
  listener_.DidGetSpecificLevel(level_id);
}

void LocalDB::DidSyncMyLevels(const JsonNode& reply) {
  if (const int error = reply["error"].AsInt()) return Log::Debug("errorCode:{}", error);
  const int status = reply["status"].AsInt();
  Log::Debug("Status:{}", status);
  if (status != 1 || !StoreLevels(reply["levels"])) return;
  Log::Debug("my levels downloaded:{}", reply["levels"].items().size());
  const JsonNode hints = reply["solutions"];
  Log::Debug("my solutions downloaded:{}", hints.items().size());
  // The sync time moves on once the levels are stored and the hints are too, or none were sent. If
  // the hints fail, the old time stays, so the next sync asks from there again. The listener is
  // told either way, since the levels have changed.
  if (hints.IsNull() || StoreSolutions(hints)) {
    StoreTimePreference("my_levels", reply["last_sync"]);
  }
  listener_.EditorLevelsChanged();
}

void LocalDB::DidSyncShowroom(const JsonNode& reply) {
  // If the levels cannot be stored, the comments and the new time are left out too, and the next
  // sync asks from the same time.
  if (!StoreLevels(reply["levels"])) return;
  Log::Debug("Showroom levels downloaded:{}", reply["levels"].items().size());
  for (const JsonNode& row : reply["comments"].items()) {
    // Tested with ToInt, because the plain number from AsInt cannot show that an id is missing.
    if (!row["id"].ToInt()) continue;
    UpdateLevelFeedback({.id = row["id"].AsInt(),
                         .user_id = row["user_id"].AsInt(),
                         .leveL_id = row["level_id"].AsInt(),
                         .comment = row["comment"].AsText(),
                         .date = row["date"].AsText(),
                         .from_username = row["username"].AsText()});
  }
  StoreTimePreference("recent_levels", reply["last_sync"]);
  listener_.EditorLevelsChanged();
}
