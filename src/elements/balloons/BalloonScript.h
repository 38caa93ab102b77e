#pragma once

#include "elements/ObstacleScript.h"

class AudioSource;
class MeshRenderer;
class Squish;
struct Material;

// A balloon of version 1, and what the later ones have of it: it rises, sways, rights itself and
// squeaks when it is bumped. Nothing bursts it.
class BalloonScript : public ObstacleScript {
 public:
  void Place(const Placement& placement) override;

  Color color() const;

 protected:
  void OnCreate() override;
  void OnCollisionEnter(const Collision& hit) override;

  // Sets the body's mass and drag.
  virtual void Weigh(float radius);
  // Pushes it sideways, by its radius times one more than its speed, times the phase's sine.
  virtual void Sway(float strength);
  // How hard it has to turn back, -1..1, counter-clockwise.
  virtual float Lean() const;

  Material Rubber() const;
  SceneObject& picture() const { return *rotateObject_; }

 private:
  void OnFirstFrame() override;
  void OnStep() override;
  void OnLateFrame() override;

  Handle<SceneObject> rotateObject_;  // stays upright, and so does the squish
  Handle<Squish> squish_;
  Handle<MeshRenderer> renderer_;
  Handle<AudioSource> bump_;
  float radius_ = 0.0f;
  float time_ = 0.0f;  // the phase of the sway, seconds
};
