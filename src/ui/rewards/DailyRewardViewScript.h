#pragma once

#include "ui/ViewScript.h"

class Text;

// A free hint for coming back, for the cohorts that get one. It also drives the main menu's button.
class DailyRewardViewScript : public ViewScript, public Singleton<DailyRewardViewScript> {
 public:
  void Show() override;
  void DidConsumeHint();

 private:
  void Build(SceneObject& container) override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OKButtonTapped();
  void Schedule(int rewardTime);
  void Refresh();
  int Now() const;

  Handle<Text> textLine1_;
  Handle<Text> textLine2_;
  Handle<Text> textTimer_;
  Handle<SceneObject> okButton_;

  // Seconds; moments count from 2020-01-01 00:00 on the device's own clock.
  int rewardIntervalIfNotUsed_ = 0;  // stays 0 for a player who gets no rewards
  int nextRewardTime_ = 0;
  int timeLeft_ = 0;
};
