#pragma once

#include <functional>
#include <string>

#include "ui/kit/PushButton.h"

class CanvasGroup;

// A bubble of text that fades by itself, and sooner when tapped.
class ToolTipScript : public Widget {
 public:
  // A last child of `parent`, its tail pointing at `target`, in pixels.
  static ToolTipScript& Show(SceneObject& parent, std::string_view text, const Rect& target);

  void Click();

 private:
  void OnCreate() override;
  void OnDisable() override;
  Routine Fade_CR(float wait);

  Handle<CanvasGroup> group_;
  float elapsedTime_ = 0.0f;  // seconds of fading done
};

struct EnabledButtonDef {
  PushButtonDef button;      // how it looks and what it does while interactable
  std::string disabledIcon;  // empty keeps the button's own
  std::string toolTipText;   // localized; empty for no tooltip
};

// A button that, while it cannot be used, is grey and answers a tap by telling why:
// AddWidget<EnabledButton>(parent, "Insane", place, {.button = {...}, .toolTipText = ...})
class EnabledButton : public Widget {
 public:
  using Def = EnabledButtonDef;

  explicit EnabledButton(const Def& def = {})
      : clickEvent(def.button.onClick), toolTipText(def.toolTipText), def_(def) {}

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  // For its label and its face. Its colour and its icon are set from here.
  PushButton& button() const { return *button_; }

  void Click();

  std::function<void()> clickEvent;
  std::string toolTipText;

 private:
  void OnCreate() override;

  Def def_;
  Handle<PushButton> button_;
  Handle<ToolTipScript> toolTip_;
  bool interactable_ = true;
};
