#pragma once

#include "engine/scene/SceneObject.h"

class MeshRenderer;
struct Collision;

// A ball's shell flying apart.
class BallPartyScript : public Component {
 public:
  // Adds one to the level, in the place of a ball that is about to vanish.
  static void Burst(const SceneObject& ball, const MeshRenderer& renderer, const Collision* contact,
                    Vec2 velocity);

  // `contact` is null for a ball that nothing struck.
  void Init(const SceneObject& ball, const MeshRenderer& renderer, const Collision* contact,
            Vec2 velocity);
};
