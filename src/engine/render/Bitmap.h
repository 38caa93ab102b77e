#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "util/Math.h"

// Red, green, blue and alpha, not premultiplied.
using Pixel = glm::u8vec4;

// A picture in memory. Pixel (0, 0) is the top left one, as in a file.
class Bitmap {
 public:
  explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0))
      : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, fill) {}

  glm::ivec2 size() const { return size_; }
  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
  const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }

 private:
  glm::ivec2 size_;
  std::vector<Pixel> pixels_;
};
