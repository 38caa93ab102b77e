/*
 * Finds a widget's rectangle, adding one if needed, and remembers it; AddRect also gives the
 * parent one for the child's anchors.
 */
#include "engine/widgets/Widget.h"

UiRect& Widget::rect() const {
  if (!rect_) rect_ = object().Get<UiRect>();
  if (!rect_) rect_ = &object().Add<UiRect>();
  return *rect_;
}

UiRect& AddRect(SceneObject& parent, std::string_view name, const Place& place) {
  if (!parent.Get<UiRect>()) parent.Add<UiRect>();
  return parent.AddChild(name).Add<UiRect>(place);
}
