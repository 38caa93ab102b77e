#pragma once

#include "engine/scene/SceneObject.h"

// Spins its object in the plane of the screen.
class RotateScript : public Component {
 public:
  explicit RotateScript(float speed) : speed_(speed) {}

 private:
  void OnFrame() override { object().SetAngle(object().angle() + speed_ * time().delta); }

  float speed_;  // degrees a second
};
