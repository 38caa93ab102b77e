#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Place.h"

// The rectangle of an object on a canvas. The object's origin is the pivot, so its scale and angle
// carry everything below it, and its world position is in screen pixels. What it reports is always
// up to date, layout groups included.
class UiRect : public Component {
 public:
  explicit UiRect(const Place& place = Place::Fill()) : place_(place) {}

  const Place& place() const;
  void SetPlace(const Place& place);

  Vec2 anchoredPosition() const { return place().position; }
  void SetAnchoredPosition(Vec2 position);
  void SetX(float x) { SetAnchoredPosition({x, place_.position.y}); }
  void SetY(float y) { SetAnchoredPosition({place_.position.x, y}); }

  // The anchored position and the size beyond the anchors stay, so the rectangle moves with them.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 both) { SetAnchors(both, both); }
  // From the anchors to the edges.
  void SetInsets(Insets insets);

  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }

  float scale() const;
  void SetScale(float scale);

  // In the object's own space.
  Rect LocalRect() const;

  // Pixels from the bottom left of the window. The position is the pivot's.
  Rect ScreenRect() const;
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 pixels);
  Vec2 FromScreen(Vec2 pixels) const;

 private:
  friend class LayoutGroup;
  friend class UiTree;
  friend class Widget;

  void OnCreate() override;
  void OnObjectChanged(ObjectChange change) override;

  void Settle() const;
  void Apply();
  Rect AnchorRect() const;  // in the parent's space
  Vec2 AnchorPoint() const;
  Rect ScreenBounds() const;
  Rect bounds() const { return {-place_.pivot * size_, (1.0f - place_.pivot) * size_}; }

  Place place_;
  Vec2 size_;
  Rect appliedBounds_;
  Vec2 appliedPosition_;
};
