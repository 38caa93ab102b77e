#include "elements/water/WaterDropScript.h"

#include <algorithm>

#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawQueue.h"
#include "util/Log.h"
#include "util/TQLerp.h"
#include "util/TQMath.h"

namespace {

constexpr float kMass = 0.04f;  // makes water denser than a crate and far lighter than stone
// Drops of one size would lock into a crystal, and stand in heaps.
constexpr std::array kCoreRadii{0.4f, 0.48f, 0.56f};
constexpr float kReach = 1.2f;
constexpr float kViscosity = 0.05f;  // per second

// What one drop does to a thing that it touches: a force up, and one for each unit/s between them.
struct Wash {
  float lift;
  float drag;
};
constexpr Wash kOnBall{2.0f, 0.5f};
constexpr Wash kOnWood{0.5f, 0.05f};

// Wood that comes in faster than this passes between the drops instead of landing on them.
constexpr float kPlungeSpeed = 5.0f;
constexpr float kPlungeSpin = 30.0f;  // degrees/s
constexpr float kFloatingAngularDrag = 1.0f;

// Such wood displaces no drops, so this share of its weight is taken off it instead, in full once
// this many touch it.
constexpr float kDisplacedWeight = 0.6f;
constexpr float kDropsToImmerse = 16.0f;

constexpr Color kColor = Rgb(0x1492f5, 0.62f);
constexpr float kPictureDepth = -0.55f;  // before the blocks, so that what is under water looks it
constexpr float kPictureRadius = 0.52f;  // of the glow that melts into the others, at scale 1
constexpr float kRestingScale = 2.5f;
constexpr float kRunningScale = 2.0f;
constexpr float kRunningSpeed = 10.0f;
constexpr float kTailTaper = 0.7f;

// On a wooden body, from its plunge until it comes to rest.
class Floater : public Component {
  void OnCreate() override {
    body_ = object().Get<Body>();
    savedAngularDrag_ = body_->angularDrag();
    body_->SetAngularDrag(kFloatingAngularDrag);
    object().SetLayer(LayerNumber::Floater);
  }

  void OnTriggerStay(Collider& other) override { wetBy_ += other.tag() == Tag::Water; }

  void OnStep() override {
    const float immersed = std::min(std::exchange(wetBy_, 0) / kDropsToImmerse, 1.0f);
    body_->AddForce(-immersed * kDisplacedWeight * body_->mass() * engine().physics().gravity());
    if (body_->frozen() || !body_->sleeping()) return;
    // It may have burnt away meanwhile.
    if (object().layer() == LayerNumber::Floater) object().SetLayer(LayerNumber::Obstacle);
    body_->SetAngularDrag(savedAngularDrag_);
    Remove();
  }

  Handle<Body> body_;
  float savedAngularDrag_ = 0.0f;
  int wetBy_ = 0;  // drops, in the last step
};

}  // namespace

void WaterDropScript::OnCreate() {
  object().SetLayer(LayerNumber::WaterParticle).SetTag(Tag::Water);
  body_ =
      object().Add<Body>(BodyDef{.mass = kMass, .linearDrag = kViscosity, .fixedRotation = true});
  object().Add<CircleCollider>(CircleDef{.friction = 0});
  SceneObject& reach = object().AddChild("Reach").SetLayer(LayerNumber::Wetness).SetTag(Tag::Water);
  reach.Add<CircleCollider>(CircleDef{.radius = kReach, .trigger = true});

  material_ = Material::Picture();
  material_.shading = Shading::Liquid;
}

void WaterDropScript::Setup(std::size_t number) {
  object().Get<CircleCollider>()->SetRadius(kCoreRadii[number % kCoreRadii.size()]);
  posList_.fill(object().xy());
}

void WaterDropScript::Pause() {
  if (body_->frozen()) return Log::Debug("already paused");
  body_->Freeze();
}

void WaterDropScript::Resume() { body_->Thaw(); }

void WaterDropScript::OnStep() {
  if (body_->frozen()) return;
  std::shift_left(posList_.begin(), posList_.end(), 1);
  posList_.back() = object().xy();
}

void WaterDropScript::OnTriggerEnter(Collider& other) {
  Body* wood = other.tag() == Tag::Wood ? other.body() : nullptr;
  if (!wood || wood->object().layer() != LayerNumber::Obstacle) return;
  if (wood->speed() <= kPlungeSpeed && std::abs(wood->angularVelocity()) <= kPlungeSpin) return;
  Log::Debug("moving: {} {}", wood->speed(), wood->angularVelocity());
  if (!wood->object().Get<Floater>()) wood->object().Add<Floater>();
}

void WaterDropScript::OnTriggerStay(Collider& other) {
  const bool ball = other.tag() == Tag::Ball;
  Body* body = ball || other.tag() == Tag::Wood ? other.body() : nullptr;
  if (!body || other.trigger() || body_->frozen()) return;
  const Wash wash = ball ? kOnBall : kOnWood;
  body->AddForce(wash.drag * (body_->velocity() - body->velocity()));
  body->AddForce({0, wash.lift}, object().xy());
}

void WaterDropScript::Submit(DrawQueue& queue) const {
  const Vec2 head = object().DrawMatrix()[3];
  const float haste = TQMath::ProgressInIntervall(body_->speed(), 0, kRunningSpeed);
  float radius = kPictureRadius * TQLerp::EaseInCubic(kRestingScale, kRunningScale, haste, 1);
  queue.BeginShape(material_, kPictureDepth);
  for (auto place = posList_.rbegin(); place != posList_.rend(); ++place, radius *= kTailTaper) {
    const Vec3 center(head + *place - posList_.back(), kPictureDepth);
    queue.AddQuad(center, {radius, 0, 0}, {0, radius, 0}, kColor);
  }
}
