#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/text/TextStyle.h"

class Fonts;
struct Glyph;

// A text broken into lines. It is the same at every window size.
struct TextLayout {
  struct Letter {
    const Glyph* glyph;
    Vec2 pen;  // units from the bottom left corner of `extent`
    std::optional<Color> color;
  };

  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  // Wrapped and shrunk to `room`, as far as the style allows.
  TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style,
             Vec2 room = Vec2(kUnbounded));

  std::vector<Letter> letters;
  float size;  // units to the em
  Vec2 extent;
};
