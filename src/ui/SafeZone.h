#pragma once

#include "engine/widgets/Widget.h"

struct SafeZoneDef {
  float topMargin = 29.0f;
  float bottomMargin = 0.0f;
};

// A full-screen panel that keeps clear of the ends of very tall screens:
// AddWidget<SafeZone>(container, "SafeZone", Place::Fill())
class SafeZone : public Widget {
 public:
  using Def = SafeZoneDef;

  explicit SafeZone(const Def& def = {}) : def_(def) {}

  // A bar along the top that stays near the middle of a wide screen. A zone has one at most.
  SceneObject& AddTopPanel(float height);

  void UpdatePanel();

 private:
  void OnEnable() override { UpdatePanel(); }
  void OnResized() override { UpdatePanel(); }

  Def def_;
  float aspect_ = 0.0f;  // last applied
  Handle<UiRect> topPanel_;
};
