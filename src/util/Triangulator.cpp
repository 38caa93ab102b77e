/*
 * Triangulates an outline by ear clipping. Triangulate keeps a ring of the corners still left, put
 * in counter-clockwise order by the sign of Area, and asks Snip about one corner after another.
 * Each ear adds a triangle and takes its corner off the ring, until two are left.
 */
#include "util/Triangulator.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// A point on an edge counts as inside.
bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  // Holds for counter-clockwise triangles only: the point must not lie to the right of an edge.
  return Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0 && Cross(b - a, p - a) >= 0;
}

}  // namespace

float Triangulator::Area() const {
  if (points_.empty()) return 0.0f;
  // Far from the origin, floats would lose a small outline's area and even its sign.
  double sum = 0.0;
  // Beginning at the last point includes the edge that closes the outline.
  glm::dvec2 p = points_.back();
  for (const glm::dvec2 q : points_) {
    sum += p.x * q.y - q.x * p.y;
    p = q;
  }
  return static_cast<float>(sum / 2);
}

std::vector<int> Triangulator::Triangulate() {
  std::vector<int> indices;
  if (points_.size() < 3) return indices;
  indices.reserve(3 * (points_.size() - 2));
  area = Area();

  std::vector<int> ring(points_.size());
  std::iota(ring.begin(), ring.end(), 0);
  if (!(area > 0)) std::ranges::reverse(ring);

  int count = static_cast<int>(ring.size());
  // Two rounds without an ear mean that the clipping is stuck; each ear found renews the
  // allowance.
  int triesLeft = 2 * count;
  for (int v = count - 1; count > 2;) {
    if (triesLeft-- <= 0) return indices;
    // After a cut, v is the corner that moved into the gap, or one past the end.
    const int u = v < count ? v : 0;
    v = (u + 1) % count;
    const int w = (v + 1) % count;
    if (!Snip(u, v, w, ring)) continue;
    indices.insert(indices.end(), {ring[u], ring[v], ring[w]});
    ring.erase(ring.begin() + v);
    triesLeft = 2 * --count;
  }
  std::ranges::reverse(indices);
  return indices;
}

// Whether the corner at `v` is an ear.
bool Triangulator::Snip(int u, int v, int w, const std::vector<int>& ring) const {
  const Vec2 a = points_[ring[u]];
  const Vec2 b = points_[ring[v]];
  const Vec2 c = points_[ring[w]];
  // Refuses straight corners, whose product is 0, as well as inward ones.
  if (Cross(b - a, c - a) < std::numeric_limits<float>::denorm_min()) return false;
  return std::ranges::none_of(ring, [&](int index) {
    return index != ring[u] && index != ring[v] && index != ring[w] &&
           InsideTriangle(a, b, c, points_[index]);
  });
}
