#pragma once

#include "engine/scene/SceneObject.h"

// For a loose ball that is not the player's: when it comes to rest in a cup, that cup is full and
// the player is told to start again. Goes on the object that has the body.
class IronBallScript : public Component {
 private:
  void OnStep() override;

  bool moving_ = false;
  bool inBasket_ = false;
};
