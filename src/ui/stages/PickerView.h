#pragma once

#include "ui/ViewScript.h"

class StagePicker2;

// What the screens of the two tracks share. Either may come up over the level-complete screen,
// without a state of its own.
class PickerView : public ViewScript {
 public:
  // Opens with the animation that unlocks this stage.
  void Unlock(int stageID);

 protected:
  void BuildPicker(int picker_id, std::string_view title, Color backdrop);
  // Shows the view as it was left, and no other picker.
  void Open();

  StagePicker2& stagePicker() const { return *stagePicker_; }

 private:
  Handle<StagePicker2> stagePicker_;
};
