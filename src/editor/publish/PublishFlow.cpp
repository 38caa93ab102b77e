/*
 * Takes the level that is open in the editor through recording, saving, submitting and restoring,
 * and fetches its ratings and clones. Uploads, restores and feedback requests each raise a flag
 * that their reply lowers; the panel picks its buttons by these flags, failure_ and the level's
 * state. Handlers that concern one level carry its id or a copy of it, because another level may
 * be open by the time they run. Uploads all go through BeginUpload, which also calls off a
 * recording that is about to start.
 */
#include "editor/publish/PublishFlow.h"

#include "core/GameManager.h"
#include "editor/EditorRequest.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEditorMenu.h"
#include "editor/publish/Screenshot.h"
#include "editor/publish/UploadForms.h"
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "platform/Platform.h"
#include "util/Log.h"

namespace {

using LevelState = LocalDB::LevelState;

constexpr double kRecordDelay = 0.5;          // seconds, for the finger to leave the button
constexpr double kFeedbackRetryDelay = 10.0;  // seconds
constexpr std::string_view kStartRecording = "StartRecordSolution";
constexpr const char* kBeforeAnyLevel = "2019-03-01 00:00:00";

LocalDB& Db() { return *Game().localDB; }
LevelEditor& Editor() { return *LevelEditor::instance; }

// Delayed calls and late replies ask this before they touch what is on the screen.
bool IsOpen(int level_id) { return Editor().levelEditorEnabled && Game().level.id == level_id; }

UploadForms::Sender Sender() { return {Game().time().frame, Db().user_id}; }

WebForm OpenLevelForm() {
  // A level without a solution is sent with an empty one, so the solution fields are in each level
  // form.
  return UploadForms::Level(Sender(), *Game().levelData, Game().solution.value_or(Solution{}));
}

}  // namespace

// The flags of running requests are left alone here, since their replies are still to come and
// will lower them.
void PublishFlow::EditorShown() {
  LevelEdited();
  LevelOpened();
}

void PublishFlow::LevelOpened() {
  ForgetFeedback();
  nextFeedbackTry_ = 0.0;
  // With no list at all, SetupCloneButtons asks for the clones of the level now open.
  clone_ids_.reset();
  cloned_from_ = 0;
}

void PublishFlow::LevelEdited() {
  // Brings back the Restore button, which the panel withholds after a restore that found nothing.
  failedRestoring_ = false;
  lastRestoreTime_.reset();
  failure_.clear();
}

// ---- Recording

void PublishFlow::StartRecordSolutionSoon() {
  // The id is taken now and compared when the call fires, so a switch to another level or mode
  // within the delay starts no recording.
  CallAfter(kStartRecording, kRecordDelay, [level_id = Game().level.id] {
    const bool stillWanted =
        IsOpen(level_id) && Editor().editorMode == LevelEditor::EditorMode::Publish;
    if (stillWanted) Game().BeginRecordSolution();
  });
}

// Throws the solution away and takes the level back to New, even if it was Ready with an earlier
// solution.
void PublishFlow::StopRecording() {
  Game().EndRecordSolution(false);
  Game().DeleteSolution(Game().level.id);
  SetLocalState(LevelState::New);
}

void PublishFlow::FinishRecording() {
  Db().UpdateLevelData(Game().level.id, Game().levelData->ToJson(), 0);
  SetLocalState(LevelState::Ready);
}

// Keeps the open level and its database row in step. With uploaded at 0, a New level gets its Save
// button again.
void PublishFlow::SetLocalState(LevelState state) {
  LocalDB::Level& level = Game().level;
  level.state = state;
  level.uploaded = 0;
  Db().UpdateLevelState(level.id, state, 0);
  failure_.clear();
}

// ---- Uploads

void PublishFlow::SaveLevel() {
  lastRestoreTime_.reset();
  WebForm form = OpenLevelForm();
  form.AddField("new_state", static_cast<int>(LevelState::New));
  Db().PostNoChksum(UploadForms::kLevelPath, std::move(form),
                    BeginLevelUpload("The level was not saved."));
}

// Sends the same form to the same path as SaveLevel, but with a picture and without new_state. The
// handlers are made before the routine starts, so isUploading_ already holds while it waits for
// its frames.
void PublishFlow::UploadLevel() {
  Log::Debug("UploadLevel");
  Editor().UpdateScene(true);
  StartRoutine(PostWithScreenshot(UploadForms::kLevelPath, OpenLevelForm(),
                                  BeginLevelUpload("The level was not submitted.")));
}

void PublishFlow::UploadScreenshot() {
  Log::Debug("UploadScreenshot");
  StartRoutine(PostWithScreenshot(UploadForms::kScreenshotPath,
                                  UploadForms::Screenshot(Sender(), Game().level.id),
                                  BeginUpload("The screenshot was not uploaded.", {})));
}

Routine PublishFlow::PostWithScreenshot(std::string_view path, WebForm form,
                                        ReplyHandlers handlers) {
  isTakingScreenshot_ = true;
  co_await NextFrame();  // this one already has the editor's window in it
  // The frame without the window must be fully drawn before it can be captured.
  co_await EndOfFrame();
  // Without a picture it is for the server to refuse the form.
  if (const std::optional<Bitmap> screen = engine().CaptureScreen()) {
    UploadForms::AddScreenshot(form, Screenshot::ToJpeg(*screen));
  }
  isTakingScreenshot_ = false;
  Db().PostNoChksum(path, std::move(form), std::move(handlers));
}

// The handlers keep whatFailed as a view until the reply comes, so pass a literal or other text
// that lives as long.
ReplyHandlers PublishFlow::BeginUpload(std::string_view whatFailed,
                                       std::function<void(const JsonNode&)> done) {
  // Tap Record, then Save 0.3 seconds later: the recording due at 0.5 would otherwise start in the
  // middle of the upload.
  CancelCall(kStartRecording);
  isUploading_ = true;
  failure_.clear();
  const auto accepted = [this, done = std::move(done)](const JsonNode& reply) {
    isUploading_ = false;
    if (done) done(reply);
  };
  const auto failed = [this, whatFailed](const std::string& reason) {
    isUploading_ = false;
    failure_ = fmt::format("{} {}", whatFailed, reason);
  };
  return AcceptedOrFailed(*this, accepted, failed);
}

ReplyHandlers PublishFlow::BeginLevelUpload(std::string_view whatFailed) {
  // A copy of the row as it is at sending, against which DidUploadLevel detects later changes.
  const LocalDB::Level sent = Db().GetLevelForID(Game().level.id).value_or(Game().level);
  return BeginUpload(whatFailed,
                     [this, sent](const JsonNode& reply) { DidUploadLevel(reply, sent); });
}

void PublishFlow::DidUploadLevel(const JsonNode& reply, const LocalDB::Level& sent) {
  Log::Debug("Did upload level:{}", reply.Dump());
  const std::optional<int> state = reply["state"].ToInt();
  // A reply without an id is refused too, since an empty optional equals no number.
  if (reply["level_id"].ToInt() != sent.id || !state) {
    failure_ = "The server did not confirm the upload.";
    return;
  }
  Db().UpdateLevelLastChange(sent.id, reply["last_change"].AsText());

  // What the designer has changed meanwhile is not on the server, and must remain a draft.
  const std::optional<LocalDB::Level> stored = Db().GetLevelForID(sent.id);
  // If a New level is sent and edited before the reply, the stored leveldata differs from the
  // copy, so neither the state nor the uploaded mark of the reply is applied.
  if (!stored || stored->leveldata != sent.leveldata || stored->state != sent.state) return;

  Db().UpdateLevelState(sent.id, static_cast<LevelState>(*state), 1);
  if (Game().level.id == sent.id) {
    Game().level.state = static_cast<LevelState>(*state);
    Game().level.uploaded = 1;
  }
  LevelEditorMenu::instance->LevelsChanged();
}

void PublishFlow::ChangeLevelState(int level_id, LevelState newState) {
  WWWFormWithChecksum form = Db().UserForm();
  form.AddField("level_id", level_id).AddField("state", static_cast<int>(newState));
  const auto didChangeLevelState = [this](const JsonNode& reply) {
    const std::string time = reply["last_sync"].AsText();
    // A reply without a readable time leaves the stored one as it was.
    if (Dates::Parse(time)) platform().preferences.SetString("my_levels", time);
  };
  Db().Post("wizards/change_level_state.php", form,
            AcceptedOrFailed(*this, didChangeLevelState, [](const std::string&) {}));
}

// ---- Restoring the server's copy

void PublishFlow::RestoreLevel() {
  CancelCall(kStartRecording);
  isRestoring_ = true;
  // Counted from the request, not from the reply; the panel's notice runs from here.
  lastRestoreTime_ = time().now;
  failure_.clear();

  const int level_id = Game().level.id;
  WWWFormWithChecksum form = Db().UserForm();
  form.AddField("last_level_change", kBeforeAnyLevel).AddField("level_id", level_id);
  const auto accepted = [this, level_id](const JsonNode& reply) {
    RestoreLevelSucceeded(reply, level_id);
  };
  const auto failed = [this](const std::string& reason) {
    isRestoring_ = false;
    // Unlike an empty answer, a failed request leaves failedRestoring_ alone, so the Restore
    // button stays for another try.
    lastRestoreTime_.reset();
    failure_ = "The level was not restored. " + reason;
  };
  Db().Post("wizards/get_specific_level.php", form, AcceptedOrFailed(*this, accepted, failed));
}

void PublishFlow::RestoreLevelSucceeded(const JsonNode& reply, int level_id) {
  isRestoring_ = false;
  const std::vector<JsonNode> rows = reply["levels"].items();
  Log::Debug("levels downloaded:{}", rows.size());

  std::optional<LocalDB::Level> restored;
  for (const JsonNode& row : rows) {
    const std::optional<LevelData> record = LevelData::FromJson(row["leveldata"].AsText());
    // A row without a ball or without an obstacle is skipped, so it cannot overwrite the local
    // level.
    const bool usable = record && !record->ballItems.empty() && !record->obstacles.empty();
    if (!usable || row["id"].ToInt() != level_id) continue;
    restored.emplace().Merge(row);
    Db().UpdateLevel(*restored);
  }
  // The database has the restored level by now; only the view and the notice depend on its still
  // being open.
  if (!IsOpen(level_id)) return;

  failedRestoring_ = !restored;
  if (!restored) return;
  if (Editor().IsEditing()) {
    Editor().Open(level_id);  // the selection and the handles belong to the record that is gone
  } else {
    Game().SwitchToLevel(level_id, true);
  }
}

// ---- Ratings and clones

void PublishFlow::FetchLevelFeedback() {
  ForgetFeedback();
  fetchingFeedback_ = true;

  const int level_id = Game().level.id;
  WWWFormWithChecksum form;
  form.AddField("user_id", Game().level.creator).AddField("level_id", level_id);
  const auto didFetchLevelFeedback = [this, level_id](const JsonNode& reply) {
    fetchingFeedback_ = false;
    // The flag is lowered first even for a level no longer open, so that the next
    // FetchLevelFeedbackIfMissing can ask for the current one.
    if (!IsOpen(level_id)) return;
    levelFeedback_ = Ratings{reply["avg_rating"].AsFloat(), reply["sum_rating"].AsInt()};
  };
  const auto failed = [this](const std::string&) {
    fetchingFeedback_ = false;
    // A failure at real time 100 holds off the panel's next request until 110. LevelOpened lifts
    // the wait.
    nextFeedbackTry_ = time().real + kFeedbackRetryDelay;
  };
  Db().Post("wizards/get_level_feedback_stats.php", form,
            AcceptedOrFailed(*this, didFetchLevelFeedback, failed));
}

void PublishFlow::FetchLevelFeedbackIfMissing() {
  if (!levelFeedback_ && !fetchingFeedback_ && time().real >= nextFeedbackTry_) {
    FetchLevelFeedback();
  }
}

void PublishFlow::DidGetClones(const JsonNode& reply) {
  // Starts a fresh list, so a second reply replaces the ids and does not add to them.
  clone_ids_.emplace();
  for (const JsonNode& id : reply["clones"].items()) clone_ids_->push_back(id.AsInt());
  cloned_from_ = reply["cloned_from"].AsInt();
}
