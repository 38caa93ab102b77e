#pragma once

#include "ui/ViewScript.h"

// The designers' level browser.
class LevelEditorMenu : public ViewScript, public Singleton<LevelEditorMenu> {
 public:
  bool menuEnabled = false;
};
