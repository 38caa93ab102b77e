#pragma once

#include <box2d/b2_body.h>

#include <optional>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/box2d/Link.h"

class ColliderLink;

// A Body's b2Body. It lasts as long as the component's memory, so a destroyed Body is safe to call.
class BodyLink final : public Link {
 public:
  explicit BodyLink(Body& owner);
  ~BodyLink() override;

  static BodyLink& Of(const Body& body) { return *body.link_; }

  Body& owner() const { return owner_; }
  b2Body& box2d() const { return body_; }
  b2Body& synced() const;  // with its pose and mass up to date
  bool inPlay() const { return owner_.running() && owner_.simulated(); }

  void ApplyType();
  void ApplySettings();
  void ObjectMoved();
  void MassChanged();
  void TurnTo(float degrees) { targetAngle_ = degrees; }

  void Adopt(ColliderLink& collider) { colliders_.push_back(&collider); }
  void Disown(ColliderLink& collider) { std::erase(colliders_, &collider); }

  // Lets go of the colliders and joints, for good.
  void Retire();

  // Runs a change during which Box2D shifts the centre of mass, and the velocity with it.
  void KeepingVelocity(auto change) {
    const b2Vec2 velocity = body_.GetLinearVelocity();
    change();
    body_.SetLinearVelocity(velocity);
  }

  void BeginStep(float seconds);
  void EndStep();
  void RestorePose();

 private:
  void Refresh() override;
  void SpreadMass();
  void WritePose();

  Body& owner_;
  b2Body& body_;
  std::vector<ColliderLink*> colliders_;
  std::optional<float> targetAngle_;
  b2Vec2 positionBeforeStep_{0.0f, 0.0f};
  float angleBeforeStep_ = 0.0f;
  bool moved_ = true;
  bool massIsStale_ = true;
  bool displaced_ = false;
};
