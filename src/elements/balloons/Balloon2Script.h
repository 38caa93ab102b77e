#pragma once

#include <vector>

#include "elements/balloons/BalloonScript.h"

class BombScript;
class HingeJoint;

// A balloon that spikes burst. A special one has a string whose end sticks to what it touches.
class Balloon2Script : public BalloonScript {
 public:
  void Place(const Placement& placement) override;

  bool burst() const;
  Body* connectedBody() const { return connected_.get(); }  // null when free, or tied to the world

  void ExplodeNow();
  void CheckAndSetupHingeJoints(bool stickySound);

  // Cuts the string for good.
  void RemoveConnected();

  void BombDidExplode(const Blast& blast) override;
  void Replay(const SolutionPlayback& event) override;

 private:
  void OnCollisionEnter(const Collision& hit) override;
  void Weigh(float radius) override;
  void Sway(float strength) override;
  float Lean() const override;

  void AddString();
  Routine DelayedCheck();
  void Tie(Body* holder);
  Routine Sticky_CR();
  void TouchBomb(const BombScript& bomb, float impact);
  void ThrowShreds();

  Handle<SceneObject> string_;
  Handle<MeshRenderer> anchor_;
  std::vector<Handle<HingeJoint>> hinges_;  // to the world, to a body, or both
  Handle<Body> connected_;

  Handle<const SceneObject> lastBombContact_;
  double lastBombContactTime_ = 0.0;
  Handle<const SceneObject> bombJustExploded_;
};

// For whatever bursts or goes away: lets the balloons that are tied to this body float off.
void ReleaseBalloons(const Body& holder);
