/*
 * Turns a Place (anchors, pivot, position and size) into an object's local position and a size,
 * and passes changes down. Setters edit place_ and call Apply(), which works out the geometry,
 * then visits child rectangles and the object's widgets if the bounds changed. Public getters
 * mostly call Settle() first, so that pending layout groups have their say; the private helpers
 * read the last applied values.
 */
#include "engine/widgets/UiRect.h"

#include <utility>

#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Widget.h"

const Place& UiRect::place() const {
  Settle();
  return place_;
}

void UiRect::SetPlace(const Place& place) {
  place_ = place;
  Apply();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  place_.position = position;
  Apply();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  place_.anchorMin = min;
  place_.anchorMax = max;
  Apply();
}

void UiRect::SetInsets(Insets insets) {
  const Place filled = Place::Fill(insets).WithPivot(place_.pivot);
  place_.position = filled.position;
  place_.size = filled.size;
  Apply();
}

Vec2 UiRect::size() const {
  Settle();
  return size_;
}

void UiRect::SetSize(Vec2 size) {
  // Place holds the size beyond the anchors. With anchors 300 apart, a size of 100 is stored as
  // -200, and Apply adds the 300 back.
  place_.size = size - AnchorRect().size();
  Apply();
}

float UiRect::scale() const { return object().localScale().x; }

void UiRect::SetScale(float scale) { object().SetLocalScale(scale); }

Rect UiRect::LocalRect() const {
  Settle();
  return bounds();
}

Rect UiRect::ScreenRect() const {
  Settle();
  return ScreenBounds();
}

Vec2 UiRect::ScreenPosition() const {
  Settle();
  return object().xy();
}

void UiRect::SetScreenPosition(Vec2 pixels) {
  Settle();
  object().SetXY(pixels);
}

Vec2 UiRect::FromScreen(Vec2 pixels) const {
  Settle();
  return object().ToLocal({pixels, 0.0f});
}

void UiRect::OnCreate() { Apply(); }

void UiRect::OnObjectChanged(ObjectChange change) {
  // The anchors now refer to another parent, so the same place gives a new position.
  if (change == ObjectChange::Parent) Apply();

  // Moving the object itself moves the rectangle.
  const Vec2 position = object().localPosition();
  if (std::exchange(appliedPosition_, position) != position) {
    // The inverse of Apply: with the anchor point at x = 100, an object moved to x = 130 gets an
    // anchored x of 30.
    place_.position = position - AnchorPoint();
  }
}

// The outermost group arranges all that lies below it.
void UiRect::Settle() const {
  LayoutGroup* outermost = nullptr;
  for (const SceneObject* above = &object(); above; above = above->parent()) {
    if (auto* group = above->Get<LayoutGroup>()) outermost = group;
  }
  if (outermost) outermost->Arrange();
}

void UiRect::Apply() {
  size_ = glm::max(AnchorRect().size() + place_.size, 0.0f);
  // Recorded before the object moves, so that OnObjectChanged finds no difference if it hears of
  // this move.
  appliedPosition_ = AnchorPoint() + place_.position;
  object().SetLocalPosition({appliedPosition_, 0.0f});
  // Children and widgets depend on the bounds, not on the position, so a mere move stops here.
  if (std::exchange(appliedBounds_, bounds()) == bounds()) return;

  for (const auto& child : object().children()) {
    if (auto* rect = child->Get<UiRect>()) rect->Apply();
  }
  for (const auto& component : object().components()) {
    if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->OnResized();
  }
}

Rect UiRect::AnchorRect() const {
  const UiRect* parent = object().parent() ? object().parent()->Get<UiRect>() : nullptr;
  // Without a parent rectangle the anchors are an empty rectangle at the origin, so the place's
  // size and position count as they are.
  if (!parent) return {};
  const Vec2 corner = parent->bounds().min;
  return {corner + place_.anchorMin * parent->size_, corner + place_.anchorMax * parent->size_};
}

Vec2 UiRect::AnchorPoint() const {
  const Rect anchors = AnchorRect();
  return anchors.min + place_.pivot * anchors.size();
}

Rect UiRect::ScreenBounds() const {
  const glm::mat4& matrix = object().matrix();
  // The box around the turned rectangle: 100 by 40 at a right angle covers 40 by 100.
  const Vec2 extent = glm::abs(Vec2(matrix[0])) * size_.x + glm::abs(Vec2(matrix[1])) * size_.y;
  return Rect::Around(object().ToWorld({bounds().center(), 0.0f}), extent);
}
