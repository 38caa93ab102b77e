/*
 * Builds one dialog and uses it again for each message. Build lays out the parts and has to come
 * first; Setup then fills them, picks the buttons and shows the result. A popup with a decline
 * text gets two buttons side by side, and one without gets a lone button in their place. Answer
 * closes the popup before it runs the chosen action, which may therefore set up another.
 */
#include "ui/PopupView.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "services/Tessalune.h"
#include "ui/kit/Kit.h"
#include "util/TQLerp.h"

namespace {

constexpr float kIllustrationHeight = 140.0f;
constexpr float kTallestBody = 220.0f;  // a longer message shrinks, so the buttons stay on screen
constexpr Vec2 kLoneButton{180.0f, 56.0f};

constexpr float kBounceTime = 1.0f;  // seconds
constexpr float kBounceFrom = 0.25f;
constexpr std::string_view kBounceRoutine = "Bounce";

}  // namespace

void PopupView::Setup(PopupDef popup) {
  title_->SetText(popup.title);
  body_->SetText(popup.body);
  // Measured after the text is set, as the height depends on it. A body of 300 is held to 220.
  body_->rect().SetHeight(std::min(body_->PreferredHeight(), kTallestBody));
  ShowIllustration(popup.illustration);
  // Both actions are replaced even when the new ones are empty, or a popup could run those of the
  // one before.
  acceptAction_ = std::move(popup.acceptAction);
  declineAction_ = std::move(popup.declineAction);

  const bool asks = popup.declineText.has_value();
  okButton_->label().SetText(popup.acceptText);
  acceptButton_->label().SetText(popup.acceptText);
  declineButton_->label().SetText(popup.declineText.value_or(""));
  okButton_->object().SetActive(!asks);
  acceptButton_->object().SetActive(asks);
  declineButton_->object().SetActive(asks);

  Show();
  Tessalune::HideCrossPromo();
  Game().HideBannerAd();

  // The last popup may still be bouncing. Unless its routine is stopped and the scale reset, one
  // without animation could appear at the wrong size.
  StopRoutine(kBounceRoutine);
  scaleObject_->SetScale(1.0f);
  if (popup.animated) StartRoutine(kBounceRoutine, Bounce());
}

void PopupView::Build(SceneObject& container) {
  Kit::AddDimmer(container);
  const Kit::Dialog dialog = Kit::AddDialog(container, {});
  // The bounce scales the panel alone, so the dimmer behind it keeps its size.
  scaleObject_ = dialog.panel.Get<UiRect>();
  title_ = dialog.title;
  illustrationImage_ =
      Kit::AddPicture(dialog.panel, "", Kit::Sized({dialog.innerWidth, kIllustrationHeight}));
  body_ = Kit::AddLabel(dialog.panel, "", Kit::Sized({dialog.innerWidth, 0.0f}));

  SceneObject& row = Kit::AddRow(dialog.panel);
  // The two halves and the gap between them fill the inner width: 300 with a gap of 12 would give
  // 144 each.
  const Place half = Kit::Sized({(dialog.innerWidth - Metrics::kGap) / 2.0f, kLoneButton.y});
  const PushButtonDef accept{.onClick = [this] { OKButtonTapped(); }};
  okButton_ = Kit::AddButton(row, "OK", Kit::Sized(kLoneButton), accept);
  declineButton_ =
      Kit::AddSecondaryButton(row, "Decline", half, {.onClick = [this] { CancelButtonTapped(); }});
  acceptButton_ = Kit::AddButton(row, "Accept", half, accept);
}

void PopupView::ShowIllustration(const std::string& name) {
  const Renderer& renderer = engine().renderer();
  const std::string illustration = "Illustrations/" + name;
  // A picture in the illustrations folder comes before one of the plain name. If neither exists,
  // or the name is empty, the image is switched off.
  const std::string& picture = renderer.HasTexture(illustration) ? illustration : name;
  const bool found = !name.empty() && renderer.HasTexture(picture);
  illustrationImage_->SetPicture(found ? picture : "");
  illustrationImage_->object().SetActive(found);
}

// The action is a copy, since it may set up the next popup.
void PopupView::Answer(std::function<void()> action) {
  // Hidden first, or a popup set up by the action would be closed again at once.
  Hide();
  if (action) action();
}

Routine PopupView::Bounce() {
  co_await Over(kBounceTime, [this](float t) {
    scaleObject_->SetScale(TQLerp::EaseOutBounce(kBounceFrom, 1.0f, t, kBounceTime));
  });
  // Ends on exactly full size, whatever the last step of the tween gave.
  scaleObject_->SetScale(1.0f);
}
