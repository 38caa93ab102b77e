#pragma once

#include "ui/ViewScript.h"

// The main track's stage picker.
class StageView : public ViewScript, public Singleton<StageView> {
 public:
  void Unlock(int /*nextStageID*/) {}
};
