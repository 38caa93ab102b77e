#pragma once

#include "ui/ViewScript.h"

// Recommends the studio's other game.
class CrossPromoScript : public ViewScript, public Singleton<CrossPromoScript> {
 public:
  void ShouldShowCrossPromo(int /*solvedLevels*/) {}
};
