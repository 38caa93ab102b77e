#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"

class Fonts;
struct Glyph;

// Pictures of glyphs, packed into a few textures as they are needed.
class GlyphAtlas {
 public:
  struct Entry {
    TexturePtr page;  // null for a blank
    Rect uv;
    Rect box;  // ems from the pen
  };

  // A white spot on plain(), so that shapes can share a draw call with text.
  static constexpr Vec2 kPlainUv{0.004f, 0.996f};

  explicit GlyphAtlas(Fonts& fonts) : fonts_(fonts) {}

  // Starts afresh once too much has piled up.
  void BeginFrame();

  // For drawing at `size` pixels to the em, grown by `outline` ems.
  const Entry& Find(const Glyph& glyph, float size, float outline);
  const TexturePtr& plain();

 private:
  void AddPage();
  glm::ivec2 Allocate(glm::ivec2 size);

  Fonts& fonts_;
  std::map<std::tuple<const Glyph*, int, int>, Entry> entries_;  // by glyph, size step and outline
  std::vector<TexturePtr> pages_;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
};
