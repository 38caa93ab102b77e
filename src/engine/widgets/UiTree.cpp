/*
 * Flattens the canvases into a list of nodes in drawing order, each with the transform, clip,
 * alpha and pointer flags gathered on the way down. Flatten() refits the canvases and walks them
 * depth first through Visit(); NodeAt() then searches that same list from the top. Flatten()
 * reuses one vector, so a span or node pointer from an earlier call must not be kept past the
 * next.
 */
#include "engine/widgets/UiTree.h"

#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Pointer.h"

namespace {

Rect Clipped(const Rect& rect, const std::optional<Rect>& clip) {
  // A rectangle wholly outside the clip collapses onto its edge and has no area.
  return clip ? Rect{clip->ClosestPoint(rect.min), clip->ClosestPoint(rect.max)} : rect;
}

bool StopsPointer(const SceneObject& object) {
  bool stops = HasRunning<PointerListener>(object) || HasRunning<DragListener>(object);
  ForEachRunning<Graphic>(object, [&](const Graphic& each) { stops |= each.blocksPointer(); });
  return stops;
}

}  // namespace

bool UiTree::Node::Contains(Vec2 pixels) const {
  return VisibleRect().Contains(pixels) &&
         rect->bounds().Contains(rect->object().ToLocal({pixels, 0.0f}));
}

Rect UiTree::Node::VisibleRect() const { return Clipped(rect->ScreenBounds(), state.clip); }

void UiTree::FitCanvases() {
  std::erase_if(canvases_, [](const Handle<Canvas>& canvas) { return !canvas; });
  for (const Handle<Canvas>& canvas : canvases_) canvas->FitToScreen();
}

std::span<const UiTree::Node> UiTree::Flatten() {
  FitCanvases();
  nodes_.clear();
  for (const Handle<Canvas>& canvas : canvases_) {
    if (canvas->running()) Visit(canvas->object(), {}, false);
  }
  return nodes_;
}

const UiTree::Node* UiTree::NodeAt(Vec2 pixels) const {
  for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
    if (node->blocksPointer && node->Contains(pixels) && StopsPointer(node->rect->object())) {
      return &*node;
    }
  }
  return nullptr;
}

// `node` comes in as the parent's.
void UiTree::Visit(const SceneObject& object, Node node, bool arranged) {
  // Rules out a scale of zero, infinity or NaN, which ToLocal could not undo. Everything below the
  // object goes with it.
  if (!object.active() || !std::isnormal(object.localScale().x * object.localScale().y)) return;
  ForEachRunning<CanvasGroup>(object, [&](const CanvasGroup& group) {
    node.state.alpha *= group.alpha;
    node.interactable &= group.interactable;
    node.blocksPointer &= group.blocksPointer;
  });
  // Groups multiply, 0.5 above 0.4 giving 0.2, so nothing below a zero can show again. Such a
  // branch takes no pointer either.
  if (node.state.alpha <= 0.0f) return;

  if (auto* group = arranged ? nullptr : object.Get<LayoutGroup>()) {
    // Must come before the matrix is read, as arranging can move the rectangles. It covers the
    // groups further down, hence the flag.
    group->Arrange();
    arranged = true;
  }
  const auto* widget = object.Get<Widget>();
  node.rect = widget ? &widget->rect() : object.Get<UiRect>();
  if (node.rect) {
    const glm::mat4& matrix = object.matrix();
    node.state.toScreen = {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
    // Set before the node is stored, so a clip also cuts its own object, and it lies within any
    // clip from above.
    if (HasRunning<Clip>(object)) node.state.clip = node.VisibleRect();
    nodes_.push_back(node);
  }
  // The node is passed by value, so what one child changes does not reach its siblings.
  for (const auto& child : object.children()) Visit(*child, node, arranged);
}
