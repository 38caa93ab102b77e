#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Body.h"
#include "engine/scene/Component.h"
#include "util/Math.h"

class JointLink;

// Degrees that a body may turn, counter-clockwise, from where it stood when the hinge took hold.
struct AngleLimits {
  float min = 0.0f;
  float max = 0.0f;
};

// Ties the nearest Body on or above its object to another body, or to the world. It takes hold at
// the next step, with the bodies as they stand by then, and again after each setter. It holds
// nothing while it is disabled or either body is not simulated or destroyed. Remove() cuts it.
class Joint : public Component {
 public:
  ~Joint() override;

  Body* connectedBody() const { return connected_.get(); }

  // In this object's own, scaled space.
  Vec2 anchor() const { return anchor_; }
  Joint& SetAnchor(Vec2 anchor);

 protected:
  enum class Kind { Hinge, Fixed };

  Joint(Kind kind, Body* connected, bool collideConnected);

  Joint& Rejoin();

  Vec2 anchor_;
  std::optional<Vec2> connectedAnchor_;
  std::optional<AngleLimits> limits_;

 private:
  friend class JointLink;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnObjectChanged(ObjectChange change) override;

  const Kind kind_;
  const bool collideConnected_;
  Handle<Body> connected_;
  bool toWorld_;
  std::unique_ptr<JointLink> link_;
};

struct HingeDef {
  Vec2 anchor;
  Body* connected = nullptr;
  std::optional<Vec2> connectedAnchor;
  std::optional<AngleLimits> limits;
  bool collideConnected = false;
};

// Lets the bodies turn about the anchor.
class HingeJoint : public Joint {
 public:
  explicit HingeJoint(const HingeDef& def = {});
};

struct FixedDef {
  Vec2 anchor;
  Body* connected = nullptr;
  bool collideConnected = false;
};

// Makes the bodies move as one. It gives a little where a light body has to steer a heavy one.
class FixedJoint : public Joint {
 public:
  explicit FixedJoint(const FixedDef& def = {});
};
