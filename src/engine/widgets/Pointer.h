#pragma once

#include "util/Math.h"

// In screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
};

// A component that also derives from one of these makes its object's rectangle stop the pointer,
// and hears the touches that land on it or on anything below it that has no such listener itself.
// A handler may hide or destroy whatever it likes.
class PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}   // still down
  virtual void OnPointerEnter(const PointerEvent&) {}  // back again
  virtual void OnPointerUp(const PointerEvent&) {}     // lifted, cancelled, or taken for a drag
  virtual void OnClick(const PointerEvent&) {}         // after OnPointerUp, if lifted inside

 protected:
  ~PointerListener() = default;
};

// A touch that travels a little becomes a drag, and is then no longer a click.
class DragListener {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}  // in each frame that the finger moved
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};
