#pragma once

#include "ui/ViewScript.h"

// Offers another try once a ball is destroyed.
class GameOverView : public ViewScript, public Singleton<GameOverView> {
 public:
  void ShowSolutions(int /*solutions*/, bool /*unlocked*/) {}
};
