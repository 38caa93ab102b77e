#pragma once

#include <optional>
#include <vector>

#include "records/LevelData.h"

// Which grips a handle has.
enum class EditorHandleType {
  Pos,
  PosRot,
  PosRotWidth,
  PosRotWidthHeight,
  PosRotWidthRadius,
  PosRotWidthHeightRadius,
  PosRotWidthOffset,
  PosBallRadius,
  PosRadius,
  PosRotRadius,
};

// What a grip changes.
enum class EditorHandleState {
  idle,
  move,
  width,
  height,
  scale,
  rotate,
  radius,
  offset,
  arcLength
};

// How an obstacle's handle is laid out. Its own space is in world units from its centre, turned
// like the obstacle.
namespace HandleShapes {

// Nothing for the types that a designer does not place.
std::optional<EditorHandleType> TypeOf(const Obstacle& obstacle);

// Besides the one that moves it.
std::vector<EditorHandleState> GripsOf(EditorHandleType type);

// From the record's position to the handle's centre: a trapdoor is held by its hinge.
Vec2 CentreOffset(const Obstacle& obstacle);

// In the handle's space.
Vec2 GripPosition(const Obstacle& obstacle, EditorHandleState grip);

// A loop around a hole, or around the sweep of what turns on a pivot; empty for the other types.
std::vector<Vec2> Outline(const Obstacle& obstacle);

}  // namespace HandleShapes
