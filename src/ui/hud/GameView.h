#pragma once

#include <string>

#include "ui/ViewScript.h"

class HintButton;
class LevelPlateScript;
class SkipButton;
class Text;

// The buttons and labels over a level that is being played.
class GameView : public ViewScript, public Singleton<GameView> {
 public:
  void Show() override;
  void Hide() override;

  void LevelTouched();  // clears the view: the level plate goes, the skip button shrinks
  void ShowLevelPlate(const std::string& levelText, int difficulty);
  void ShowSolutionButton(bool shown);
  void ShowSolutions(int solutions, bool unlocked);

  // Whether the video would gain the player anything on this level.
  static bool IsSkipButtonAvailable();
  void RefreshSkipButton();  // after a restart
  void HideSkipButton();
  void SkipButtonTapped();

  void UpdateHintDebugText();
  void SolutionDownloadStarted(int levelID);
  void SolutionDownloadFailed(int levelID, bool critical, bool noInternet);

 private:
  void Build(SceneObject& container) override;

  void SetupSkipButtonAtLevelStart();
  void ShowSkipButton();
  void RewardedVideoToSkipCompleted(bool success);
  void MarkDownload(int levelID, std::string_view mark);

  Handle<HintButton> solutionButton_;
  Handle<SkipButton> skipButton_;
  Handle<LevelPlateScript> levelPlate_;
  Handle<Text> hintDebugText_;
  bool isShowingRV_ = false;
};
