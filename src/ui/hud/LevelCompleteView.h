#pragma once

#include "ui/ViewScript.h"

// Celebrates a solved level and leads on.
class LevelCompleteView : public ViewScript, public Singleton<LevelCompleteView> {
 public:
  using ViewScript::Show;
  void Show(int /*level_id*/) {}

  bool crossPromoEnabled = true;
};
