/*
 * Replaces a vanishing ball with 18 scraps of its shell and a shattering sound. Burst adds the
 * party to the level and hands everything to Init, which spreads the scraps over a sphere, gives
 * each its own velocity and lets SplitterPart take over.
 */
#include "elements/debris/BallPartyScript.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "elements/Looks.h"
#include "elements/debris/SplitterPart.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "util/LocalRandom.h"

namespace {

constexpr int kShards = 18;
constexpr float kGoldenAngle = 137.5f;  // spreads any number of them evenly over a sphere
constexpr float kShardSize = 0.24f;     // of the ball's diameter
constexpr float kLifeTime = 2.0f;       // seconds
constexpr float kOutwardSpeed = 8.0f;   // units/s
constexpr float kReboundSpeed = 8.0f;

constexpr int kClips = 2;
constexpr float kVolumePerSpeed = 0.02f;
constexpr float kQuietest = 0.4f;

// A curved scrap of shell that bulges upwards.
Mesh Scrap() {
  return Meshes::Lathe(
      {.profile = {{0, 0}, {0.9f, -0.25f}, {1.0f, -0.05f}, {0.55f, 0.17f}, {0, 0.25f}},
       .segments = 5});
}

}  // namespace

void BallPartyScript::Burst(const SceneObject& ball, const MeshRenderer& renderer,
                            const Collision* contact, Vec2 velocity) {
  Game()
      .AddToLevel("BallParty", ball.position())
      .Get<BallPartyScript>()
      ->Init(ball, renderer, contact, velocity);
}

void BallPartyScript::Init(const SceneObject& ball, const MeshRenderer& renderer,
                           const Collision* contact, Vec2 velocity) {
  // One generator serves the clip, the first turn and then each shard, so an extra draw changes
  // all that follow.
  LocalRandom scatter = LocalRandom::At(ball.xy());
  object().SetPosition(ball.position());
  AudioSource& sound = object().Add<AudioSource>();
  if (contact) {
    // Speeds up to 20 share the floor of 0.4; a hit at 30 gives 0.6.
    sound.SetVolume(std::max(kQuietest, kVolumePerSpeed * glm::length(contact->relativeVelocity)));
  }
  sound.Play(fmt::format("Shatter{}", scatter.Number(kClips)));

  // Shards fly away from the point struck, or from the ball's centre if nothing struck it.
  const Vec2 point = contact ? contact->point : ball.xy();
  const Vec2 rebound = contact ? kReboundSpeed * contact->normal : Vec2(0.0f);
  const float diameter = renderer.object().scale().x;
  const MeshPtr mesh = Looks::Shared(object(), "Scrap", Scrap);
  Material paint = renderer.material();
  paint.decal = nullptr;

  const float firstTurn = scatter.Range(0, 360);
  for (int i = 0; i < kShards; ++i) {
    const auto place = static_cast<float>(i);
    // Equal steps in the cosine give each shard an equal share of the sphere. The half step keeps
    // them off the poles: the tilts run from about 19 to 161 degrees.
    const float tilt = Degrees(std::acos(1 - (2 * place + 1) / kShards));
    SceneObject& shard = Looks::AddModel(object(), mesh, paint, "Shard").object();
    shard.SetLocalRotation(Euler({0, firstTurn + place * kGoldenAngle, tilt}));
    // Column 1 is the shard's up axis, so the rotation must be set first. The distance is 0.44 of
    // the diameter, or 2.2 for a ball of 5.
    shard.SetLocalPosition(Vec3(shard.matrix()[1]) * diameter * (1 - kShardSize / 2) / 2.0f);
    const Vec2 outward = Unit(shard.xy() - point) * kOutwardSpeed * scatter.Range(0.5f, 1.2f);
    shard.Add<SplitterPart>().Init(kShardSize * diameter, kLifeTime, velocity + outward + rebound,
                                   scatter);
  }
  // The shards are children of this object and go with it.
  object().Destroy(kLifeTime);
}
