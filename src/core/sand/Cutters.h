#pragma once

#include <span>
#include <vector>

#include "util/Math.h"

// Sand is cut on whole numbers, hundredths of a world unit, which keeps every cut exact.
inline constexpr float kSandScale = 100.0f;
using SandPoint = glm::ivec2;
using SandPath = std::vector<SandPoint>;  // one closed ring

SandPoint ToSandPoint(Vec2 world);
inline Vec2 ToWorld(SandPoint point) { return Vec2(point) * 0.01f; }

// What is left of `sand`: counter-clockwise outlines, none with a hole in it.
std::vector<SandPath> Subtract(const SandPath& sand, const SandPath& cutter);

// A capsule, or a circle when the two points are one.
SandPath GetCutterTouchPath(Vec2 toPos, Vec2 fromPos, float radius);
SandPath GetCutterBoxPath(Vec2 pos, Vec2 size, float angle);

// A slice of pie. Both angles are radians.
SandPath GetCutterArcPath(Vec2 pos, float rotation, float arcLength, float radius);

// A star.
SandPath GetCutterExplosionPath(Vec2 fromPos, float outerRadius, float innerRadius);

// The tip of a square corner outside a quarter circle, which starts at `angle`: 0, 90, 180 or 270.
SandPath GetCutterCornerPath(Vec2 pos, float radius, float angle);

SandPath GetPathForCollider(Vec2 pos, std::span<const Vec2> outline, float scaleUp);
