/*
 * Runs a bomb through three states, from idle to armed to exploded, and never back. Collisions,
 * solution playback and replayed events all lead to StartBlink, which arms only an idle bomb, or
 * to ExplodeNow, which works once. While it is armed, OnStep watches for the bomb to slow down and
 * then sets it off; the blinking routine only drives the lamp and the beep and has no say in when
 * the blast comes. ExplodeNow reports the blast to the game, takes the bomb out of the physics and
 * frees the balloons tied to it.
 */
#include "elements/bombs/BombScript.h"

#include "core/GameManager.h"
#include "elements/Catalogue.h"
#include "elements/Feedback.h"
#include "elements/Looks.h"
#include "elements/balloons/Balloon2Script.h"
#include "elements/bombs/Explosion.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "util/TQLerp.h"

namespace {

constexpr float kUsualDiameter = 5.0f;
constexpr float kMassPerRadius = 1.2f;
constexpr float kClearance = 0.6f;

// Speeds, in units/s.
constexpr float kArmingImpact = 5.0f;
constexpr float kDetonatingImpact = 15.0f;
// One limit serves both ways: contact above it arms the bomb, and an armed bomb below it goes off.
constexpr float kRollingSpeed = 2.1f;

constexpr float kArmingReplayDistance = 1.0f;

// Seconds.
constexpr float kSlowestBlink = 0.5f;
constexpr float kFastestBlink = 0.1f;
constexpr float kBlinkSpeedUp = 2.0f;

constexpr Color kLampGlow = Rgb(0xff0000);
constexpr float kDimLamp = 0.1f;

// These values are submesh numbers and also index the material list in OnCreate, so both must keep
// this order.
enum Part : std::size_t { kShell, kLamp, kFittings, kWick };

// The lamp is on the axis that it rolls about, so it always faces the player.
Mesh BombMesh() {
  constexpr float kCapAngle = 60.0f;
  const auto onCap = [](float height, Part part) {
    return MeshPlacement{.position = {Direction(kCapAngle) * height, 0},
                         .rotation = {0, 0, kCapAngle - 90},
                         .submesh = part};
  };
  const auto stub = [](float radius, float length) {
    return Mesh().Append(Meshes::Cylinder(radius, length, radius / 5, 16),
                         {.rotation = {90, 0, 0}});
  };
  return Mesh()
      .Append(Meshes::Sphere(0.5f), {.submesh = kShell})
      .Append(Meshes::Sphere(0.13f, 16), {.position = {0, 0, -0.45f}, .submesh = kLamp})
      .Append(Meshes::Torus(0.15f, 0.03f), {.position = {0, 0, -0.48f}, .submesh = kFittings})
      .Append(stub(0.13f, 0.14f), onCap(0.49f, kFittings))
      .Append(stub(0.035f, 0.16f), onCap(0.6f, kWick));
}

void PlaceBomb(const Placement& at) {
  const float radius = at.SizeAsBall();
  // Mass is linear in the radius: 2.5 gives 3.
  at.object.Get<Body>()->SetMass(kMassPerRadius * radius);
  at.CutRound(radius + kClearance);
}

}  // namespace

BombScript::BombScript() : ObstacleScript({.place = PlaceBomb, .sounds = true}) {}

void BombScript::OnCreate() {
  SceneObject& bomb = object().SetLayer(LayerNumber::Obstacle).SetTag(Tag::Stone);
  bomb.Add<Body>(BodyDef{.angularDrag = 0.2f});
  bomb.Add<CircleCollider>();
  renderer_ = bomb.Add<MeshRenderer>(
      MeshRendererDef{Looks::Shared(bomb, "Bomb", BombMesh),
                      {Looks::Plastic(Rgb(0x2c3040)), Looks::Plastic(Rgb(0xb02028)),
                       Looks::Of(bomb, Looks::Stuff::Metal), Material{.color = Rgb(0xf3dfae)}}});
  halo_ = bomb.AddChild("Halo")
              .SetLocalPosition({0, 0, -0.6f})
              .Add<SpriteRenderer>(SpriteDef{.texture = Looks::Picture(bomb, "Effects/Glow"),
                                             .size = Vec2(1.3f),
                                             .color = Rgb(0xff5038),
                                             .blend = Blend::Additive});
  audioSource_ = bomb.Add<AudioSource>();
  // Needs both the renderer and the halo, so it comes after they are made.
  SetLamp(false);
  ObstacleScript::OnCreate();
}

void BombScript::OnCollisionEnter(const Collision& hit) {
  ObstacleScript::OnCollisionEnter(hit);
  const float impact = glm::length(hit.relativeVelocity);
  // A hit of 6 only arms it; one of 20 arms it and then explodes it in the same call, unless a
  // bumper gave it.
  if (impact > kArmingImpact) StartBlink();
  // Bumpers exist to fling bombs, so their kick only arms one.
  if (impact > kDetonatingImpact && hit.other.tag() != Tag::Bumper) ExplodeNow();
}

void BombScript::OnCollisionStay(const Collision& contact) {
  ObstacleScript::OnCollisionStay(contact);
  // A bomb can arm without any hard hit, but only while it touches something: speed in free flight
  // does not count here.
  if (body()->speed() > kRollingSpeed) StartBlink();
}

void BombScript::OnStep() {
  // Paused physics must not count as slowing down, or an armed bomb could go off during the pause.
  if (aboutToExplode() && !Game().physicsPaused && body()->speed() < kRollingSpeed) ExplodeNow();
}

void BombScript::Playback(const SolutionPlayback& playback) {
  ObstacleScript::Playback(playback);
  if (!IsMine(playback)) return;
  // The first call fixes the starting point. From there on it is the distance moved that arms the
  // bomb, not its speed.
  if (!startPos_) startPos_ = object().xy();
  if (glm::distance(object().xy(), *startPos_) > kArmingReplayDistance) StartBlink();
}

void BombScript::Replay(const SolutionPlayback& event) {
  if (IsMine(event) && event.action == PlaybackAction::Explode) ExplodeNow();
}

void BombScript::StartBlink() {
  if (state_ != State::Idle) return;
  state_ = State::Armed;
  StartRoutine("Blink_CR", Blink_CR());
}

Routine BombScript::Blink_CR() {
  const double start = time().now;
  for (float elapsed = 0.0f;;) {
    // Half a blink is dark and half lit: 0.25 s each at first, 0.05 s each after two seconds.
    const float half =
        TQLerp::EaseOutCubic(kSlowestBlink, kFastestBlink, elapsed, kBlinkSpeedUp) / 2;
    co_await Seconds(half);
    // While a solution is shown the lamp and beep are skipped, but the wait above still runs, so
    // the loop does not spin.
    if (Game().isShowingSolution) continue;

    SetLamp(true);
    audioSource_->Play("Beep");
    co_await Seconds(half);
    SetLamp(false);
    // The cap keeps the easing at its end value. The loop has no exit of its own and runs until
    // ExplodeNow stops it.
    elapsed = std::min(kBlinkSpeedUp, static_cast<float>(time().now - start));
  }
}

void BombScript::SetLamp(bool lit) {
  renderer_->material(kLamp).emissionColor = kLampGlow * (lit ? 1.0f : kDimLamp);
  halo_->SetEnabled(lit);
}

void BombScript::ExplodeNow() {
  // The state changes before the game is told, so a call that comes back here returns at once and
  // balloons already see the bomb as exploding.
  if (std::exchange(state_, State::Exploded) == State::Exploded) return;
  const float scale = object().localScale().x / kUsualDiameter;
  Game().TriggerBombExplosion(*this, scale);

  StopRoutine("Blink_CR");
  object().SetLayerWithChildren(LayerNumber::Hidden);
  body()->SetSimulated(false);
  // A bomb of diameter 10 has scale 2 and sounds at half the pitch.
  audioSource_->SetPitch(1 / scale);
  audioSource_->PlayAny(engine().audio().LoadClipSet("Explosion"));
  Feedback::Vibrate(Haptic::Medium);
  ReleaseBalloons(*body());
}

void RegisterBombs(Templates& templates) {
  templates.Register("Obstacles/Bomb", [](SceneObject& bomb) { bomb.Add<BombScript>(); });
  templates.Register("Explosion", [](SceneObject& picture) { picture.Add<Explosion>(); });
  templates.Register("BombParty", [](SceneObject& party) { party.Add<BombParty>(); });
}
