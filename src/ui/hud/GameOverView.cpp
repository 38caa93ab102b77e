/*
 * Runs the screen that follows a lost try: a title over three stacked buttons for retry, hint and
 * skip. Build makes the parts and gives each an animator, and Show starts the Show_CR routine,
 * which turns them off and pops them in by turns. Hide has to stop that routine before the view
 * goes.
 */
#include "ui/hud/GameOverView.h"

#include "core/GameManager.h"
#include "elements/Feedback.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Animator.h"
#include "ui/HideUI.h"
#include "ui/LocalizationManager.h"
#include "ui/effects/UiAnimations.h"
#include "ui/hud/GameView.h"
#include "ui/hud/HintButton.h"
#include "ui/hud/SkipButton.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kFirstButtonDelay = 1.0f;  // seconds
constexpr float kNextButtonDelay = 0.25f;
constexpr std::string_view kShowRoutine = "Show_CR";

// Not a column, where each new button would push the others aside.
Place Row(float index) {
  // Row 0 is centred at y 20, and each further row is one button height plus a gap of 14 away,
  // whether or not its neighbours are shown.
  return Place::Centered(Metrics::kButton, {0.0f, 20.0f - index * (Metrics::kButton.y + 14.0f)});
}

void PopIn(Animator& animator) {
  animator.object().SetActive(true);
  animator.Play("Bounce");
}

}  // namespace

void GameOverView::Show() {
  StartRoutine(kShowRoutine, Show_CR());
  ShowFade();
  if (Feedback::SoundOn()) engine().audio().PlayOnce("GameOver");
}

void GameOverView::Hide() {
  // Otherwise a part still waiting for its turn would be switched on after the view is hidden.
  StopRoutine(kShowRoutine);
  ViewScript::Hide();
}

void GameOverView::ShowSolutions(int solutions, bool unlocked) {
  solutionButton_->ShowSolutions(solutions, unlocked);
}

void GameOverView::Build(SceneObject& container) {
  container.Add<HideUI>();
  SetFade(Kit::AddDimmer(container, 0.0f));
  titleAnim_ = AddUiAnimator(Kit::AddTitle(container, Localized("Game over"),
                                           Place::Centered({330.0f, 56.0f}, {0.0f, 105.0f}))
                                 .object());

  PushButton& retry =
      Kit::AddButton(container, "Retry", Row(0),
                     {.label = Localized("Try again"), .icon = "Icons/Restart", .onClick = [] {
                        Game().RestartButtonTapped();
                      }});
  solutionButton_ = AddWidget<HintButton>(container, "Solution", Row(1), {Localized("Hint")});
  skipButton_ = Kit::AddVideoButton(container, "Skip", Row(2),
                                    {.onClick = [] { GameView::instance->SkipButtonTapped(); }});
  retryButtonAnim_ = AddUiAnimator(retry.object());
  solutionButtonAnim_ = AddUiAnimator(solutionButton_->object());
  skipButtonAnim_ = AddUiAnimator(skipButton_->object());
}

Routine GameOverView::Show_CR() {
  // An earlier showing leaves the parts on, so they go off first. Title and retry then come at 1.0
  // s, the hint at 1.25 s and the skip at 1.5 s.
  for (const auto& part : {titleAnim_, retryButtonAnim_, solutionButtonAnim_, skipButtonAnim_}) {
    part->object().SetActive(false);
  }
  co_await Seconds(kFirstButtonDelay);
  PopIn(*titleAnim_);
  PopIn(*retryButtonAnim_);
  co_await Seconds(kNextButtonDelay);
  PopIn(*solutionButtonAnim_);
  co_await Seconds(kNextButtonDelay);
  // Where a video would gain nothing, the routine ends here and the skip button stays off.
  if (!GameView::IsSkipButtonAvailable()) co_return;
  skipButton_->label().SetText(SkipButton::Wording());
  PopIn(*skipButtonAnim_);
}
