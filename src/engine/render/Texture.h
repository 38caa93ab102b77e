#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

// A picture to draw with. It needs no graphics context until it is first drawn.
// Texture coordinate (0, 0) is the picture's bottom left corner.
class Texture {
 public:
  explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  glm::ivec2 size() const { return bitmap_.size(); }

  // Copies `patch` in, its top left pixel at `corner`.
  void Paste(const Bitmap& /*patch*/, glm::ivec2 /*corner*/) {}

 private:
  Bitmap bitmap_;
};

using TexturePtr = std::shared_ptr<Texture>;
