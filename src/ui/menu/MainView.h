#pragma once

#include <array>

#include "ui/ViewScript.h"

class PushButton;

// The main menu, which rides on the bodies of a playable level.
class MainView : public ViewScript, public Singleton<MainView> {
 public:
  // Also the indices of their heavy buttons among the level's obstacles.
  enum ButtonIndex { kPlay, kStages, kDailyReward, kSettings, kInsane, kEditor, kSkins, kButtons };

  void Show() override;
  void ShowLevelEditorButtonForWizards();

  static void LevelEditorButtonTapped();
  static void DailyRewardbuttonTapped();

  // Both start inactive; the daily reward's view switches them.
  Handle<SceneObject> dailyRewardButton;
  Handle<SceneObject> dailyRewardBadge;

 private:
  void Build(SceneObject& container) override;

  std::array<PushButton*, kButtons> buttons_{};
};
