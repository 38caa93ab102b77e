#pragma once

#include <box2d/b2_math.h>

#include <algorithm>

#include "util/Math.h"

// Box2D asserts on what is not a number, and makes one out of what is huge.
constexpr float kFarthest = 1e5f;  // units

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

// The same angle within half a turn of 0.
inline float Unwound(double radians) {
  constexpr double kHalfTurn = std::numbers::pi;
  return static_cast<float>(
      std::abs(radians) <= kHalfTurn ? radians : std::remainder(radians, 2 * kHalfTurn));
}

inline bool IsInReach(Vec2 v) { return std::abs(v.x) <= kFarthest && std::abs(v.y) <= kFarthest; }

inline float Limited(float value, float min, float max, float ifNoNumber) {
  return std::isnan(value) ? ifNoNumber : std::clamp(value, min, max);
}

// The game's own record behind a Box2D body, fixture or joint.
template <class Link>
Link& LinkOf(auto* box2dObject) {
  return *reinterpret_cast<Link*>(box2dObject->GetUserData().pointer);
}
