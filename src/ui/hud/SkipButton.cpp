/*
 * Slides a video button in and out of view and can narrow it to a square. isShowing_ holds the end
 * that the button is heading for: Show and Hide change it and start the same slide routine, which
 * reads it on each step, and Rest then puts the button exactly there. Shrinking runs as a second
 * routine beside the slide, and Show undoes it before the button comes back.
 */
#include "ui/hud/SkipButton.h"

#include "core/GameManager.h"
#include "services/Cohort.h"
#include "services/Tessalune.h"
#include "ui/LocalizationManager.h"
#include "ui/kit/Kit.h"
#include "util/Log.h"
#include "util/TQLerp.h"

namespace {

constexpr float kHiddenY = 70.0f;
constexpr float kShownY = -35.0f;
constexpr float kIconSize = 24.0f;
constexpr float kTipSize = 18.0f;
constexpr float kPadding = 11.0f;

// Seconds.
constexpr float kSlideTime = 1.0f;
constexpr float kShrinkTime = 1.0f;
constexpr float kWordingFadeTime = 0.5f;

constexpr std::string_view kSlideRoutine = "MoveSkipButton_CR";
constexpr std::string_view kShrinkRoutine = "Shrink_CR";

}  // namespace

bool SkipButton::OffersSolution() {
  return Game().freeSolutionsRV || Tessalune::IsInCohort({Cohort::kSolution1, Cohort::kSolution2});
}

std::string SkipButton::Wording() {
  return OffersSolution() ? Localized("Solution.button", "Free Solution")
                          : Localized("Skip.button", "Skip?");
}

void SkipButton::Show() {
  Log::Debug("SkipButton:Show");
  if (isShowing_ || !running()) return;
  label_->SetText(Wording());
  tipImage_->SetPicture(OffersSolution() ? "Icons/Hint" : "Icons/Skip");
  ResetButton();
  isShowing_ = true;
  StartRoutine(kSlideRoutine, MoveSkipButton_CR());
}

void SkipButton::Hide() {
  // A slide in progress is left to finish, so a Hide during it is dropped and not kept for later.
  // HideNow cuts a slide short.
  if (!isShowing_ || !running() || IsRoutineRunning(kSlideRoutine)) return;
  isShowing_ = false;
  StartRoutine(kSlideRoutine, MoveSkipButton_CR());
}

void SkipButton::HideNow() {
  StopRoutine(kSlideRoutine);
  isShowing_ = false;
  Rest();
}

void SkipButton::Shrink() {
  // shrink_ stays set until the next Show, so the button narrows at most once per showing.
  if (shrink_ || !isShowing_ || !running()) return;
  shrink_ = true;
  StartRoutine(kShrinkRoutine, Over(kShrinkTime, [this](float t) { Narrow(t); }));
}

void SkipButton::OnCreate() {
  PushButton& button = Kit::AddButton(object(), "Skip", Place::Fill(),
                                      {.color = Palette::kPurple, .onClick = onTap_});
  buttonTRN_ = button.rect();
  button.face().Add<Clip>();
  // On the face and not in the wording, so that it stays when the wording fades.
  Kit::AddPicture(button.face(), "Icons/Video",
                  Place::Inside(Anchor::kRight, Vec2(kIconSize), {kPadding, 0.0f}));

  // Of a fixed width, so that the narrowing face cuts it off rather than squeezing it.
  wording_ = AddWidget<CanvasGroup>(button.face(), "Wording",
                                    Place::Inside(Anchor::kRight, rect().size()));
  tipImage_ = Kit::AddPicture(wording_->object(), "",
                              Place::Inside(Anchor::kLeft, Vec2(kTipSize), {kPadding, 0.0f}));
  const Insets between{kPadding + kTipSize + 4.0f, kPadding + kIconSize + 4.0f, 6.0f, 6.0f};
  label_ = Kit::AddLabel(wording_->object(), "", Place::Fill(between),
                         TextStyles::kButton.WithSize(15.0f));
  Rest();
}

// Its routines end here; it must not come back caught halfway.
void SkipButton::OnDisable() {
  if (!buttonTRN_) return;
  if (shrink_) Narrow(kShrinkTime);
  Rest();
}

void SkipButton::ResetButton() {
  StopRoutine(kShrinkRoutine);
  shrink_ = false;
  Narrow(0.0f);
}

void SkipButton::Narrow(float elapsed) {
  // The share of the full width that makes the face as wide as it is high. At 150 by 45 it is 0.3,
  // so the left anchor ends at 0.7 while the right edge stays put.
  const float square = rect().height() / rect().width();
  const float width = TQLerp::EaseInOutCubic(1.0f, square, elapsed, kShrinkTime);
  buttonTRN_->SetAnchors({1.0f - width, 0.0f}, Anchor::kTopRight);
  wording_->alpha =
      TQLerp::EaseInOutCubic(1.0f, 0.0f, std::min(elapsed, kWordingFadeTime), kWordingFadeTime);
}

void SkipButton::Rest() {
  rect().SetY(isShowing_ ? kShownY : kHiddenY);
  buttonTRN_->object().SetActive(isShowing_);
}

Routine SkipButton::MoveSkipButton_CR() {
  // Rest switches the hidden button off, so it has to be on again to be seen sliding in. Starting
  // from the current height lets a Show take over from a Hide halfway without a jump.
  buttonTRN_->object().SetActive(true);
  const float start = rect().anchoredPosition().y;
  co_await Over(kSlideTime, [this, start](float t) {
    rect().SetY(TQLerp::EaseInOutCubic(start, isShowing_ ? kShownY : kHiddenY, t, kSlideTime));
  });
  Rest();
}
