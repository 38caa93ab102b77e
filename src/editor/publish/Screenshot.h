#pragma once

#include <string>

#include "util/Math.h"

class Bitmap;

// The picture that goes with a submitted level.
namespace Screenshot {

struct Area {
  bool operator==(const Area&) const = default;

  glm::ivec2 corner;  // pixels from the bottom left
  glm::ivec2 size;
};

// The middle of the screen at 9:16, or all of a narrower screen.
Area AreaOf(glm::ivec2 screenSize);

std::string ToJpeg(const Bitmap& screen);

}  // namespace Screenshot
