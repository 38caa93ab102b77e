/*
 * Creates a joint in Box2D and replaces it when either anchor has shifted in its body's space.
 * Refresh finds both anchors and, on first taking hold, records in hold_ where the connected
 * anchor lies and the angle between the bodies. Destroy leaves that record alone, so a rebuilt
 * joint returns to the same pose, while Drop clears it and the next Refresh measures afresh.
 */
#include "engine/physics/box2d/JointLink.h"

#include <utility>

#include "engine/physics/box2d/BodyLink.h"
#include "engine/physics/box2d/Convert.h"
#include "engine/physics/box2d/Placement.h"
#include "engine/physics/box2d/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kSameAnchor = 1e-3f;  // units
constexpr float kWidestLimit = 1e5f;  // degrees

constexpr Placement kUnscaled{.x = {1.0f, 0.0f}, .y = {0.0f, 1.0f}};

// What is not a number becomes 0, and infinite limits are cut to kWidestLimit.
float LimitInRadians(float degrees) {
  return Radians(Limited(degrees, -kWidestLimit, kWidestLimit, 0.0f));
}

}  // namespace

JointLink::JointLink(Joint& owner)
    : Link(Simulation::Of(owner), Simulation::Of(owner).staleJoints), owner_(owner) {}

Vec2 JointLink::pointOn(const b2Body& body) const {
  // Create puts the joint's own body at B. This needs a live joint_.
  return &body == joint_->GetBodyB() ? ownPoint_ : connectedPoint_;
}

void JointLink::Drop() {
  Destroy();
  hold_.reset();
}

void JointLink::Refresh() {
  const Body* body = owner_.object().GetInParents<Body>();
  const Body* other = owner_.connectedBody();
  if (!owner_.running() || !body || body == other || (!other && !owner_.toWorld_)) return Drop();

  b2Body& own = BodyLink::Of(*body).box2d();
  b2Body& connected = other ? BodyLink::Of(*other).box2d() : simulation().ground;
  const Placement otherSpace = other ? Placement::Of(other->object(), other->object()) : kUnscaled;
  const Vec2 ownPoint = Placement::Of(owner_.object(), body->object()).ToBody(owner_.anchor_);
  // An anchor out of reach leaves any existing joint as it was.
  if (!IsInReach(ownPoint)) return;

  if (!hold_ || hold_->body != &own) {
    Drop();
    // An inactive body has not heard where its object was put.
    MoveTo(own, body->object());
    if (other) MoveTo(connected, other->object());
    // The anchor is stored without the other object's scale: 4 units along a body scaled by 2 is
    // kept as 2, and comes out as 6 once the scale is 3.
    const Vec2 here = FromBox2d(connected.GetLocalPoint(own.GetWorldPoint(ToBox2d(ownPoint))));
    hold_ = {&own, owner_.connectedAnchor_.value_or(otherSpace.FromBody(here)),
             own.GetAngle() - connected.GetAngle()};
  }
  const Vec2 connectedPoint = otherSpace.ToBody(hold_->connectedAnchor);
  if (!IsInReach(connectedPoint)) return;
  // Compares with the anchors the joint was built with, so small shifts add up until they reach
  // kSameAnchor.
  if (joint_ && glm::distance(ownPoint, ownPoint_) < kSameAnchor &&
      glm::distance(connectedPoint, connectedPoint_) < kSameAnchor) {
    return;
  }
  ownPoint_ = ownPoint;
  connectedPoint_ = connectedPoint;
  Destroy();
  Create(connected, own);
  BodyLink::Of(*body).MassChanged();
  if (other) BodyLink::Of(*other).MassChanged();
}

void JointLink::Create(b2Body& connected, b2Body& own) {
  const auto create = [&](auto def) {
    def.bodyA = &connected;
    def.bodyB = &own;
    def.localAnchorA = ToBox2d(connectedPoint_);
    def.localAnchorB = ToBox2d(ownPoint_);
    def.referenceAngle = hold_->angle;
    def.collideConnected = owner_.collideConnected_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint_ = simulation().world.CreateJoint(&def);
  };
  if (owner_.kind_ == Joint::Kind::Fixed) return create(b2WeldJointDef());

  b2RevoluteJointDef hinge;
  if (const auto& limits = owner_.limits_) {
    hinge.enableLimit = true;
    hinge.lowerAngle = LimitInRadians(limits->min);
    // An upper limit below the lower is raised to it: 30 and 10 become 30 and 30.
    hinge.upperAngle = std::max(hinge.lowerAngle, LimitInRadians(limits->max));
  }
  create(hinge);
}

void JointLink::Destroy() {
  if (!joint_) return;
  // Read before the joint is destroyed, for the refiltering below: a joint that kept its two
  // bodies from colliding no longer does.
  b2Body& own = *joint_->GetBodyB();
  simulation().world.DestroyJoint(std::exchange(joint_, nullptr));
  if (!owner_.collideConnected_) Refilter(own);
}
