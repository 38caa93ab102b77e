/*
 * Declares the game-over view, whose Build must have filled the handles to its buttons and
 * animators before Show or ShowSolutions is called, since both use them unchecked.
 */
#pragma once

#include "ui/ViewScript.h"

class Animator;
class HintButton;
class PushButton;

// Offers another try once a ball is destroyed.
class GameOverView : public ViewScript, public Singleton<GameOverView> {
 public:
  void Show() override;
  void Hide() override;
  void ShowSolutions(int solutions, bool unlocked);

 private:
  void Build(SceneObject& container) override;
  Routine Show_CR();

  Handle<HintButton> solutionButton_;
  Handle<PushButton> skipButton_;
  Handle<Animator> titleAnim_;
  Handle<Animator> retryButtonAnim_;
  Handle<Animator> solutionButtonAnim_;
  Handle<Animator> skipButtonAnim_;
};
