/*
 * Keeps a body's settings and carries them to its Box2D counterpart through a BodyLink. Numbers
 * from callers are limited or turned away before they reach Box2D. The link is made in OnCreate(),
 * so the setters, queries and pushes must wait until then.
 */
#include "engine/physics/Body.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/box2d/BodyLink.h"
#include "engine/physics/box2d/ColliderLink.h"
#include "engine/physics/box2d/Convert.h"
#include "engine/physics/box2d/JointLink.h"

namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kMost = 1e6f;  // of any quantity: far beyond the game, and still safe to multiply

float Tamed(float value, float ifNoNumber = 0.0f) {
  return Limited(value, -kMost, kMost, ifNoNumber);
}

b2Vec2 Tamed(Vec2 v) { return {Tamed(v.x), Tamed(v.y)}; }

float TamedMass(float mass, float ifNoNumber) {
  return Limited(mass, kLeastMass, kMost, ifNoNumber);
}

float TamedDrag(float drag, float ifNoNumber) { return Limited(drag, 0.0f, kMost, ifNoNumber); }

// Nothing is no reason to wake up.
bool IsPush(Vec2 push) { return IsFinite(push) && push != Vec2(); }

}  // namespace

Body::Body(const BodyDef& def) : def_(def) {
  // The constructor falls back on the default settings where a number is unusable, while the
  // setters further down fall back on the present value.
  const BodyDef usual;
  def_.mass = TamedMass(def.mass, usual.mass);
  def_.gravityScale = Tamed(def.gravityScale, usual.gravityScale);
  def_.linearDrag = TamedDrag(def.linearDrag, usual.linearDrag);
  def_.angularDrag = TamedDrag(def.angularDrag, usual.angularDrag);
}

// Defined here, where BodyLink is a complete type.
Body::~Body() = default;

Body& Body::SetType(BodyType type) {
  def_.type = type;
  link_->ApplyType();
  return *this;
}

Body& Body::SetMass(float mass) {
  def_.mass = TamedMass(mass, def_.mass);
  link_->MassChanged();
  return *this;
}

Body& Body::SetGravityScale(float scale) {
  scale = Tamed(scale, def_.gravityScale);
  // A sleeping body is not moved by Box2D and would hang where it is under new gravity. It is
  // woken only if the value really changes, so setting the same one each step lets it sleep.
  if (std::exchange(def_.gravityScale, scale) != scale) Wake();
  link_->ApplySettings();
  return *this;
}

Body& Body::SetLinearDrag(float drag) {
  def_.linearDrag = TamedDrag(drag, def_.linearDrag);
  link_->ApplySettings();
  return *this;
}

Body& Body::SetAngularDrag(float drag) {
  def_.angularDrag = TamedDrag(drag, def_.angularDrag);
  link_->ApplySettings();
  return *this;
}

Body& Body::SetFixedRotation(bool fixed) {
  def_.fixedRotation = fixed;
  link_->ApplySettings();
  return *this;
}

Body& Body::SetContinuous(bool continuous) {
  def_.continuous = continuous;
  link_->ApplySettings();
  return *this;
}

Body& Body::SetSimulated(bool simulated) {
  def_.simulated = simulated;
  link_->Enqueue();
  return *this;
}

Vec2 Body::velocity() const { return FromBox2d(link_->box2d().GetLinearVelocity()); }

float Body::angularVelocity() const { return Degrees(link_->box2d().GetAngularVelocity()); }

Body& Body::SetVelocity(Vec2 velocity) {
  // A frozen body ignores this, and the motion saved for Thaw() stays as it was.
  if (!frozen() && IsFinite(velocity)) link_->box2d().SetLinearVelocity(Tamed(velocity));
  return *this;
}

Body& Body::SetAngularVelocity(float degreesPerSecond) {
  if (!frozen() && std::isfinite(degreesPerSecond)) {
    link_->box2d().SetAngularVelocity(Radians(Tamed(degreesPerSecond)));
  }
  return *this;
}

Vec2 Body::centerOfMass() const { return FromBox2d(link_->synced().GetWorldCenter()); }

float Body::inertia() const {
  const b2Body& body = link_->synced();
  // Box2D gives the inertia about the body's origin. Taking off mass times the squared distance to
  // the centre moves it to the centre of mass: 10 with mass 2 at distance 2 leaves 2. Rounding
  // could bring a tiny result below zero, hence the limit.
  return std::max(body.GetInertia() - body.GetMass() * body.GetLocalCenter().LengthSquared(), 0.0f);
}

void Body::AddForce(Vec2 force) {
  // The last argument wakes the body, which is why a zero push has to be dropped beforehand.
  if (IsPush(force)) link_->box2d().ApplyForceToCenter(Tamed(force), true);
}

void Body::AddForce(Vec2 force, Vec2 point) {
  if (!IsPush(force) || !IsInReach(point)) return;
  link_->synced().ApplyForce(Tamed(force), ToBox2d(point), true);
}

void Body::AddImpulse(Vec2 impulse) {
  // An impulse changes the velocity by the mass at this moment, so it goes through synced(). A
  // force on the centre is only added up until the next step.
  if (IsPush(impulse)) link_->synced().ApplyLinearImpulseToCenter(Tamed(impulse), true);
}

void Body::AddImpulse(Vec2 impulse, Vec2 point) {
  if (!IsPush(impulse) || !IsInReach(point)) return;
  link_->synced().ApplyLinearImpulse(Tamed(impulse), ToBox2d(point), true);
}

void Body::AddAngularImpulse(float impulse) {
  if (IsPush({impulse, 0.0f})) link_->synced().ApplyAngularImpulse(Tamed(impulse), true);
}

void Body::MoveAngle(float degrees) {
  if (!frozen() && std::isfinite(degrees)) link_->TurnTo(degrees);
}

bool Body::sleeping() const { return !link_->box2d().IsAwake(); }

void Body::Sleep() { link_->synced().SetAwake(false); }

void Body::Wake() { link_->box2d().SetAwake(true); }

void Body::Freeze() {
  // A second Freeze() would otherwise save the motion of a body already stopped, and Thaw() would
  // give back nothing.
  if (frozen()) return;
  // Read before Stop() takes it away.
  const Motion motion{velocity(), angularVelocity()};
  Stop();
  savedMotion_ = motion;
  link_->ApplyType();
}

void Body::Thaw() {
  // The frozen state has to end first, since the velocity setters ignore a frozen body. The type
  // is applied before the velocities because Box2D ignores a velocity given to a static body.
  const std::optional<Motion> motion = std::exchange(savedMotion_, std::nullopt);
  if (!motion) return;
  link_->ApplyType();
  SetVelocity(motion->velocity).SetAngularVelocity(motion->angularVelocity).Wake();
}

void Body::OnCreate() {
  link_ = std::make_unique<BodyLink>(*this);
  if (def_.interpolated && def_.type != BodyType::Static) object().SetInterpolated(true);
  // Colliders and joints on this object or below it may be older than the body, so they are told
  // of it now that the link exists.
  for (Collider* collider : object().GetAllInChildren<Collider>()) {
    ColliderLink::Of(*collider).BodyChanged();
  }
  for (Joint* joint : object().GetAllInChildren<Joint>()) JointLink::Of(*joint).Enqueue();
}

void Body::OnEnable() { link_->ObjectMoved(); }

void Body::OnDisable() { link_->Enqueue(); }

void Body::OnDestroy() { link_->Retire(); }

void Body::OnObjectChanged(ObjectChange change) {
  if (change == ObjectChange::Transform) link_->ObjectMoved();
}
