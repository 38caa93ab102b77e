#pragma once

#include "util/Math.h"

// Points of a rectangle, as fractions of its size from the bottom left corner.
namespace Anchor {
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kRight{1.0f, 0.5f};
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
}  // namespace Anchor

struct Insets {
  static constexpr Insets All(float each) { return {each, each, each, each}; }
  static constexpr Insets Sides(float x, float y = 0.0f) { return {x, x, y, y}; }

  Vec2 total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const {
    return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
  }

  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Where a rectangle lies in its parent, in canvas units, y up. The named places all keep the pivot
// in the middle, so that whatever is scaled or turned does so about its centre.
struct Place {
  static Place Fill(Insets insets = {});
  static Place Centered(Vec2 size, Vec2 offset = {});
  // Its centre `offset` from the anchor.
  static Place At(Vec2 anchor, Vec2 size, Vec2 offset = {});
  // Against the anchor's edge or corner, `margin` inwards. Along a centred axis it is an offset.
  static Place Inside(Vec2 anchor, Vec2 size, Vec2 margin = {});
  // As wide as the parent, less the margins.
  static Place TopBar(float height, Insets margins = {});
  static Place BottomBar(float height, Insets margins = {});

  // The same rectangle with another pivot.
  Place WithPivot(Vec2 newPivot) const;
  // The same place, kept even in a layout group.
  Place IgnoringLayout() const;

  Vec2 anchorMin = Anchor::kCenter;  // in the parent
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;  // in the rectangle itself
  Vec2 position;                 // of the pivot, from the same point between the anchors
  Vec2 size;                     // added to the span between the anchors
  bool ignoresLayout = false;
};
