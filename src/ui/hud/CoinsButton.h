#pragma once

#include "engine/widgets/Widget.h"
#include "util/Event.h"

class Text;

// The player's coins, counting up or down whenever they change.
class CoinsButton : public Widget {
 public:
  static constexpr Vec2 kSize{104.0f, 34.0f};

  static CoinsButton& Add(SceneObject& parent, const Place& place);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { changes_.reset(); }

  void Click();
  void ShowCoins(int coins);
  Routine Count_CR();

  Handle<Text> label_;
  int coins_ = 0;  // as shown
  Subscription changes_;
};
