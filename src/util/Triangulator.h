#pragma once

#include <vector>

#include "util/Math.h"

// Cuts the inside of one closed outline into triangles by clipping its ears.
class Triangulator {
 public:
  explicit Triangulator(std::vector<Vec2> points) : points_(std::move(points)) {}

  // Positive when the outline runs counter-clockwise.
  float Area() const;

  // Three indices into the outline for each triangle, clockwise so that it faces the camera. A
  // degenerate outline gives the triangles found before the clipping got stuck, counter-clockwise.
  std::vector<int> Triangulate();

  float area = 0.0f;  // as of the last Triangulate

 private:
  bool Snip(int u, int v, int w, const std::vector<int>& ring) const;

  std::vector<Vec2> points_;
};
