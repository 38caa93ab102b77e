/*
 * Decides from an obstacle's record which grips it gets, where they sit and what outline surrounds
 * it; nothing is stored between calls. TypeOf picks a layout, GripsOf lists its grips and
 * GripPosition places each of them. Grips and outlines come unrotated, and the caller turns them
 * by the obstacle's rotation. CentreOffset already contains the rotation and must not be turned
 * again.
 */
#include "editor/handles/HandleShapes.h"

#include <algorithm>

namespace HandleShapes {
namespace {

constexpr float kLeastHoleHeight = 0.01f;

// How far the rotation grip is from the centre, or from an arc's start.
constexpr float kRotationArm = 5.5f;
constexpr float kArcRotationArm = 3.5f;

constexpr int kOutlineStep = 10;  // degrees

EditorHandleType TypeOfHole(const Obstacle& hole) {
  // Asked first, so a circular hole gets a radius grip whatever its height. Of the others, one no
  // higher than 0.01 counts as a line and has neither a height nor a radius grip.
  if (hole.IsCircular()) return EditorHandleType::PosRadius;
  return hole.height() > kLeastHoleHeight ? EditorHandleType::PosRotWidthHeightRadius
                                          : EditorHandleType::PosRotWidth;
}

float Reach(const Obstacle& obstacle) {
  return obstacle.type == ObstacleType::Trapdoor ? obstacle.length : obstacle.length / 2;
}

Vec2 HalfSize(const Obstacle& obstacle) { return Vec2(obstacle.length, obstacle.height()) / 2.0f; }

Vec2 RotationGrip(const Obstacle& obstacle) {
  // Lies on the ray through the arc's start, outside the wall: a radius of 10 puts it at 13.5.
  if (obstacle.type == ObstacleType::ArcWall) return {obstacle.radius + kArcRotationArm, 0.0f};
  const auto grips = GripsOf(TypeOf(obstacle).value_or(EditorHandleType::Pos));
  // The height grip sits straight up, so the rotation grip moves aside to 145 degrees when there
  // is one.
  const bool upIsTaken = std::ranges::count(grips, EditorHandleState::height) > 0;
  return Direction(upIsTaken ? 145.0f : 90.0f) * kRotationArm;
}

Vec2 RadiusGrip(const Obstacle& obstacle) {
  if (obstacle.type == ObstacleType::ArcWall) {
    // Halfway along the arc, whose length is in degrees: an arc of 90 has this grip at 45, clear
    // of the one at its end.
    return Direction(obstacle.length / 2) * obstacle.radius;
  }
  if (obstacle.IsCircular()) return Direction(-45.0f) * obstacle.radius;
  // On the rounded lower left corner, away from the width, height and rotation grips. Length 6,
  // height 4 and radius 1 give about (-3.71, -2.71).
  return Direction(-135.0f) * obstacle.radius - HalfSize(obstacle);
}

// The radius is added outside halfSize, so the shape reaches halfSize plus radius each way. Every
// corner gives ten points, from 0 to 90 degrees, and the last point is not joined to the first:
// the line that draws them must be a loop.
std::vector<Vec2> RoundedRectangle(Vec2 halfSize, float radius) {
  constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2> points;
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int angle = 0; angle <= 90; angle += kOutlineStep) {
      points.push_back(kCorners[quarter] * halfSize + Direction(90.0f * quarter + angle) * radius);
    }
  }
  return points;
}

}  // namespace

std::optional<EditorHandleType> TypeOf(const Obstacle& obstacle) {
  switch (obstacle.type) {
    using enum ObstacleType;
    using enum EditorHandleType;
    case Peg:
    case Coin:
    case Nails:
    case Hinge:
    case PinkBall:
    case SpikeBall:
      return Pos;
    case Turbine:
    case Accelerator:
    case Bumper:
      return PosRot;
    case Wall:
    case Board:
    case SpikeWall:
    case Trapdoor:
    case SeeSaw:
    case Sledgehammer:
    case Cross:
    case Cog:
    case StoneBox:
      return PosRotWidth;
    case Box:
    case IceBox:
      // A square box has one grip for both sides. Once its sides have been dragged to the same
      // value the height grip is gone, and the width grip then keeps it square.
      return obstacle.length == obstacle.height() ? PosRotWidth : PosRotWidthHeight;
    case Belt:
      return PosRotWidthHeight;
    case ArcWall:
      return PosRotWidthRadius;
    case CutHole:
    case WaterHole:
      return TypeOfHole(obstacle);
    case StoneBall:
    case Bomb:
    case FireBall:
      return PosBallRadius;
    case Balloon:
      return PosRotRadius;
    default:
      // LevelHandles builds no handle for such a type.
      return std::nullopt;
  }
}

std::vector<EditorHandleState> GripsOf(EditorHandleType type) {
  switch (type) {
    using enum EditorHandleType;
    using enum EditorHandleState;
    // clang-format off
    case Pos: break;
    case PosRot: return {rotate};
    case PosRotWidth: return {rotate, width};
    case PosRotWidthHeight: return {rotate, width, height};
    case PosRotWidthRadius: return {rotate, radius, arcLength};
    case PosRotWidthHeightRadius: return {rotate, width, height, radius};
    case PosRotWidthOffset: return {rotate, width, offset};
    // The scale grip changes the ball radius, while the radius grip changes the separate radius
    // field; the two are not interchangeable.
    case PosBallRadius: return {scale};
    case PosRadius: return {radius};
    case PosRotRadius: return {scale, rotate};
      // clang-format on
  }
  return {};
}

Vec2 CentreOffset(const Obstacle& obstacle) {
  if (obstacle.type != ObstacleType::Trapdoor) return {};
  // A trapdoor of length 4 at 90 degrees has its centre 2 above the hinge.
  return Direction(obstacle.rotation) * obstacle.length / 2.0f;
}

Vec2 GripPosition(const Obstacle& obstacle, EditorHandleState grip) {
  switch (grip) {
    using enum EditorHandleState;
    // clang-format off
    case width: return {Reach(obstacle), 0.0f};
    case height: return {0.0f, obstacle.height() / 2};
    case scale: return Direction(-45.0f) * obstacle.ballRadius();
    case rotate: return RotationGrip(obstacle);
    case radius: return RadiusGrip(obstacle);
    case offset: return {-Reach(obstacle), 0.0f};
    // At the far end of the arc, which starts at 0 degrees: a length of 120 puts the grip at 120.
    case arcLength: return Direction(obstacle.length) * obstacle.radius;
    default: return {};
      // clang-format on
  }
}

std::vector<Vec2> Outline(const Obstacle& obstacle) {
  switch (obstacle.type) {
    using enum ObstacleType;
    case CutHole:
    case WaterHole:
      // A negative radius would turn the corners inwards, so it counts as 0 and gives a plain
      // rectangle.
      return RoundedRectangle(HalfSize(obstacle), std::max(obstacle.radius, 0.0f));
    case Trapdoor:
    case SeeSaw:
    case Cross:
      // With a half size of zero all four corners coincide and the rounded rectangle becomes a
      // circle.
      return RoundedRectangle({}, Reach(obstacle));
    default:
      return {};
  }
}

}  // namespace HandleShapes
