#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/ViewScript.h"

class PushButton;
class Texture;

enum class TutHand { off, hand, pickaxe, shovel };

constexpr std::string_view NameOf(TutHand tool) {
  constexpr std::string_view kNames[] = {"off", "hand", "pickaxe", "shovel"};
  return kNames[static_cast<int>(tool)];
}

// Overrides of the game's look and behaviour, for screenshots, videos and tests. Nothing is stored.
// The colours, the sand and the skin show from the next level that is built.
class AdminSettingsView : public ViewScript, public Singleton<AdminSettingsView> {
 public:
  void Show() override;

  int skinIndex() const { return skinIndex_; }  // forces that skin when above 0
  std::shared_ptr<Texture> GetSandTexture() const;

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
  void Build(SceneObject& container) override;
  void OnFirstFrame() override;

  void HandButtonTapped();
  void StepSand(int step);
  void StepBall(int step);
  Color GetBallColor() const;
  std::string SandPicture() const;

  PushButton& AddAction(SceneObject& parent, std::string_view name, Vec2 size,
                        std::function<void()> action);
  void AddSwitch(SceneObject& grid, std::string_view name, bool& setting);
  // Returns what lies between the two arrows.
  SceneObject& AddStepper(SceneObject& panel, const std::string& name,
                          const std::function<void(int)>& step,
                          const std::function<void()>& onTap = {});
  void AddColorField(SceneObject& grid, const std::string& name, Color& color);
  std::function<void()> ThenRefresh(std::function<void()> action) const;
  void Refresh() const;

  int sandIndex_ = 0;  // in the theme pack
  int skinIndex_ = 0;
  std::vector<std::function<void()>> refreshers_;  // each makes one control show its setting
};
