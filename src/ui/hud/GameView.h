#pragma once

#include "ui/ViewScript.h"

// The buttons and labels over a level that is being played.
class GameView : public ViewScript, public Singleton<GameView> {
 public:
  void RefreshSkipButton() {}
  void HideSkipButton() {}
  void LevelTouched() {}  // clears the view: the level plate goes, the skip button shrinks
  void ShowLevelPlate(const std::string& /*levelText*/, int /*difficulty*/) {}
  void ShowSolutionButton(bool /*shown*/) {}
  void ShowSolutions(int /*solutions*/, bool /*unlocked*/) {}

  void UpdateHintDebugText() {}
  void SolutionDownloadStarted(int /*levelID*/) {}
  void SolutionDownloadFailed(int /*levelID*/, bool /*critical*/, bool /*noInternet*/) {}
};
