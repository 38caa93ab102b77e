#pragma once

#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

struct TextureDef {
  bool mipmaps = true;  // off for what is often pasted into and never shrunk, as glyphs are
};

// A picture to draw with. It needs no graphics context until it is first drawn.
// Texture coordinate (0, 0) is the picture's bottom left corner.
class Texture {
 public:
  explicit Texture(Bitmap bitmap, const TextureDef& def = {});

  // A PNG that is decoded only when its pixels are needed. Null if the file is no PNG.
  static std::shared_ptr<Texture> Open(const std::filesystem::path& file);

  glm::ivec2 size() const { return size_; }
  const Bitmap& bitmap() const;

  // Copies `patch` in, its top left pixel at `corner`.
  void Paste(const Bitmap& patch, glm::ivec2 corner);

 private:
  friend class TextureCache;

  struct Region {
    glm::ivec2 from;
    glm::ivec2 to;  // exclusive
  };

  TextureDef def_;
  glm::ivec2 size_;
  std::filesystem::path file_;
  mutable std::optional<Bitmap> bitmap_;
  std::optional<Region> changed_;  // since it was last drawn
};

using TexturePtr = std::shared_ptr<Texture>;
