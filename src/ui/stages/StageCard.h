#pragma once

#include <string_view>

#include "engine/widgets/Widget.h"

class Button;
class Image;
class LayoutGroup;
class ProgressBar;
class PushButton;
class StarParty;
class Text;
struct Theme;

// What a stage's card is made of. StageScript decides what it shows.
struct StageCard {
  static constexpr Vec2 kSize{292.0f, 506.0f};

  StageCard(SceneObject& card, const Theme& theme, std::string_view title);

  // Sizes the grid so that this many cells fit on the sand.
  void MakeRoomFor(int cells) const;

  Text* stageTitle = nullptr;
  Image* illustration = nullptr;
  Button* bestButton = nullptr;
  Image* lockImage = nullptr;
  Text* stageBody = nullptr;  // in place of the illustration
  SceneObject* comingSoon = nullptr;
  Text* comingSoonLabel = nullptr;

  LayoutGroup* levelGrid = nullptr;
  Text* unLockLabel = nullptr;
  PushButton* unlockButton = nullptr;
  PushButton* updateButton = nullptr;
  PushButton* nextLevelButton = nullptr;

  Image* progressIcon = nullptr;
  ProgressBar* progress = nullptr;
  Text* levelLimitLabel = nullptr;
  StarParty* party = nullptr;

 private:
  void AddWindow(SceneObject& card, const Theme& theme);
  void AddSand(SceneObject& card, const Theme& theme);
  void AddFooter(SceneObject& card);
};
