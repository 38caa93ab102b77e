#pragma once

#include "engine/widgets/Widget.h"

class Animator;
class EnabledButton;
class Graphic;
class StarParty;
class Text;

// The level-complete screen of a daily puzzle: pays its coins, more of them after a video.
class DailyPanel : public Widget {
 public:
  void Prepare(int level_id);

  // Its screen has come up. Returns the button that this player's confetti starts from, if any.
  UiRect* Enter();

 private:
  void OnCreate() override;
  void OnDisable() override;

  void OfferNothing();
  void OfferByDifficulty(int level_id);
  void Offer(int reward, std::string_view title);
  void ShowReward();

  void ClaimButtonTapped();
  void RewardButtonTapped();
  void RewardedVideoToUnlockStageCompleted(bool success);
  Routine Count_CR(int amount);
  void Credit();

  Handle<SceneObject> dailyTitle_;
  Handle<SceneObject> rewardView_;
  Handle<SceneObject> coinsView_;
  Handle<SceneObject> coinsButton_;
  Handle<Text> rewardTitle_;
  Handle<Text> coinsLabel_;
  Handle<Text> multiplierLabel_;
  Handle<Graphic> rewardBG_;
  Handle<EnabledButton> rewardButton_;
  Handle<EnabledButton> claimButton_;
  Handle<Animator> rewardButtonAnim_;
  Handle<Animator> claimButtonAnim_;
  Handle<Animator> multiplierAnim_;
  Handle<StarParty> rewardParty_;

  int reward_ = 0;
  int multiplier_ = 1;  // what the video is worth
  int owed_ = 0;        // taken, and not in the wallet yet
};
