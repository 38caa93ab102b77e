// PublishFlow: its parts of the editor's window.

#include <fmt/format.h>
#include <imgui.h>

#include "core/GameManager.h"
#include "editor/Difficulty.h"
#include "editor/publish/Discussion.h"
#include "editor/publish/PublishFlow.h"
#include "engine/widgets/Gui.h"
#include "ui/kit/Look.h"

namespace {

using LevelState = LocalDB::LevelState;

// A restore requested at game time 100 is mentioned until 130; after that an uploaded level reads
// as saved.
constexpr double kRestoreNoticeTime = 30.0;  // seconds

// Canvas units.
constexpr Vec2 kFullLine{-1.0f, 0.0f};
constexpr Vec2 kSmallButton{100.0f, 0.0f};
constexpr Vec2 kSubmitButton{-1.0f, 40.0f};
constexpr float kBalloonSize = 24.0f;

// A text that stands where a button would, and takes as much room.
void Status(std::string_view text) {
  // Lowers the text to the height of a button's label, so that both line up on a shared line.
  ImGui::AlignTextToFramePadding();
  Gui::Text(text, Palette::kSoftInk);
}

}  // namespace

// Runs for each frame that shows the menu, so a state changed by a button or a reply brings up
// other controls in the next one.
void PublishFlow::SetupPublishMenu() {
  switch (Game().level.state) {
    case LevelState::New:
      SetupRecordSolutionDetails();
      break;
    case LevelState::Ready:
      SetupReadyToPublish();
      break;
    case LevelState::InReview:
    case LevelState::Live:
    case LevelState::Removed:
      SetupReviewStatus();
      break;
  }
  // Stands below the controls in any state, until an edit or a new attempt clears it.
  if (!failure_.empty()) Gui::Text(failure_, Palette::Darker(Palette::kRed));
}

void PublishFlow::SetupRecordSolutionDetails() {
  if (!Game().solution) Gui::Text("Record a solution and show that you can solve your level.");
  SetupRecordButton("Record Solution", true);
  // While a recording runs, the level can be neither saved nor replaced by the server's copy.
  if (!Game().isRecordingSolution) SetupSaveAndRestore();
}

// An uploaded level needs no buttons, only a line on how it got there. Otherwise Save and Restore
// share a line, and a status takes the place of whatever cannot be tapped now.
void PublishFlow::SetupSaveAndRestore() {
  if (Game().level.uploaded) {
    const bool justRestored =
        lastRestoreTime_ && time().now < *lastRestoreTime_ + kRestoreNoticeTime;
    if (!justRestored) return Status("Level is saved.");
    return Status(failedRestoring_ ? "No saved level found." : "Level is restored.");
  }

  // Replaces both buttons, so neither a second save nor a restore can start before the reply.
  if (isUploading_) return Status("Uploading...");
  if (Gui::Button("Save", kSmallButton)) SaveLevel();
  ImGui::SameLine();
  if (isRestoring_) {
    Status("Downloading...");
  } else if (failedRestoring_) {
    // Stays in place of the button until LevelEdited clears the flag, as asking again would find
    // the same.
    Status("No saved level found.");
  } else if (Gui::Button("Restore", kSmallButton)) {
    RestoreLevel();
  }
}

void PublishFlow::SetupReadyToPublish() {
  const std::optional<Solution>& solution = Game().solution;
  // A solution without sections counts as missing, so Submit is not offered for it.
  if (!solution || solution->sectionList.empty()) return Gui::Text("Solution (missing)");

  Gui::Text(fmt::format("Solution ({} sections)    ", solution->sectionList.size()));
  // A tap in here can end in StopRecording, which deletes the level's solution, so the reference
  // is not read below this line.
  SetupRecordButton("Record new solution", false);
  if (isUploading_) return Status("Uploading...");
  // Submit waits for the recording to end, because the upload would take the solution as it is at
  // the tap.
  if (Game().isRecordingSolution) return;
  Gui::Text("Your level is ready. Tap Submit to upload the level and share it with other players.");
  if (Gui::Button("Submit", kSubmitButton, Palette::kGreen)) UploadLevel();
}

void PublishFlow::SetupRecordButton(const std::string& label, bool stressed) {
  if (Game().isRecordingSolution) {
    Status("Recording...");
    ImGui::SameLine();
    if (Gui::Button("Stop Recording", kFullLine, Palette::kRed)) StopRecording();
    return;
  }
  // The reply would change the level, or its state, under the recording.
  ImGui::BeginDisabled(isUploading_ || isRestoring_);
  // The tap only schedules the recording; the button stays until it has begun.
  if (stressed ? Gui::Button(label, kFullLine, Palette::kBlue) : Gui::Button(label, kFullLine)) {
    StartRecordSolutionSoon();
  }
  // Must match BeginDisabled on each path. The branch for a running recording returns before the
  // pair opens.
  ImGui::EndDisabled();
}

// Serves the three states after submission; the last branch is for Removed.
void PublishFlow::SetupReviewStatus() {
  const LocalDB::Level& level = Game().level;
  if (level.state == LevelState::InReview) {
    Gui::Text("This level is in review and available in the Showroom.");
  } else if (level.state == LevelState::Live) {
    Gui::Text("This level is already published.");
    // A published level without a stage has no such line.
    if (level.stage_id > 0) Gui::Text(fmt::format("Stage {}", level.stage_id));
    Gui::Text("Difficulty: " + NameOf(static_cast<Difficulty>(level.difficulty)));
  } else {
    Gui::Text("This level was not qualified.");
  }
  ShowFeedbackStats();

  // Admins can replace the picture only while the level is in review.
  if (level.state == LevelState::InReview && Game().localDB->isAdmin) {
    if (isUploading_) {
      Status("Uploading...");
    } else if (Gui::Button("Upload Screenshot", kFullLine)) {
      UploadScreenshot();
    }
  }
  SetupFeedbackButton();
}

// Shows what is there and requests nothing: without an earlier fetch the line is absent.
void PublishFlow::ShowFeedbackStats() const {
  if (!levelFeedback_) return;
  Gui::Text(fmt::format("Average rating: {:.2f} ({} ratings)", levelFeedback_->average,
                        levelFeedback_->count));
}

void PublishFlow::SetupFeedbackButton() {
  const int level_id = Game().level.id;
  if (Gui::Button("Slack...", kSmallButton)) Discussion::OpenChat(level_id);
  ImGui::SameLine();
  if (Gui::Button("Feedback", kSmallButton)) Discussion::OpenFeedbackPage(level_id);
  // The balloon follows the Feedback button on the same line when there is something unread.
  if (Game().localDB->HasUnreadFeedback(level_id)) {
    ImGui::SameLine();
    Gui::Image("Icons/Chat", Vec2(kBalloonSize), Palette::kBlue);
  }
}

void PublishFlow::SetupCloneButtons(bool canClone) {
  LocalDB& db = *Game().localDB;
  if (!clone_ids_) {
    // The empty list marks the request as made, or it would be sent again in each frame until the
    // reply. It also lets the code below read the list at once.
    clone_ids_.emplace();
    db.GetLevelClones(Game().level.id);
  }
  if (canClone && Gui::Button("Clone", kSmallButton)) db.CloneLevel(Game().level.id);
  if (cloned_from_ > 0) Gui::Text(fmt::format("cloned from:{}", cloned_from_));
  // Ids 12 and 15 read "Clones: 12, 15"; an empty list, asked for or answered, shows nothing.
  if (!clone_ids_->empty()) Gui::Text(fmt::format("Clones: {}", fmt::join(*clone_ids_, ", ")));
}
