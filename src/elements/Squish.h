#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

struct SquishDef {
  float softestImpact = 6.0f;  // relative speed, units/s
  float softness = 1.0f;       // multiplies the speed; a negative one flattens across the x axis
  Pace pace = Pace::StepLength;
};

// Flattens its object along x on a hard impact, and lets it wobble back.
class Squish : public Component {
 public:
  explicit Squish(const SquishDef& def = {}) : def_(def) {}

  // False when the impact was too soft, or came too soon after the last.
  bool Hit(float speed);

 private:
  SquishDef def_;
  std::optional<double> lastSquish_;
};
