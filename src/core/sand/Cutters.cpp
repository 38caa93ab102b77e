/*
 * Builds closed cutter rings on whole numbers and subtracts them from sand. The cutter functions
 * sample their shapes in world units and pass each point through ToSandPoint. Subtract hands two
 * such rings to Clipper, then parts the result until no outline has a hole that matters. Nothing
 * is kept between calls.
 */
#include "core/sand/Cutters.h"

#include <algorithm>
#include <clipper.hpp>

#include "util/Log.h"

namespace {

namespace Clip = ClipperLib;

// World units. Nothing farther out or rounder than this matters to a field that is 40 wide.
constexpr float kFarthest = 1e6f;
constexpr float kLargestSmoothRadius = 200.0f;

constexpr int kArcStepsPerTurn = 72;
constexpr int kCornerPoints = 10;
constexpr float kCornerStep = 9.0f;  // degrees

// Used for the number of points alone, so the cap bounds the size of a ring without shrinking its
// shape. NaN fails the comparison and gives 0.
int WholeRadius(float radius) {
  return radius > 0 ? static_cast<int>(std::min(radius, kLargestSmoothRadius)) : 0;
}

SandPoint OnCircle(Vec2 center, float radius, float radians) {
  return ToSandPoint(center + radius * Vec2(std::cos(radians), std::sin(radians)));
}

Clip::Path ToClipper(const SandPath& path) {
  Clip::Path result;
  result.reserve(path.size());
  for (const SandPoint& point : path) result.emplace_back(point.x, point.y);
  return result;
}

// The even-odd rule makes the winding of the input rings irrelevant. Simplifying then leaves outer
// rings positive and holes negative, which CollectOutlines relies on to tell them apart.
Clip::Paths Clipped(Clip::ClipType operation, const Clip::Paths& subject, const Clip::Path& clip) {
  Clip::Clipper clipper;
  clipper.AddPaths(subject, Clip::ptSubject, true);
  clipper.AddPath(clip, Clip::ptClip, true);
  Clip::Paths result;
  clipper.Execute(operation, result, Clip::pftEvenOdd, Clip::pftEvenOdd);
  Clip::SimplifyPolygons(result, Clip::pftPositive);
  return result;
}

// An outline cannot have a hole, so sand around one is parted into a left and a right piece.
void CollectOutlines(const Clip::Paths& paths, std::vector<SandPath>& outlines) {
  for (const Clip::Path& hole : paths) {
    if (Clip::Orientation(hole)) continue;
    const auto [left, right] = std::ranges::minmax(hole, {}, &Clip::IntPoint::X);
    if (right.X - left.X < 2) continue;  // too thin to part through, or to see
    // A hole from x = 10 to x = 30 is parted at 20, which turns it into a notch in each half. The
    // width test above keeps this line strictly inside the hole. Each half is searched again for
    // further holes, hence the return after the first.
    const Clip::cInt x = (left.X + right.X) / 2;
    const auto far = static_cast<Clip::cInt>(kFarthest * kSandScale);
    const Clip::Path leftSide{{-far, -far}, {x, -far}, {x, far}, {-far, far}};
    CollectOutlines(Clipped(Clip::ctIntersection, paths, leftSide), outlines);
    CollectOutlines(Clipped(Clip::ctDifference, paths, leftSide), outlines);
    return;
  }
  for (const Clip::Path& path : paths) {
    if (!Clip::Orientation(path)) continue;
    SandPath& outline = outlines.emplace_back();
    outline.reserve(path.size());
    for (const Clip::IntPoint& point : path) outline.emplace_back(point.X, point.Y);
  }
}

}  // namespace

// Clamping keeps the result within 100,000,000 either way, which fits an int and matches the
// half-plane used for parting. Fractions are cut off: 1.239 becomes 123. A point that is not
// finite becomes the origin.
SandPoint ToSandPoint(Vec2 world) {
  return IsFinite(world) ? SandPoint(glm::clamp(world, -kFarthest, kFarthest) * kSandScale)
                         : SandPoint(0);
}

std::vector<SandPath> Subtract(const SandPath& sand, const SandPath& cutter) {
  std::vector<SandPath> outlines;
  CollectOutlines(Clipped(Clip::ctDifference, {ToClipper(sand)}, ToClipper(cutter)), outlines);
  return outlines;
}

// The first half turn goes round the back of fromPos, the second round the front of toPos, and the
// straight sides come from joining them. Radius 2 gives 14 points per half. For equal points atan2
// gives 0 and the halves form one circle.
SandPath GetCutterTouchPath(Vec2 toPos, Vec2 fromPos, float radius) {
  const int perHalf = WholeRadius(radius) * 3 + 8;
  const float heading = std::atan2(toPos.y - fromPos.y, toPos.x - fromPos.x);
  SandPath path;
  path.reserve(2 * perHalf);
  for (int i = 0; i < 2 * perHalf; ++i) {
    path.push_back(OnCircle(i < perHalf ? fromPos : toPos, radius,
                            heading + kPi / 2 + static_cast<float>(i) * kPi / perHalf));
  }
  return path;
}

SandPath GetCutterBoxPath(Vec2 pos, Vec2 size, float angle) {
  SandPath path;
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    path.push_back(ToSandPoint(pos + Rotated(corner * size / 2.0f, angle)));
  }
  return path;
}

SandPath GetCutterArcPath(Vec2 pos, float rotation, float arcLength, float radius) {
  Log::Debug("GetCurrerArcPath rot:{} arcLength:{}", rotation, arcLength);
  constexpr float kStep = 2 * kPi / kArcStepsPerTurn;
  // Steps are 5 degrees, so the arc is rounded to the nearest of them: a quarter turn takes 18
  // steps and 19 points. A negative length gives a single point, and more than a turn stops at
  // one.
  const long steps = std::clamp<long>(std::lround(arcLength / kStep), 0, kArcStepsPerTurn);
  SandPath path{ToSandPoint(pos)};
  for (long k = 0; k <= steps; ++k) path.push_back(OnCircle(pos, radius, rotation + k * kStep));
  path.push_back(path.front());
  return path;
}

SandPath GetCutterExplosionPath(Vec2 fromPos, float outerRadius, float innerRadius) {
  // The count is always even, so tips and notches still alternate where the ring closes. Radius 3
  // gives 18 points, nine of them tips, the first straight up.
  const int points = WholeRadius(outerRadius) * 2 + 12;
  SandPath path;
  for (int k = 0; k < points; ++k) {
    path.push_back(
        OnCircle(fromPos, k % 2 == 0 ? outerRadius : innerRadius, k * 2 * kPi / points + kPi / 2));
  }
  return path;
}

SandPath GetCutterCornerPath(Vec2 pos, float radius, float angle) {
  SandPath path;
  for (int k = 0; k < kCornerPoints; ++k) {
    path.push_back(OnCircle(pos, radius, Radians(angle + k * kCornerStep)));
  }
  // For radius 2 and angle 90 this is the corner at (-2, 2) from `pos`, which closes the ring
  // outside the arc.
  path.push_back(ToSandPoint(pos + Rotated(Vec2(radius), angle)));
  return path;
}

// Scales about the outline's own origin and applies no rotation, so the points must come already
// turned.
SandPath GetPathForCollider(Vec2 pos, std::span<const Vec2> outline, float scaleUp) {
  SandPath path;
  for (const Vec2& point : outline) path.push_back(ToSandPoint(pos + point * scaleUp));
  return path;
}
