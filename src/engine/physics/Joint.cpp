/*
 * Keeps what a joint was asked for and has its JointLink drop or queue the Box2D joint when that
 * changes.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/box2d/JointLink.h"
#include "engine/physics/box2d/Simulation.h"

// Whether it ties to the world is settled here, since a null connected_ later on can also mean
// that the other body is gone.
Joint::Joint(Kind kind, Body* connected, bool collideConnected)
    : kind_(kind),
      collideConnected_(collideConnected),
      connected_(connected),
      toWorld_(!connected) {}

Joint::~Joint() = default;

Joint& Joint::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  return Rejoin();
}

Joint& Joint::Rejoin() {
  // Dropped first, so that the joint is made anew instead of kept.
  link_->Drop();
  link_->Enqueue();
  return *this;
}

void Joint::OnCreate() { link_ = std::make_unique<JointLink>(*this); }

void Joint::OnEnable() { link_->Enqueue(); }

void Joint::OnDisable() { link_->Drop(); }

void Joint::OnObjectChanged(ObjectChange) {
  if (!link_->simulation().writingPoses()) link_->Enqueue();
}

HingeJoint::HingeJoint(const HingeDef& def)
    : Joint(Kind::Hinge, def.connected, def.collideConnected) {
  anchor_ = def.anchor;
  connectedAnchor_ = def.connectedAnchor;
  limits_ = def.limits;
}

FixedJoint::FixedJoint(const FixedDef& def)
    : Joint(Kind::Fixed, def.connected, def.collideConnected) {
  anchor_ = def.anchor;
}
