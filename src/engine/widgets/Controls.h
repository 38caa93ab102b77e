#pragma once

#include <functional>

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

// What the player operates. Controls have no look of their own: graphics on or below their object
// give them one.
class Control : public Widget, public PointerListener {
 public:
  // Off, it still stops the pointer.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  bool pressed() const { return pressed_ && interactable_; }

  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerEnter(const PointerEvent&) override { pressed_ = true; }
  void OnPointerExit(const PointerEvent&) override { pressed_ = false; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

struct ButtonDef {
  std::function<void()> onClick;
};

class Button : public Control {
 public:
  using Def = ButtonDef;

  explicit Button(const Def& def = {}) : onClick(def.onClick) {}

  void OnClick(const PointerEvent&) override;

  std::function<void()> onClick;
};

struct ToggleDef {
  bool on = false;
  std::function<void(bool)> onChanged;  // by the player only
};

class Toggle : public Control {
 public:
  using Def = ToggleDef;

  explicit Toggle(const Def& def = {}) : onChanged(def.onChanged), on_(def.on) {}

  bool on() const { return on_; }
  void SetOn(bool on) { on_ = on; }

  void OnClick(const PointerEvent&) override;

  std::function<void(bool)> onChanged;

 private:
  bool on_;
};

struct SliderDef {
  float min = 0.0f;
  float max = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  std::function<void(float)> onChanged;  // by the player only
};

// Horizontal. The knob is as wide as the rectangle is high, and stays inside it.
class Slider : public Control, public DragListener {
 public:
  using Def = SliderDef;

  explicit Slider(const Def& def = {}) : def_(def) { SetValue(def.value); }

  float value() const { return def_.value; }
  void SetValue(float value);
  float fraction() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Def def_;
};
