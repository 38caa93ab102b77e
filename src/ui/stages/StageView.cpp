/*
 * Fills the stage picker the first time it is shown and, once it holds cards, only brings the
 * current one back, so it keeps its place.
 */
#include "ui/stages/StageView.h"

#include "ui/LocalizationManager.h"
#include "ui/stages/StagePicker2.h"

namespace {
constexpr Color kBackdrop = Rgb(0x3f8fd9);
}  // namespace

void StageView::Build(SceneObject&) {
  BuildPicker(Rows::kMainTrack, Localized("Stages"), kBackdrop);
}

void StageView::Show() {
  Open();
  if (stagePicker().count() > 0) return stagePicker().ShowCurrent();
  stagePicker().Init();
  stagePicker().Setup(StagePicker2::kCurrentStage);
}

void StageView::Hide() {
  ViewScript::Hide();
  stagePicker().Hide();
}
