#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

class CanvasGroup;
class Image;
class Text;

// Names the level and its difficulty for a moment.
class LevelPlateScript : public Widget {
 public:
  void Show(std::string_view levelText, int difficulty);
  void Hide(float duration);

 private:
  void OnCreate() override;
  void OnDisable() override;

  Routine ShowPlate_CR();
  Routine Fade(float from, float to, float duration);

  Handle<CanvasGroup> canvasGroup_;
  Handle<Text> levelLabel_;
  Handle<Text> difficultyLabel_;
  Handle<Image> difficultyImage_;
  bool isShowing_ = false;
};

// Localized. Empty unless the difficulty is 1 to 4.
std::string NameOfDifficulty(int difficulty);
