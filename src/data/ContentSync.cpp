// Bringing the content database up to date. A reply's time is stored only once its rows are, so
// whatever an interruption loses is asked for again.

#include "data/LocalDB.h"
#include "data/LocalDBListener.h"
#include "data/Tables.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "util/Log.h"

namespace {

// Logs at most 200 characters of the row. The store callbacks return through it, which skips that
// row and lets the rest of the batch go on.
void ReportBadRow(std::string_view kind, const JsonNode& row) {
  Log::Warning("The server sent a {} that cannot be stored: {:.200}", kind, row.Dump());
}

}  // namespace

void LocalDB::SyncAppConfig() {
  WWWFormWithChecksum form;
  form.AddField("last_sync", GetVersion("app_config")).AddField("user_id", user_id);
  Post("sync_app_config.php", form,
       OnAccepted([this](const JsonNode& reply) { SyncAppConfigSucceeded(reply); }));
}

void LocalDB::SyncStages(std::string last_sync) {
  WWWFormWithChecksum form;
  form.AddField("last_sync", std::move(last_sync)).AddField("user_id", user_id);
  Post("sync_stages.php", form,
       OnAccepted([this](const JsonNode& reply) { SyncStagesSucceeded(reply); }));
}

void LocalDB::SyncLevels(std::string last_sync) {
  WWWFormWithChecksum form = UserForm();
  if (isWizard) form.AddField("kelm_editor", 1);
  form.AddField("last_sync", std::move(last_sync));
  Post("sync_levels.php", form,
       OnChanges([this](const JsonNode& reply) { SyncLevelsSucceeded(reply); }));
}

void LocalDB::SyncSolutions(std::string last_sync, int limit) {
  WWWFormWithChecksum form;
  if (isWizard) form.AddField("kelm_editor", 1);
  form.AddField("last_sync", std::move(last_sync));
  form.AddField("user_id", user_id).AddField("limit", limit);
  Post("sync_solutions.php", form,
       OnChanges([this](const JsonNode& reply) { SyncSolutionsSucceeded(reply); }));
}

// The replies to the syncs above.
void LocalDB::SyncAppConfigSucceeded(const JsonNode& reply) {
  // Only status 1 brings settings to store. The listener gets the status in every case, also when
  // storing failed.
  const int status = reply["status"].AsInt();
  if (status != 1) {
    Log::Debug("app_config was up to date");
  } else if (StoreAppConfig(reply["app_config"])) {
    StoreSyncTime("app_config", reply);
    Log::Debug("app_config was updated");
  }
  listener_.DidSyncAppConfig(status);
}

// The unlock check and the listener's call do not depend on new stages, so whatever waits for this
// sync goes on after an up-to-date reply too.
void LocalDB::SyncStagesSucceeded(const JsonNode& reply) {
  if (reply["status"].AsInt() == 1 && StoreStages(reply["stages"])) {
    StoreSyncTime("stages", reply);
  }
  CheckUnlockStages();
  listener_.DidSyncStages();
}

void LocalDB::SyncLevelsSucceeded(const JsonNode& reply) {
  // Leaving here keeps the old sync time, so the same levels are asked for again.
  if (!StoreLevels(reply["levels"])) return;
  StoreSyncTime("levels", reply);
  if (GameGlobals::developmentBuild) StoreSyncTime("levels_in_review", reply);
  CheckUnlockStages();
}

void LocalDB::SyncSolutionsSucceeded(const JsonNode& reply) {
  if (!StoreSolutions(reply["solutions"])) return;
  StoreSyncTime("solutions", reply);
  if (GameGlobals::developmentBuild) StoreSyncTime("solutions_in_review", reply);
}

// Writes a level but keeps the live_date already stored on this device, whatever the given level
// says; a level new to the device gets an empty one. Only a new level is marked as uploaded here,
// while a known one keeps the flag it came with.
void LocalDB::UpdateLevel(const Level& level) {
  const std::optional<Level> stored = GetLevelForID(level.id);
  Level row = level;
  row.live_date = stored ? stored->live_date : "";
  if (!stored) row.uploaded = 1;
  WriteRow(*localDB_, row);
}

void LocalDB::UpdateStage(const Stage& stage) {
  Log::Debug("update stage:{}", stage.ToString());
  WriteRow(*localDB_, stage);
}

bool LocalDB::StoreAppConfig(const JsonNode& rows) {
  const auto store = [this](const JsonNode& row) {
    const std::vector<JsonNode> pair = row.items();
    // A setting is a pair of name and value. The name must be text, while the value is converted
    // to text whatever its type.
    if (pair.size() < 2 || !pair[0].IsText()) return ReportBadRow("setting", row);
    localDB_->ExecuteNonQuery("INSERT OR REPLACE INTO app_config (prop, val) VALUES (?, ?)",
                              {pair[0].AsText(), pair[1].AsText()});
  };
  // The table is emptied first, so a setting that the reply leaves out is gone afterwards. Stages
  // and levels are merged into their stored rows instead.
  return StoreEach(rows, store, "DELETE FROM app_config");
}

bool LocalDB::StoreStages(const JsonNode& rows) {
  return StoreEach(rows, [this](const JsonNode& row) {
    const std::optional<int> id = row["id"].ToInt();
    if (!id) return ReportBadRow("stage", row);
    Stage stage = GetStageForID(*id).value_or(Stage());
    stage.Merge(row);
    UpdateStage(stage);
  });
}

bool LocalDB::StoreLevels(const JsonNode& rows) {
  Log::Debug("levels downloaded:{}", rows.items().size());
  return StoreEach(rows, [this](const JsonNode& row) {
    const std::optional<int> id = row["id"].ToInt();
    if (!id) return ReportBadRow("level", row);
    // A draft on this device is not overwritten by the server's row.
    if (IsDraft(*id)) return;
    Level level = GetLevelForID(*id).value_or(Level());
    level.Merge(row);
    UpdateLevel(level);
  });
}

bool LocalDB::StoreSolutions(const JsonNode& rows) {
  Log::Debug("solutions downloaded:{}", rows.items().size());
  return StoreEach(rows, [this](const JsonNode& row) { StoreSolution(row); });
}

void LocalDB::StoreSolution(const JsonNode& row) {
  const std::optional<int> id = row["level_id"].ToInt();
  if (!id || !row["solution"].IsText()) return ReportBadRow("hint", row);
  // For a draft, a stored hint that is not uploaded yet wins over the server's. Any other hint is
  // replaced.
  if (IsDraft(*id)) {
    const std::optional<LevelSolution> stored = GetLevelSolution(*id);
    if (stored && !stored->uploaded) return;
  }
  Log::Debug("UpdateSolution ={}", *id);
  UpdateSolution(*id, row["solution"].AsText(), row["last_change"].AsText(), 1);
}

// Runs `firstStatement`, if there is one, and then `store` for each row, all in one transaction.
// It fails when `rows` is no list or the first statement fails, and the callers then leave the
// sync time alone. A bad row is no failure: of three rows with one lacking its id, two are stored
// and the time still moves on.
bool LocalDB::StoreEach(const JsonNode& rows, const std::function<void(const JsonNode&)>& store,
                        std::string_view firstStatement) {
  if (!rows.IsArray()) {
    Log::Warning("The server's reply lacks its list of rows");
    return false;
  }
  return localDB_->Transaction([&] {
    if (!firstStatement.empty() && !localDB_->ExecuteNonQuery(firstStatement)) return false;
    for (const JsonNode& row : rows.items()) store(row);
    return true;
  });
}

void LocalDB::StoreSyncTime(std::string_view name, const JsonNode& reply) {
  // The time is checked as UTC but stored as the server wrote it. An unreadable one leaves the
  // earlier time in place, so the next sync repeats some rows instead of missing any.
  if (const std::string time = reply["last_sync"].AsText(); Dates::Parse(time, Dates::Zone::Utc)) {
    UpdateVersion(name, time);
  } else {
    Log::Warning("The server's reply has no readable last_sync for {}", name);
  }
}

// Keeps the text as sent, because the sign-in code compares these times as strings, which works
// for a year-first form such as "2019-03-21 10:00:00". A null time is passed over silently and an
// unreadable one with a warning; either way the stored value stays.
void LocalDB::StoreTimePreference(std::string_view key, const JsonNode& time) {
  if (Dates::Parse(time.AsText(), Dates::Zone::Utc)) {
    platform_.preferences.SetString(key, time.AsText());
  } else if (!time.IsNull()) {
    Log::Warning("The server sent no readable time for {}", key);
  }
}
