#pragma once

#include "engine/widgets/Place.h"

enum class FontWeight { Regular, Bold, Heavy };

struct TextStyle {
  struct Outline {
    float width = 0.0f;
    Color color = kBlack;
  };
  struct Shadow {
    Color color = kClear;
    Vec2 offset;
  };

  TextStyle WithSize(float newSize) const { return With(&TextStyle::size, newSize); }
  TextStyle WithColor(Color newColor) const { return With(&TextStyle::color, newColor); }
  TextStyle WithAlign(Vec2 newAlign) const { return With(&TextStyle::align, newAlign); }
  TextStyle WithWrap(bool newWrap) const { return With(&TextStyle::wrap, newWrap); }

  template <class T>
  TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }

  float size = 16.0f;  // units to the em
  FontWeight weight = FontWeight::Bold;
  Color color = kWhite;
  Vec2 align = Anchor::kCenter;
  bool wrap = true;
  bool shrink = true;  // smaller, as far as needed to fit the rectangle
  bool tags = true;    // <b>, <color=#rrggbb> and <color=#rrggbbaa>; off for what players write
  float lineHeight = 1.25f;  // ems
  Outline outline;
  Shadow shadow;
};
