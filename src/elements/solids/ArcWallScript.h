#pragma once

#include "engine/scene/SceneObject.h"

// A curved wall. It runs counter-clockwise from its object's x axis.
class ArcWallScript : public Component {
 public:
  // `radius` is that of its middle line and `arcAngle` in radians. May be called again.
  void Setup(float radius, float arcAngle);
};

void BuildArcWall(SceneObject& wall);
