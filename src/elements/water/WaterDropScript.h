#pragma once

#include <array>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

class Body;

// One drop of a pool. Its solid core keeps it apart from other drops and out of the sand; a wider
// trigger is how it wets things, and carries the balls and the floating wood that the core lets by.
class WaterDropScript : public Drawable {
 public:
  // Once it is in place; `number` counts the drops of its pool.
  void Setup(std::size_t number);

  void Pause();
  void Resume();

  void Submit(DrawQueue& queue) const override;

 private:
  static constexpr std::size_t kTailPieces = 2;

  void OnCreate() override;
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  Handle<Body> body_;
  Material material_;
  std::array<Vec2, kTailPieces + 1> posList_;  // at the last steps, the oldest first
};
