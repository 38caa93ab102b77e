#pragma once

#include "ui/stages/PickerView.h"

// The main track's stage picker. It opens on the card it was left at.
class StageView : public PickerView, public Singleton<StageView> {
 public:
  void Show() override;
  void Hide() override;

 private:
  void Build(SceneObject& container) override;
};
