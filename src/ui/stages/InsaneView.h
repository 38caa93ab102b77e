#pragma once

#include "ui/stages/PickerView.h"

// The insane track's stage picker.
class InsaneView : public PickerView, public Singleton<InsaneView> {
 public:
  void Show() override;

 private:
  void Build(SceneObject& container) override;
};
