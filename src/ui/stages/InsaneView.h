#pragma once

#include "ui/ViewScript.h"

// The insane track's stage picker.
class InsaneView : public ViewScript, public Singleton<InsaneView> {
 public:
  void Unlock(int /*stageID*/) {}
};
