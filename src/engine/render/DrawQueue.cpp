/*
 * Builds the triangles made for one frame. Quads and bands are both laid down as ribs, which are
 * pairs of vertices, and JoinRibs then fills the space between neighbouring ribs. It counts the
 * indices on the shape begun last, so BeginShape must come before a quad or the end of a band.
 * Band points wait in a list of their own until EndBand, and Clear does not touch that list.
 */
#include "engine/render/DrawQueue.h"

namespace {

constexpr Vec3 kTowardsCamera{0.0f, 0.0f, -1.0f};
constexpr float kShortestSegment = 1e-3f;
constexpr float kRoundingStep = 22.5f;  // degrees
constexpr int kCapSteps = 4;

}  // namespace

void DrawQueue::Clear() {
  meshes_.clear();
  shapes_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawQueue::BeginShape(const Material& material, float depth) {
  shapes_.push_back({&material, depth, static_cast<std::uint32_t>(indices_.size()), 0});
}

void DrawQueue::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color) {
  const std::size_t first = vertices_.size();
  const Pixel tint = ToPixel(color);
  // This order makes two ribs, the left edge and then the right, each from bottom to top.
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 side = 2.0f * uv - 1.0f;
    vertices_.push_back({center + side.x * right + side.y * up, kTowardsCamera, uv, tint});
  }
  JoinRibs(first);
}

void DrawQueue::AddBandPoint(const BandPoint& point) {
  // A segment shorter than this has no dependable direction. Only x and y count, so points that
  // differ in depth alone merge.
  if (band_.empty() ||
      glm::distance(Vec2(band_.back().position), Vec2(point.position)) > kShortestSegment) {
    band_.push_back(point);
  }
}

void DrawQueue::EndBand(BandEnds ends) {
  if (band_.size() < 2) return band_.clear();
  const bool loop = ends == BandEnds::Joined;
  if (loop) AddBandPoint(BandPoint(band_.front()));

  const std::size_t last = band_.size() - 1;
  const auto segment = [&](std::size_t i) {
    return Vec2(band_[i + 1].position - band_[i].position);
  };
  const auto addCap = [&](const BandPoint& point, Vec2 way, float from, float u) {
    // The start cap sweeps from 180 degrees, where both vertices meet at the tip, to 90, where the
    // rib has its full width; the end cap goes on from 90 to 0.
    for (int step = 0; step <= kCapSteps; ++step) {
      const Vec2 rim = Direction(from - 90.0f * static_cast<float>(step) / kCapSteps);
      AddRib(point, rim.x * way, rim.y * Perpendicular(way), u);
    }
  };
  float length = 0.0f;
  for (std::size_t i = 0; i < last; ++i) length += glm::length(segment(i));

  const std::size_t first = vertices_.size();
  if (ends == BandEnds::Round) addCap(band_.front(), Unit(segment(0)), 180.0f, 0.0f);
  Vec2 in = Unit(segment(0));
  float covered = 0.0f;
  for (std::size_t i = 0; i < last; ++i) {
    const Vec2 out = Unit(segment(i));
    AddJoin(band_[i], in, out, covered / length);
    covered += glm::length(segment(i));
    in = out;
  }
  // In a loop the last join bends into the first segment, so the band closes without a notch.
  AddJoin(band_.back(), in, loop ? Unit(segment(0)) : in, 1.0f);
  if (ends == BandEnds::Round) addCap(band_.back(), in, 90.0f, 1.0f);
  JoinRibs(first);
  band_.clear();
}

// A gentle bend takes one rib; round a sharp one the ribs fan out.
void DrawQueue::AddJoin(const BandPoint& point, Vec2 in, Vec2 out, float u) {
  const float turn = Degrees(std::atan2(Cross(in, out), glm::dot(in, out)));
  // Written as a negation so that a turn that is not a number also takes the single rib.
  if (!(std::abs(turn) > kRoundingStep)) {
    return AddRib(point, Vec2(0.0f), Perpendicular(Unit(in + out)), u);
  }
  // A turn of 60 degrees gives 3 steps, so four ribs 20 degrees apart.
  const float steps = std::ceil(std::abs(turn) / kRoundingStep);
  for (float step = 0.0f; step <= steps; ++step) {
    AddRib(point, Vec2(0.0f), Perpendicular(Rotated(in, turn * step / steps)), u);
  }
}

// Both offsets are in half widths.
void DrawQueue::AddRib(const BandPoint& point, Vec2 along, Vec2 across, float u) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 offset((along + side * across) * point.width / 2.0f, 0.0f);
    vertices_.push_back(
        {point.position + offset, kTowardsCamera, {u, 0.5f + side / 2.0f}, ToPixel(point.color)});
  }
}

void DrawQueue::JoinRibs(std::size_t firstVertex) {
  // Stops at the last rib, which has no successor: three ribs give two quads, or 12 indices.
  for (auto rib = static_cast<std::uint32_t>(firstVertex); rib + 3 < vertices_.size(); rib += 2) {
    indices_.insert(indices_.end(), {rib, rib + 1, rib + 2, rib + 2, rib + 1, rib + 3});
    shapes_.back().indexCount += 6;
  }
}
