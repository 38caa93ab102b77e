#pragma once

#include "ui/ViewScript.h"

// The main menu, which rides on the bodies of a playable level.
class MainView : public ViewScript, public Singleton<MainView> {
 public:
  void ShowLevelEditorButtonForWizards() {}
};
