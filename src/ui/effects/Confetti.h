#pragma once

#include <random>
#include <vector>

#include "engine/widgets/Graphic.h"

// Scraps of paper that shoot up and flutter down over its whole rectangle.
class Confetti : public Graphic {
 public:
  void Play(Vec2 screenPosition);
  void Clear() { scraps_.clear(); }

  void Paint(Painter& painter) const override;

 private:
  struct Scrap {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float spin = 0.0f;  // degrees a second
    float phase = 0.0f;
  };

  void OnFrame() override;

  std::vector<Scrap> scraps_;
  float age_ = 0.0f;
  std::minstd_rand random_;  // not the game's: the next level may be running while they fall
};
