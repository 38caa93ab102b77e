#pragma once

#include "elements/Element.h"
#include "records/Enums.h"

class BallScript;
class MeshRenderer;
class SpriteRenderer;
class Squish;

// A bead that gives its power to the first ball that touches it.
class PowerUpScript : public Element {
 public:
  void Setup(PowerType power, int totalSteps);
  void PowerUpNow(BallScript& ball);

  void Replay(const SolutionPlayback& event) override;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnCollisionEnter(const Collision& hit) override;

  PowerType power_ = PowerType::Bomb;
  int totalSteps_ = 0;

  Handle<SceneObject> rotateObject_;  // faces the last contact, and so aims the squish
  Handle<Squish> squish_;
  Handle<MeshRenderer> renderer_;
  Handle<SpriteRenderer> letter_;
  float ballAngle_ = 0.0f;
};

void BuildPowerUp(SceneObject& pickup);
