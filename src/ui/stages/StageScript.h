#pragma once

#include <optional>
#include <vector>

#include "data/Rows.h"
#include "ui/stages/StageCard.h"

class LevelCellScript;

// A stage's card in the carousel. It decides which levels are open, and says why none is.
class StageScript : public Widget {
 public:
  // `slot` is the stage's place in its track, which fixes the score that opens it.
  StageScript(Rows::Stage stage, int slot);

  // The card is centred: an open stage shows its cells, any other its offer.
  void Show();
  void ShowNow();

  void Hide();
  void HideNow();
  void HideWhenLeaving();

  // Brings all but the cells up to date.
  void Refresh();

  // The two ends of the unlock animation.
  void ShowLocked();
  void Unlock();

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool IsStageUnlocked() const;
  int Score() const;
  bool ReachedScore() const { return Score() >= stage_.required_score_to_unlock; }
  bool Present();
  void SetupCellsForStage();
  void SetLockedLook(bool locked);
  void UpdateNotice();
  void UpdateProgress();
  void CountDown();

  void ShowUnlock();
  Routine ShowUnlock_CR();
  Routine HideUnlock_CR();
  void UnlockButtonTapped();
  void BestLevelTapped();

  Rows::Stage stage_;
  int slot_;
  std::optional<StageCard> card_;
  std::vector<Handle<LevelCellScript>> cells_;
  Handle<LevelCellScript> bestLevelButton_;  // the last open cell

  int timeLeft_ = 0;  // seconds until the release
  bool requireUpdate_ = false;
  bool justReleased_ = false;  // while the player was watching, which opens the first level
  bool waiting_ = false;       // centred, but not open yet
  int counter_ = 0;            // frames
};
