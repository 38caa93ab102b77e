#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/UiRect.h"

// A component of an object on a canvas.
class Widget : public Component {
 public:
  // An object that has no rectangle gets one that fills its parent.
  UiRect& rect() const;

 protected:
  // The rectangle in the object's space as last laid out: for use while painting or laying out.
  Rect bounds() const { return rect().bounds(); }

 private:
  friend class UiRect;

  virtual void OnResized() {}

  mutable UiRect* rect_ = nullptr;
};

// A last child of `parent`, which is drawn over the earlier ones.
UiRect& AddRect(SceneObject& parent, std::string_view name, const Place& place = Place::Fill());

// The same, with a widget on it: AddWidget<Text>(panel, "Title", Place::TopBar(40), {.text = "Hi"})
template <class T>
T& AddWidget(SceneObject& parent, std::string_view name, const Place& place,
             const typename T::Def& def = {}) {
  return AddRect(parent, name, place).object().template Add<T>(def);
}
