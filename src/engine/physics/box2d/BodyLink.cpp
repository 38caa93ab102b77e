/*
 * Keeps a Box2D body in agreement with its Body component, in both directions. Changes from
 * outside set a flag and queue the link, and Refresh() later carries them out: first the move,
 * then switching on or off, then the mass. Around a step, BeginStep() notes the pose and EndStep()
 * writes it to the object if it has changed. Objects that get moved along while poses are written
 * are listed in the simulation, for RestorePose() to put back.
 */
#include "engine/physics/box2d/BodyLink.h"

#include <utility>

#include "engine/physics/box2d/ColliderLink.h"
#include "engine/physics/box2d/Convert.h"
#include "engine/physics/box2d/JointLink.h"
#include "engine/physics/box2d/Placement.h"
#include "engine/physics/box2d/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace {

// Inertia per unit of mass, in units².
constexpr float kShapelessSpread = 1.0f;
// Grows with the offset of the centre, as the subtraction loses precision there: 10 units off, the
// least is 1e-4 * 101 = 0.0101.
constexpr float kLeastSpread = 1e-4f;

// Times the square of the distance to a joint: the solver blows up on a speck held at arm's length.
constexpr float kLeastSpreadPerLever = 0.01f;

b2Body& MakeBody(b2World& world) {
  b2BodyDef def;
  // Stays out of play until Refresh() finds inPlay() true, by which time a pending move has been
  // made.
  def.enabled = false;
  return *world.CreateBody(&def);
}

// At density 1, with the centre still weighted by the mass.
b2MassData SumOfShapes(const b2Body& body, bool triggers) {
  b2MassData sum{0.0f, b2Vec2_zero, 0.0f};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor() != triggers) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1.0f);
    sum.mass += piece.mass;
    sum.center += piece.mass * piece.center;
    sum.I += piece.I;
  }
  return sum;
}

}  // namespace

BodyLink::BodyLink(Body& owner)
    : Link(Simulation::Of(owner), Simulation::Of(owner).staleBodies),
      owner_(owner),
      body_(MakeBody(simulation().world)) {
  simulation().bodies.push_back(this);
  ApplyType();
  ApplySettings();
}

BodyLink::~BodyLink() {
  std::erase(simulation().bodies, this);
  simulation().world.DestroyBody(&body_);
}

b2Body& BodyLink::synced() const {
  simulation().Sync();
  return body_;
}

void BodyLink::ApplyType() {
  const bool dynamic = owner_.type() == BodyType::Dynamic && !owner_.frozen();
  const b2BodyType moving = dynamic ? b2_dynamicBody : b2_kinematicBody;
  // Static is decided last, so a frozen static body stays static, while a frozen dynamic one turns
  // kinematic.
  const b2BodyType type = owner_.type() == BodyType::Static ? b2_staticBody : moving;
  targetAngle_.reset();
  if (type == body_.GetType()) return;
  body_.SetType(type);
  Disturb(body_);
  // SetType() makes Box2D work out the mass from the fixtures again, which would replace the
  // owner's. SetFixedRotation() below does the same.
  MassChanged();
}

void BodyLink::ApplySettings() {
  body_.SetGravityScale(owner_.gravityScale());
  body_.SetLinearDamping(owner_.linearDrag());
  body_.SetAngularDamping(owner_.angularDrag());
  body_.SetBullet(owner_.continuous());
  if (body_.IsFixedRotation() == owner_.fixedRotation()) return;
  body_.SetFixedRotation(owner_.fixedRotation());
  MassChanged();
}

void BodyLink::ObjectMoved() {
  // The object was carried along by another's pose, but the Box2D body has not moved and is still
  // right. It is listed once, however often this happens.
  if (simulation().writingPoses() && body_.IsEnabled()) {
    if (!std::exchange(displaced_, true)) simulation().displaced.push_back(this);
    return;
  }
  moved_ = true;
  Enqueue();
}

void BodyLink::MassChanged() {
  massIsStale_ = true;
  Enqueue();
}

// Both loops rely on each pass taking one entry off its list. The colliders are queued again so
// that they find a place without this body.
void BodyLink::Retire() {
  while (b2JointEdge* edge = body_.GetJointList()) LinkOf<JointLink>(edge->joint).Drop();
  while (!colliders_.empty()) {
    ColliderLink& collider = *colliders_.back();
    collider.Detach();
    collider.Enqueue();
  }
}

void BodyLink::BeginStep(float seconds) {
  positionBeforeStep_ = body_.GetPosition();
  angleBeforeStep_ = body_.GetAngle();
  if (!targetAngle_) return;
  // From 10 degrees to a target of 350 the difference is 340, which unwinds to -20. `seconds` must
  // not be 0.
  const double turn = double{*targetAngle_} * std::numbers::pi / 180 - angleBeforeStep_;
  body_.SetAngularVelocity(Unwound(turn) / seconds);
}

void BodyLink::EndStep() {
  // The speed served this one turn; left in place, it would carry the body past its target.
  if (std::exchange(targetAngle_, std::nullopt)) body_.SetAngularVelocity(0.0f);
  if (body_.GetPosition() != positionBeforeStep_ || body_.GetAngle() != angleBeforeStep_) {
    WritePose();
  }
}

void BodyLink::RestorePose() {
  if (displaced_) WritePose();
}

void BodyLink::Refresh() {
  if (std::exchange(moved_, false)) {
    MoveTo(body_, owner_.object());
    // Their anchors follow the scale.
    for (b2JointEdge* edge = body_.GetJointList(); edge; edge = edge->next) {
      LinkOf<JointLink>(edge->joint).Enqueue();
    }
  }
  if (body_.IsEnabled() != inPlay()) {
    Disturb(body_);
    body_.SetEnabled(inPlay());
    Disturb(body_);
    for (b2JointEdge* edge = body_.GetJointList(); edge; edge = edge->next) {
      // A sleeping neighbour would not notice that the joint has begun or ceased to hold.
      edge->other->SetAwake(true);
    }
  }
  if (std::exchange(massIsStale_, false)) SpreadMass();
}

void BodyLink::SpreadMass() {
  b2MassData shapes = SumOfShapes(body_, false);
  // Triggers give the mass its shape only where no solid collider has any area.
  if (shapes.mass == 0.0f) shapes = SumOfShapes(body_, true);
  const bool shaped = shapes.mass > 0.0f;
  const b2Vec2 center = shaped ? (1.0f / shapes.mass) * shapes.center : b2Vec2_zero;
  // The shapes' inertia is about the body's origin. A unit box centred 3 units away has 1/6 + 9
  // per unit of mass; taking off the offset, 9, leaves 1/6 about its own centre.
  const float offset = center.LengthSquared();
  // Box2D takes the offset off again, and asserts that something is left.
  float spread = std::max(shaped ? shapes.I / shapes.mass - offset : kShapelessSpread,
                          kLeastSpread * (1.0f + offset));
  for (b2JointEdge* edge = body_.GetJointList(); edge; edge = edge->next) {
    const Vec2 lever = LinkOf<JointLink>(edge->joint).pointOn(body_) - FromBox2d(center);
    // A joint 5 units from the centre asks for at least 0.01 * 25 = 0.25.
    spread = std::max(spread, kLeastSpreadPerLever * glm::dot(lever, lever));
  }
  const b2MassData mass{owner_.mass(), center, owner_.mass() * (spread + offset)};
  // SetMassData() alters the linear velocity of a turning body when its centre shifts, and does
  // nothing unless the body is dynamic.
  KeepingVelocity([&] { body_.SetMassData(&mass); });
  body_.SetAwake(true);
}

void BodyLink::WritePose() {
  // With a NaN or infinite pose the object stays where it last was.
  if (!body_.GetPosition().IsValid() || !b2IsValid(body_.GetAngle())) return;
  displaced_ = true;  // so that hearing of its own move does not list it
  owner_.object().SetPose(FromBox2d(body_.GetPosition()), Degrees(Unwound(body_.GetAngle())));
  displaced_ = false;
}
