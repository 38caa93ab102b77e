#pragma once

#include "engine/widgets/Widget.h"

// The root of a tree of widgets, as large as the window. Its object's scale is pixels per unit.
// A later canvas lies over an earlier one.
class Canvas : public Widget {
 public:
  // Units. The canvas grows beyond this in whichever direction the window is longer.
  static constexpr Vec2 kLeastSize{375.0f, 667.0f};

  static float PixelsPerUnit(Vec2 screenSize);

  void FitToScreen();

 private:
  void OnCreate() override;
};

struct CanvasGroupDef {
  float alpha = 1.0f;         // at 0 the objects are not there for the pointer either
  bool interactable = true;   // off: the pointer is stopped, but nothing hears it
  bool blocksPointer = true;  // off: the pointer passes through
};

// Settings for its object and everything below it.
class CanvasGroup : public Widget, public CanvasGroupDef {
 public:
  using Def = CanvasGroupDef;

  explicit CanvasGroup(const Def& def = {}) : Def(def) {}
};

// Nothing on or below its object is drawn or hit outside the object's rectangle on the screen.
class Clip : public Widget {};
