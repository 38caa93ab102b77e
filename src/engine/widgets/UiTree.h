#pragma once

#include <span>
#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Painter.h"

// All that shows on the canvases, flattened in the order it is drawn.
class UiTree {
 public:
  struct Node {
    bool Contains(Vec2 pixels) const;
    Rect VisibleRect() const;  // pixels

    const UiRect* rect = nullptr;
    Painter::State state;
    bool interactable = true;
    bool blocksPointer = true;  // as far as the groups above it have a say
  };

  void AddCanvas(Canvas& canvas) { canvases_.emplace_back(canvas); }
  void FitCanvases();

  // Looks at the scene afresh. The nodes hold until it changes.
  std::span<const Node> Flatten();

  // The topmost of those nodes that stops the pointer here.
  const Node* NodeAt(Vec2 pixels) const;

 private:
  void Visit(const SceneObject& object, Node node, bool arranged);

  std::vector<Handle<Canvas>> canvases_;
  std::vector<Node> nodes_;
};

// Calls `use` with each running component of the object that is a T. It may add and remove some.
template <class T, class Use>
void ForEachRunning(const SceneObject& object, Use use) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    if (T* match = dynamic_cast<T*>(&component); match && component.running()) use(*match);
  }
}

template <class T>
bool HasRunning(const SceneObject& object) {
  bool found = false;
  ForEachRunning<T>(object, [&](T&) { found = true; });
  return found;
}
