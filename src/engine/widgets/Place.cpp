/*
 * Turns common ways of placing a rectangle into anchors, a pivot offset and a size relative to the
 * span between the anchors.
 */
#include "engine/widgets/Place.h"

Place Place::Fill(Insets insets) {
  return {.anchorMin = Anchor::kBottomLeft,
          .anchorMax = Anchor::kTopRight,
          .position = insets.Shrink({}).center(),
          .size = -insets.total()};
}

Place Place::Centered(Vec2 size, Vec2 offset) { return At(Anchor::kCenter, size, offset); }

Place Place::At(Vec2 anchor, Vec2 size, Vec2 offset) {
  return {.anchorMin = anchor, .anchorMax = anchor, .position = offset, .size = size};
}

Place Place::Inside(Vec2 anchor, Vec2 size, Vec2 margin) {
  // Top right with size 40 and margin 10 gives -20 - 10 = -30 on both axes.
  const Vec2 inwards(anchor.x > 0.5f ? -1.0f : 1.0f, anchor.y > 0.5f ? -1.0f : 1.0f);
  return At(anchor, size, (Anchor::kCenter - anchor) * size + inwards * margin);
}

Place Place::TopBar(float height, Insets margins) {
  // The anchors meet at the top, so the size alone gives the height: height 50 and top margin 10
  // make bottom -60, and -(10 - 60) = 50.
  margins.bottom = -margins.top - height;
  Place bar = Fill(margins);
  bar.anchorMin.y = 1.0f;
  return bar;
}

Place Place::BottomBar(float height, Insets margins) {
  margins.top = -margins.bottom - height;
  Place bar = Fill(margins);
  bar.anchorMax.y = 0.0f;
  return bar;
}

Place Place::WithPivot(Vec2 newPivot) const {
  // Only size counts here, as the reference point between the anchors moves with the pivot too.
  return {anchorMin, anchorMax,    newPivot, position + (newPivot - pivot) * size,
          size,      ignoresLayout};
}

Place Place::IgnoringLayout() const { return {anchorMin, anchorMax, pivot, position, size, true}; }
