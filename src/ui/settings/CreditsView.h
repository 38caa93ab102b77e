#pragma once

#include "ui/ViewScript.h"

// Who and what made the game.
class CreditsView : public ViewScript, public Singleton<CreditsView> {
 public:
  void Show() override;

 private:
  class Roll;

  void Build(SceneObject& container) override;

  Handle<Roll> roll_;
};
