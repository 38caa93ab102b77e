#pragma once

#include "util/Math.h"

class SceneObject;
class b2Body;

// How an object's own space lies in the unscaled space of the body that carries it.
struct Placement {
  // A tilt of the carrier out of the plane makes no difference.
  static Placement Of(const SceneObject& part, const SceneObject& carrier);

  Vec2 ToBody(Vec2 point) const { return origin + point.x * x + point.y * y; }
  Vec2 FromBody(Vec2 point) const;

  bool IsSane() const;
  bool IsNear(const Placement& other) const;  // but for rounding

  Vec2 x;
  Vec2 y;
  Vec2 origin;
  float circleScale = 0.0f;
};

// Teleports the body to the object, unless it is there already or that is no place.
void MoveTo(b2Body& body, const SceneObject& object);

// Box2D lets bodies sleep on while something static changes under them. Call before and after.
void Disturb(b2Body& body);
