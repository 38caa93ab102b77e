/*
 * Builds the screen of a stage picker and opens it alone, hiding the other pickers under the same
 * parent.
 */
#include "ui/stages/PickerView.h"

#include "ui/kit/Kit.h"
#include "ui/stages/StagePicker2.h"

void PickerView::BuildPicker(int picker_id, std::string_view title, Color backdrop) {
  Carousel::AddBackdrop(container(), backdrop);
  Kit::AddTitle(container(), title, Carousel::TitlePlace());
  stagePicker_ = AddRect(container(), "StagePicker").object().Add<StagePicker2>(picker_id, [this] {
    Hide();
    HomeButtonTapped();
  });
}

void PickerView::Open() {
  for (PickerView* picker : object().parent()->GetAllInChildren<PickerView>()) {
    if (picker != this) picker->Hide();
  }
  // Named in full because Show is virtual: an override such as InsaneView's calls Open, and would
  // be entered again without end.
  ViewScript::Show();
}

void PickerView::Unlock(int stageID) {
  Open();
  stagePicker_->Init();
  stagePicker_->Unlock(stageID);
}
