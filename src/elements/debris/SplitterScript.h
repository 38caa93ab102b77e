#pragma once

#include "engine/scene/SceneObject.h"

// A burst of crumbs ("Splitter") or of ice shards ("IceSplitter"). Place it, then start it with
// one of the two; it goes by itself.
class SplitterScript : public Component {
 public:
  void Init(int amount, float radius);

  // Fills the space of `box`, which is sized by its scale. Shards near the impact fly hardest.
  void InitIce(const SceneObject& box, Vec3 impactPosition, Vec2 force);

 private:
  void OnCreate() override;
};
