#pragma once

#include <string>

#include "engine/widgets/Widget.h"

class EnabledButton;
class Graphic;
class Text;

struct HintButtonDef {
  std::string label;  // empty for the icon alone
};

// Asks for the level's hint. Its badge counts the hints in hand, or tells that this one is
// unlocked.
class HintButton : public Widget {
 public:
  using Def = HintButtonDef;

  explicit HintButton(Def def = {}) : def_(std::move(def)) {}

  void ShowSolutions(int solutions, bool unlocked);

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  Def def_;
  Handle<EnabledButton> button_;
  Handle<Graphic> badge_;
  Handle<Text> solutionsLabel_;
  Handle<SceneObject> solutionsIcon_;
  bool affordable_ = false;
};
