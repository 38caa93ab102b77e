#pragma once

#include "ui/ViewScript.h"

class Texture;

enum class TutHand { off, hand, pickaxe, shovel };

constexpr std::string_view NameOf(TutHand tool) {
  constexpr std::string_view kNames[] = {"off", "hand", "pickaxe", "shovel"};
  return kNames[static_cast<int>(tool)];
}

// Overrides of the game's look and behaviour, for screenshots, videos and tests.
class AdminSettingsView : public ViewScript, public Singleton<AdminSettingsView> {
 public:
  int skinIndex() const { return skinIndex_; }  // forces that skin when above 0
  std::shared_ptr<Texture> GetSandTexture() const { return nullptr; }

  bool overrideOn = false;  // of the colours and the sand texture
  bool solutionsOn = false;
  bool gravelOn = true;
  bool UIOn = true;
  bool camTiltOn = false;
  TutHand tutHand = TutHand::off;
  Color topColor = kWhite;
  Color bottomColor = kWhite;
  Color frameColor = kWhite;
  Color sandColor = kWhite;
  Color ballColor = kWhite;

 private:
  int skinIndex_ = 0;
};
