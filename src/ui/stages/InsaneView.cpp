/*
 * Opens the insane track's picker on its current stage; if enough insane levels are solved at the
 * first visit, it goes on to the unlock animation of stage 35, and a preference key keeps later
 * visits to the plain opening.
 */
#include "ui/stages/InsaneView.h"

#include "core/GameManager.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "ui/LocalizationManager.h"
#include "ui/stages/StagePicker2.h"

namespace {
constexpr Color kBackdrop = Rgb(0xb5334d);
constexpr int kFirstInsaneStage = 35;
constexpr std::string_view kSeenKey = "has_seen_insane2";
}  // namespace

void InsaneView::Build(SceneObject&) {
  BuildPicker(Rows::kInsaneTrack, Localized("INSANE LEVELS"), kBackdrop);
}

void InsaneView::Show() {
  Open();
  // Init comes first, as it finds the stage that kCurrentStage stands for.
  stagePicker().Init();
  stagePicker().Setup(StagePicker2::kCurrentStage);

  Preferences& preferences = platform().preferences;
  if (preferences.GetInt(kSeenKey) == 1) return;
  if (Game().localDB->GetNumberOfSolvedLevels(Rows::kInsaneTrack) >=
      GameGlobals::insaneBadgeLevelLimit) {
    stagePicker().Unlock(kFirstInsaneStage);
  }
  preferences.SetInt(kSeenKey, 1);
}
