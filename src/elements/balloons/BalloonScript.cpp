#include "elements/balloons/BalloonScript.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "elements/Looks.h"
#include "elements/Squish.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "util/TQMath.h"
#include "util/TQRandom.h"

namespace {

// One of the usual size lifts a ball; a stone or a bomb takes three.
constexpr float kGravityScale = -2.25f;
constexpr float kMassPerRadius = 0.5f;
constexpr Vec2 kDampingPerStep{0.005f, 0.05f};
constexpr float kFastestRise = 4.0f;  // units/s

constexpr float kSwayPeriod = 4.0f;  // seconds
constexpr float kSwayForce = 0.5f;   // times the radius and one more than the speed

constexpr float kRightingImpulse = 5.0f;
constexpr float kFastestRighting = 8.0f;  // radians/s a step: more would set a small one shaking

constexpr float kFaintestImpact = 1.0f;  // units/s
constexpr float kBumpVolume = 0.1f;      // for each unit of speed

// None of them can be taken for a ball's colour.
constexpr std::array kPalette{Rgb(0xf5283c), Rgb(0xa23cf0), Rgb(0xff6a14), Rgb(0xf53cb4)};
constexpr float kOpacity = 0.65f;
constexpr float kGlow = 0.125f;

// A record's radius of this or more asks for the roomy, round pocket.
constexpr float kRoomyPocket = 2.0f;
constexpr float kRoomyClearance = 1.4f;
constexpr float kSnugClearance = 0.15f;

// The snug pocket is a row of circles, in the balloon's radii.
struct PocketCircle {
  float drop;
  float radius;
};
constexpr PocketCircle kSnugPocket[] = {{0, 1}, {0.22f, 0.95f}, {0.44f, 0.85f}, {0.68f, 0.7f}};

Mesh BalloonMesh() {
  std::vector<Vec2> profile{{0, -0.625f},   {0.06f, -0.62f}, {0.025f, -0.56f},
                            {0.1f, -0.53f}, {0.2f, -0.465f}, {0.31f, -0.36f}};
  for (const Vec2& point : Meshes::Arc({0, 0.02f}, 0.48f, -28, 90, 14)) profile.push_back(point);
  return Meshes::Lathe({.profile = std::move(profile)});
}

}  // namespace

void BalloonScript::OnCreate() {
  SceneObject& balloon = object().SetLayer(LayerNumber::Balloon).SetTag(Tag::Balloon);
  balloon.Add<Body>(BodyDef{.gravityScale = kGravityScale, .angularDrag = 4.0f});
  balloon.Add<CircleCollider>(CircleDef{.friction = 0.02f, .bounciness = 0.3f});
  bump_ = balloon.Add<AudioSource>(AudioSourceDef{.clip = "BalloonBump"});

  rotateObject_ = balloon.AddChild("Rotate");
  squish_ =
      rotateObject_->AddChild("Scale").Add<Squish>(SquishDef{.softestImpact = 2, .softness = -2});
  renderer_ =
      Looks::AddModel(squish_->object(), Looks::Shared(balloon, "Balloon", BalloonMesh), {});
  ObstacleScript::OnCreate();
}

void BalloonScript::Place(const Placement& at) {
  radius_ = at.SizeAsBall();
  Weigh(radius_);
  renderer_->material() = Rubber();

  if (at.record.radius >= kRoomyPocket) return at.CutRound(radius_ + kRoomyClearance);
  for (const auto& [drop, radius] : kSnugPocket) {
    Game().CutRoundHoleAt(at.record.pos - drop * radius_ * object().up(),
                          radius * radius_ + kSnugClearance);
  }
}

void BalloonScript::Weigh(float radius) {
  body()->SetMass(kMassPerRadius * radius).SetLinearDrag(1.0f);
}

// The level's balloons take the palette in turn.
Color BalloonScript::color() const {
  const auto& records = Game().levelData->obstacles;
  const auto earlier =
      std::count_if(records.begin(), std::ranges::find(records, obstacle()),
                    [](const auto& other) { return other->type == ObstacleType::Balloon; });
  return kPalette[earlier % std::ssize(kPalette)];
}

Material BalloonScript::Rubber() const {
  Material rubber = Looks::Plastic(WithAlpha(color(), kOpacity));
  rubber.blend = Blend::Alpha;
  rubber.emissionColor = color() * kGlow;
  rubber.doubleSided = true;
  return rubber;
}

void BalloonScript::OnFirstFrame() { time_ = TQRandom::Value(1) * kSwayPeriod; }

void BalloonScript::OnStep() {
  Body& balloon = *body();
  if (paused() || !balloon.simulated()) return;
  Vec2 velocity = balloon.velocity() * (1.0f - kDampingPerStep);
  velocity.y = std::min(velocity.y, kFastestRise);
  balloon.SetVelocity(velocity);

  time_ += time().stepLength;
  const float sway = radius_ * (glm::length(velocity) + 1) * TQMath::Sin(360 * time_ / kSwayPeriod);
  Sway(sway);
  balloon.AddAngularImpulse(Lean() *
                            std::min(kRightingImpulse, kFastestRighting * balloon.inertia()));
}

void BalloonScript::Sway(float strength) { body()->AddForce({kSwayForce * strength, 0}); }

float BalloonScript::Lean() const { return object().up().x; }

void BalloonScript::OnCollisionEnter(const Collision& hit) {
  const float impact = glm::length(hit.relativeVelocity);
  if (hit.other.tag() == Tag::Air || impact < kFaintestImpact) return;
  squish_->Hit(impact);
  if (!bump_->playing()) {
    bump_->SetVolume(kBumpVolume * impact);
    bump_->SetPitchWithin(0.9f, 1.1f);
    bump_->Play();
  }
}

void BalloonScript::OnLateFrame() {
  rotateObject_->SetAngle(0);
  renderer_->object().SetAngle(object().angle());  // the neck stays with the string
}
