/*
 * Times a power in steps and finishes it in one of two ways. Once started, it is removed as soon
 * as its ball is in a basket or hidden, even while the level stands still. Otherwise live steps
 * are counted until the total is reached, and the power ends.
 */
#include "elements/powers/PowerScript.h"

#include "core/GameManager.h"
#include "elements/ball/BallScript.h"

namespace {

// A hint's frames move a paused level, and count as play.
bool LevelStandsStill() {
  return Game().isShowingSolution || (Game().physicsPaused && !Game().isPlayingSolution);
}

}  // namespace

void PowerScript::StartPower(BallScript& ball, int totalSteps) {
  ball_ = ball;
  totalSteps_ = totalSteps;
  powerOn_ = true;
  BeginPower();
}

void PowerScript::OnStep() {
  if (!powerOn_) return;
  if (ball_->inBasket() || ball_->object().layer() == LayerNumber::Hidden) {
    // The flag is cleared before the hook is called, so later steps return early and neither
    // ending runs twice.
    powerOn_ = false;
    RemovePower();
  } else if (!LevelStandsStill() && ++step_ >= totalSteps_) {
    powerOn_ = false;
    EndPower();
  }
}

float PowerScript::shareLeft() const {
  if (step_ >= totalSteps_) return 0.0f;
  return 1.0f - static_cast<float>(step_) / static_cast<float>(totalSteps_);
}

Routine PowerScript::OverSteps(float duration, std::function<void(float)> apply) {
  for (float elapsed = 0.0f; elapsed < duration;) {
    co_await NextStep();
    if (LevelStandsStill()) continue;
    // The last step is cut short to land on the duration: 0.05 in steps of 0.02 gives 0.02, 0.04
    // and 0.05. A duration of zero makes no call.
    elapsed = std::min(elapsed + time().stepLength, duration);
    apply(elapsed);
  }
}
