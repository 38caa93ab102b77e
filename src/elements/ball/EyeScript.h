#pragma once

#include "engine/scene/SceneObject.h"
#include "util/LocalRandom.h"

// Makes the sprites below its object blink.
class EyeScript : public Component {
 public:
  // Screws them shut for a moment.
  void Bounce();

 private:
  void OnFirstFrame() override;

  Routine Blink(std::size_t frame, float wait);
  void ShowFrame(std::size_t frame);
  float OpenTime();

  // Not the level's generator: what that gives to the obstacles must not depend on the skin.
  LocalRandom random_{0};
};
