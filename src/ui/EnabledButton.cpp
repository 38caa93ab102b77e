/*
 * Wraps a push button so that a tap runs the click event while it is interactable and otherwise
 * raises a tooltip. The tooltip is sized to its text, kept within the screen, and then lives by
 * one routine that waits, fades and destroys it. The button shows a new tooltip only while its
 * handle to the last one is empty, so repeated taps do not pile up bubbles.
 */
#include "ui/EnabledButton.h"

#include "engine/Engine.h"
#include "ui/kit/Kit.h"
#include "util/TQLerp.h"

namespace {

constexpr float kWidestText = 220.0f;
constexpr Insets kPadding = Insets::Sides(14.0f, 9.0f);
constexpr float kTailSize = 14.0f;
constexpr Color kBubbleColor = Palette::kInk;
constexpr TextStyle kBubbleText{.size = 14.0f};

// Seconds.
constexpr float kStay = 3.0f;
constexpr float kStayAfterTap = 1.0f;
constexpr float kFadeTime = 1.0f;
constexpr std::string_view kFadeRoutine = "Fade_CR";

}  // namespace

// Changes the flag and the looks alone. The inner button still takes taps, which is how Click gets
// to show the tooltip. It needs button_, so call it after OnCreate.
void EnabledButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  button_->SetColor(interactable ? def_.button.color : Palette::kDisabled);
  if (def_.disabledIcon.empty()) return;
  button_->icon().SetPicture(interactable ? def_.button.icon : def_.disabledIcon);
}

void EnabledButton::Click() {
  if (interactable_) {
    if (const auto action = clickEvent) action();  // a copy: it may replace itself
  } else if (!toolTip_ && !toolTipText.empty()) {
    toolTip_ = ToolTipScript::Show(*object().parent(), toolTipText, rect().ScreenRect());
  }
}

void EnabledButton::OnCreate() {
  button_ = object().Add<PushButton>(def_.button);
  // Replaces the action that came with the definition, which the constructor has copied to
  // clickEvent. Otherwise a grey button would still run it.
  button_->onClick = [this] { Click(); };
}

ToolTipScript& ToolTipScript::Show(SceneObject& parent, std::string_view text, const Rect& target) {
  UiRect& bubble = AddRect(parent, "ToolTip", Place{}.IgnoringLayout());
  SceneObject& object = bubble.object();
  auto& tail = AddWidget<RoundedRect>(object, "Tail", Place::At(Anchor::kBottom, Vec2(kTailSize)),
                                      {.color = kBubbleColor, .radius = 3.0f});
  tail.object().SetLocalAngle(45.0f);
  AddWidget<RoundedRect>(object, "Bubble", Place::Fill(), {.color = kBubbleColor, .radius = 14.0f});

  Text& label = Kit::AddLabel(object, text, Place::Fill(kPadding), kBubbleText);
  // The width is set before the height is measured, since a text wider than 220 wraps and grows
  // taller.
  bubble.SetWidth(std::min(std::ceil(label.PreferredSize().x), kWidestText) + kPadding.total().x);
  bubble.SetHeight(std::ceil(label.PreferredHeight()) + kPadding.total().y);

  // The bubble gives way to the edges of the screen; its tail stays on the target.
  const float scale = object.scale().x;
  const Vec2 screen = bubble.engine().screenSize();
  const Vec2 reach = (bubble.size() / 2.0f + Vec2(Metrics::kMargin / 2.0f, kTailSize)) * scale;
  const float x = glm::clamp(target.center().x, reach.x, screen.x - reach.x);
  // Above the target if the whole bubble and its tail fit there. At scale 1 a bubble 40 high has a
  // reach of 34, so over a target whose top is at 700 it needs a screen higher than 768; on a
  // lower one it goes below.
  const bool above = target.max.y + 2.0f * reach.y < screen.y;
  bubble.SetScreenPosition({x, above ? target.max.y + reach.y : target.min.y - reach.y});
  tail.rect().SetAnchor(above ? Anchor::kBottom : Anchor::kTop);
  // Pixels are turned back into the bubble's own units. With the target at 20, the bubble held at
  // 120 and a scale of 2, the tail moves to -50.
  if (scale > 0.0f) tail.rect().SetX((target.center().x - x) / scale);
  return object.Add<ToolTipScript>();
}

void ToolTipScript::Click() { StartRoutine(kFadeRoutine, Fade_CR(kStayAfterTap)); }

void ToolTipScript::OnCreate() {
  group_ = object().Add<CanvasGroup>();
  object().Add<Button>(ButtonDef{[this] { Click(); }});
  StartRoutine(kFadeRoutine, Fade_CR(kStay));
}

// Its routine ends with its screen, and it would still be there at the next visit.
void ToolTipScript::OnDisable() { object().Destroy(); }

Routine ToolTipScript::Fade_CR(float wait) {
  co_await Seconds(wait);
  const float startAlpha = group_->alpha;
  while (elapsedTime_ < kFadeTime) {
    group_->alpha = TQLerp::LinearTween(startAlpha, 0.0f, elapsedTime_, kFadeTime);
    elapsedTime_ += (co_await EndOfFrame()).delta;
  }
  object().Destroy();
}
