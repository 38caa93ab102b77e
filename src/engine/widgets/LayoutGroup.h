#pragma once

#include <span>
#include <vector>

#include "engine/widgets/Widget.h"

enum class Flow { Row, Column, Grid };

struct LayoutDef {
  Flow flow = Flow::Column;
  Vec2 spacing;
  Insets padding;
  Vec2 align = Anchor::kCenter;  // of the whole in the rectangle, and of each child in its line
  bool stretch = false;          // children are as wide as the column, or as high as the row
  bool fitWidth = false;         // the rectangle follows the content
  bool fitHeight = false;
  int columns = 0;  // of a grid; 0 for as many as fit
  Vec2 cellSize;    // of a grid; zero leaves the children their own sizes
};

// Lines up its object's active children, left to right and top to bottom, at their own sizes.
// Their scale does not count, so they can pop in without moving the others.
class LayoutGroup : public Widget {
 public:
  using Def = LayoutDef;

  explicit LayoutGroup(const Def& def = {}) : def(def) {}

  // Happens by itself before a rectangle in it is read, hit or drawn.
  void Arrange();

  Def def;

 private:
  void LineUp();
  static void ArrangeFrom(const SceneObject& top);
  static void ArrangeBelow(const SceneObject& top);
  void SizeItem(UiRect& item, Vec2 room) const;
  std::size_t ItemsPerLine(float width) const;
  Vec2 SizeOf(std::span<UiRect* const> line) const;

  bool arranging_ = false;
  std::vector<UiRect*> items_;  // only while arranging
};
