#pragma once

#include "elements/ObstacleScript.h"

// A loose ball like the player's, with no cup to go to. It bursts on spikes.
class PinkBallScript : public ObstacleScript {
 public:
  PinkBallScript() : ObstacleScript({.sounds = true}) {}

  void ExplodeNow();

  void Place(const Placement& placement) override;
  void Replay(const SolutionPlayback& event) override;

 private:
  void OnCollisionEnter(const Collision& hit) override;
};

void BuildPinkBall(SceneObject& ball);
