#pragma once

#include "ui/ViewScript.h"

class Animator;
class Confetti;
class DailyPanel;
class LevelRatingRequest;
class PushButton;
class Text;

// Celebrates a solved level and leads on.
class LevelCompleteView : public ViewScript, public Singleton<LevelCompleteView> {
 public:
  // Both come up after a moment, in which the player sees the last ball settle.
  using ViewScript::Show;
  void Show(int level_id);
  void ShowDaily(int level_id);
  void Hide() override;

  // It is up, and offers the next level.
  bool CanContinue() const;

  bool crossPromoEnabled = true;

 private:
  void Build(SceneObject& container) override;
  void BuildStandardView(SceneObject& container);

  void Begin(bool daily);
  bool LeadOn(int level_id);
  Routine DelayedShow();

  Handle<SceneObject> standardView_;  // a column
  Handle<DailyPanel> dailyView_;
  Handle<Text> levelName_;
  Handle<LevelRatingRequest> ratingRequest_;
  Handle<PushButton> continueButton_;
  Handle<Animator> starAnim_;
  Handle<Confetti> levelParty_;
};
