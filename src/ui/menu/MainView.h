#pragma once

#include <array>
#include <bitset>

#include "ui/ViewScript.h"

class EnabledButton;
class PushButton;
class StarParty;

// The main menu, which rides on the bodies of a playable level.
class MainView : public ViewScript, public Singleton<MainView> {
 public:
  // Also the indices of their heavy buttons among the level's obstacles.
  enum ButtonIndex { kPlay, kStages, kDailyReward, kSettings, kInsane, kEditor, kSkins, kButtons };
  enum Logo { kLogoPo, kLogoBrix, kLogoChina, kLogos };

  void Show() override;
  void ShowLevelEditorButtonForWizards();

  // For building the bodies. Any index will do.
  bool ShowsButton(int index) const;
  Color GetButtonColor(int index) const;
  Vec2 GetButtonPos(int index) const;  // pixels: the screen's corner that is meant for it

  // Each puts a picture on its body's face. The size is the body's, before its scale.
  void UpdateButton(const SceneObject& body, int index, Vec2 size);
  void UpdateLogo(const SceneObject& body, Logo logo);

  static void LevelEditorButtonTapped();
  static void DailyRewardbuttonTapped();

  // Both start inactive; the daily reward's view switches them.
  Handle<SceneObject> dailyRewardButton;
  Handle<SceneObject> dailyRewardBadge;

 private:
  // What the level has to be built for.
  struct Layout {
    bool operator==(const Layout&) const = default;

    glm::ivec2 screenSize;
    std::bitset<kButtons> shown;
  };

  void Build(SceneObject& container) override;
  void OnFrame() override;

  Layout CurrentLayout() const;
  void SendPicturesHome();
  void Follow(UiRect& picture, const SceneObject& body) const;
  void RefreshInsaneButton();
  void ShowInsanePopup();

  std::array<Handle<PushButton>, kButtons> buttons_;
  std::array<Handle<UiRect>, kLogos> logos_;
  Handle<EnabledButton> insaneButton_;
  Handle<SceneObject> insaneBadge_;
  Handle<StarParty> insaneParty_;
  Layout layout_;
};
