#pragma once

#include "ui/ViewScript.h"

// The ball's skins, and the ways to win them.
class SkinsView : public ViewScript, public Singleton<SkinsView> {
 public:
  void ShowOffer() {}
};
