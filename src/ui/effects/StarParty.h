#pragma once

#include <string>

#include "engine/widgets/Image.h"

struct StarPartyDef {
  int amount = 20;
  float maxSpeed = 1.0f;
  bool onlyUp = false;
  bool playOnEnable = false;
  std::string sound = "StarBurst";  // empty for none
};

// A burst of stars. On an object of a screen they start on the outline of its rectangle and fly
// over that screen; on an object of the level they start where it is seen and fly over the level.
// button.object().Add<StarParty>().Show()
class StarParty : public Component {
 public:
  explicit StarParty(StarPartyDef def = {}) : def_(std::move(def)) {}

  void Show();
  void Show(float size);  // larger ones throw their stars further

 private:
  void OnEnable() override;

  Rect Outline() const;
  SceneObject& Stage() const;

  StarPartyDef def_;
  float size_ = 1.0f;
};

// One star of a burst, with a streak behind it. It destroys its object when it has shrunk away.
class StarParticle : public Image {
 public:
  explicit StarParticle(bool onlyUp);

  // The outline is in pixels, and `scale` is pixels per unit.
  void Init(const Rect& outline, int index, int amount, float scale, float maxSpeed);

  void Paint(Painter& painter) const override;

 private:
  void OnFrame() override;
  Routine Count_CR(float duration);

  const bool onlyUp_;
  Vec2 pos_;   // pixels
  Vec2 move_;  // units a second
  float scale_ = 1.0f;
};
