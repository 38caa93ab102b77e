#pragma once

#include <vector>

#include "engine/widgets/Pointer.h"
#include "engine/widgets/UiTree.h"

class Engine;
struct Touch;

// Turns touches into the calls of PointerListener and DragListener.
class PointerRouter {
 public:
  PointerRouter(Engine& engine, UiTree& tree) : engine_(engine), tree_(tree) {}

  void HandleTouches();

  // A finger that landed on the UI is here in this frame.
  bool HoldsFingerAt(Vec2 pixels) const;

  // Of the tree as last flattened: the object whose PointerListeners a touch here would reach.
  SceneObject* PressableAt(Vec2 pixels) const;

 private:
  struct Press {
    int finger = 0;
    PointerEvent event;
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    bool inside = true;
    bool dragging = false;
    bool lifted = false;
  };

  void Land(const Touch& touch);
  void Move(Press& press);
  void Lift(Press& press, bool canceled);
  void Release(Press& press);
  bool IsInside(const Press& press) const;

  Engine& engine_;
  UiTree& tree_;
  std::vector<Press> presses_;
};
