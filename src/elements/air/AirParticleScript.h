#pragma once

#include "elements/Element.h"

class Body;
class TrailRenderer;

// A speck of a turbine's stream. It follows tunnels, keeps to its lane, and is spent on the first
// thing that it hits.
class AirParticleScript : public Element {
 public:
  // `lane` is its place across the stream, from -1 to 1.
  void Setup(Vec2 velocity, float lane);

  void Pause() override;
  void Resume() override;

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnCollisionEnter(const Collision& hit) override;

  void HoldForHint(bool hold);
  std::optional<Vec2> Steer(Vec2 heading, float speed) const;  // nothing: it ends on the sand
  void KeepToLane(Vec2 heading, float speed);

  Handle<Body> body_;
  Handle<TrailRenderer> trail_;
  float lane_ = 0.0f;
  float damp_ = 0.0f;       // how strongly it turns along a surface
  float lookAhead_ = 0.0f;  // seconds
  float elapsedTime_ = 0.0f;
  bool firstStep_ = true;
  std::optional<double> heldSince_;
};
