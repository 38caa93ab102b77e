#pragma once

#include "ui/ViewScript.h"

// Recommends the studio's other game, once, with a hint for having a look.
class CrossPromoScript : public ViewScript, public Singleton<CrossPromoScript> {
 public:
  void ShouldShowCrossPromo(int solvedLevels);
  void Show() override;

 private:
  void Build(SceneObject& container) override;
  void OKButtonTapped();
};
