/*
 * Bursts a balloon on spikes and, where the app config allows it, on bombs, and gives a special
 * record's balloon a string that ties itself to what it touches. Place builds the string and
 * starts a delayed first search; later the trigger at its end asks for the same search, and Tie
 * turns what is found into hinges. A pop by bomb needs both a contact and a blast, which may
 * arrive in either order, so each handler leaves a note for the other. Every way to burst ends in
 * ExplodeNow, which also cuts the strings at both ends.
 */
#include "elements/balloons/Balloon2Script.h"

#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "elements/Catalogue.h"
#include "elements/Feedback.h"
#include "elements/Looks.h"
#include "elements/bombs/BombScript.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "util/Log.h"
#include "util/TQLerp.h"

namespace {

constexpr float kUnitMass = 0.3f;  // at radius 1
constexpr float kMassExponent = 1.2f;
constexpr float kSwayImpulse = 0.005f;  // a step: half the first balloon's sway at 50 steps/s
constexpr float kSteepestLean = 0.1f;
constexpr float kUsualPopDiameter = 5.0f;  // pops at pitch 1
constexpr int kShreds = 50;

constexpr Vec2 kAnchor{0.0f, -0.7f};  // in the balloon's diameters
constexpr float kReach = 0.75f;       // world units from the anchor
// Less than kReach, so what has just set the trigger off lies well inside the circle that the
// search then covers.
constexpr float kTouchRadius = 0.65f;

// Not the sand or the frame, or it would never leave its tunnel.
constexpr LayerMask kHingeLayerMask =
    LayerMask::Of(LayerNumber::Ball, LayerNumber::Obstacle, LayerNumber::Floater,
                  LayerNumber::Balloon, LayerNumber::Spike, LayerNumber::Hinge);

constexpr float kStickTime = 1.0f;  // seconds
constexpr float kStickSwell = 1.5f;
constexpr float kStickFlash = 0.75f;  // of the way to white

// A bomb that struck it this hard, this shortly before its blast, may pop it.
constexpr float kIdleBombImpact = 10.0f;  // units/s
constexpr float kArmedBombImpact = 0.1f;
constexpr double kBombMemory = 1.5;  // seconds

// Without the key the answer is 0, so bombs leave balloons whole unless the config says 1.
bool BombsPopBalloons() { return Game().localDB->GetAppConfigInt("bomb_pop_balloon", 0) == 1; }

// A pad of gum on a short stem, about the anchor.
Mesh AnchorMesh() {
  // Submesh 0 is the pad, and submesh 1 the ring and stem; AddString lists its two materials in
  // that order.
  return Mesh()
      .Append(Meshes::Sphere(0.5f, 16), {.position = {0, -0.04f, 0}, .scale = {0.4f, 0.2f, 0.4f}})
      .Append(Meshes::Torus(0.05f, 0.03f, 360, 12),
              {.position = {0, 0.1f, 0}, .rotation = {90, 0, 0}, .submesh = 1})
      .Append(Meshes::Cylinder(0.03f, 0.14f, 0, 8),
              {.position = {0, 0.07f, 0}, .rotation = {90, 0, 0}, .submesh = 1});
}

// On the trigger at the end of the string.
class StickyAnchorScript : public Component {
 public:
  explicit StickyAnchorScript(Balloon2Script& balloon) : balloon_(balloon) {}

 private:
  void OnTriggerEnter(Collider& other) override {
    // A balloon hinged only to the world has no connected body, so it passes here and can still be
    // tied to a body as well.
    if (balloon_.connectedBody() || LevelEditor::instance->IsEditing()) return;
    Log::Debug("anchor hit: {}", other.object().name());
    balloon_.CheckAndSetupHingeJoints(true);
  }

  Balloon2Script& balloon_;
};

}  // namespace

void Balloon2Script::Place(const Placement& at) {
  // The base sets the mass through the Weigh override below and cuts the pocket before any string
  // is added.
  BalloonScript::Place(at);
  if (!at.record.special) return;
  AddString();
  StartRoutine(DelayedCheck());
}

void Balloon2Script::Weigh(float radius) {
  // Mass grows faster than the radius while drag falls: radius 2 gives a mass of about 0.69 and a
  // drag of 0.5.
  body()->SetMass(kUnitMass * std::pow(radius, kMassExponent)).SetLinearDrag(1 / radius);
}

void Balloon2Script::Sway(float strength) { body()->AddImpulse({kSwayImpulse * strength, 0}); }

float Balloon2Script::Lean() const {
  // The base scales its righting impulse by this, so the clamp holds it to a tenth of the full
  // strength once the balloon leans about 6 degrees.
  return std::clamp(object().up().x, -kSteepestLean, kSteepestLean);
}

// ---- The string

void Balloon2Script::AddString() {
  string_ = object().AddChild("String").SetLocalPosition({kAnchor, 0});
  // The child inherits the balloon's scale, so the world radius is divided by it: at scale 5 the
  // local radius is 0.13.
  string_->Add<CircleCollider>(
      CircleDef{.radius = kTouchRadius / object().localScale().x, .trigger = true});
  string_->Add<StickyAnchorScript>(*this);

  Material gum = Looks::Plastic(color());
  gum.emissionColor = Rubber().emissionColor;
  anchor_ = string_->AddChild("Anchor").Add<MeshRenderer>(MeshRendererDef{
      Looks::Shared(object(), "BalloonAnchor", AnchorMesh), {gum, Looks::Plastic(kWhite)}});
}

// Waits until the rest of the level is there.
Routine Balloon2Script::DelayedCheck() {
  co_await EndOfFrame();
  CheckAndSetupHingeJoints(false);
}

void Balloon2Script::CheckAndSetupHingeJoints(bool stickySound) {
  // No string means an ordinary balloon or one that was cut, and a balloon holds on to one body at
  // most.
  if (!string_ || connected_) return;
  // Balloons are in the mask, so without Ignoring the search could find this very balloon.
  const std::vector<Collider*> near = engine().physics().OverlapCircle(
      string_->xy(), kReach, QueryFilter(kHingeLayerMask).Ignoring(body()));
  if (near.empty()) return;

  // Only the first collider counts. One with a body gets a hinge even if the world already has
  // one.
  if (Body* holder = near.front()->body()) {
    Tie(holder);
    if (!stickySound) return;
    string_->Add<AudioSource>().PlayAny(engine().audio().LoadClipSet("Sticky"));
    StartRoutine("Sticky_CR", Sticky_CR());
  } else if (near.front()->tag() != Tag::Accelerator && hinges_.empty()) {
    // Tying to the world leaves connected_ null, so the empty list of hinges is what keeps
    // repeated triggers from adding another one. It makes no sound.
    Tie(nullptr);
  }
}

void Balloon2Script::Tie(Body* holder) {
  connected_ = holder;
  // A null holder pins the anchor to a fixed point. The balloon goes on colliding with whatever
  // holds it.
  hinges_.emplace_back(object().Add<HingeJoint>(
      HingeDef{.anchor = kAnchor, .connected = holder, .collideConnected = true}));
}

Routine Balloon2Script::Sticky_CR() {
  const Color end = anchor_->material().emissionColor;
  // Three quarters of the way from the resting glow to white: a channel at 0.2 starts at 0.8 and
  // eases back to 0.2.
  const Color start = TQLerp::LinearTween(end, kWhite, kStickFlash, 1);
  const auto settle = [&](float t) {
    anchor_->object().SetLocalScale(TQLerp::EaseOutBounce(kStickSwell, 1, t, kStickTime));
    anchor_->material().emissionColor = TQLerp::EaseOutCubic(start, end, t, kStickTime);
  };
  co_await Over(kStickTime, settle, Pace::StepLength);
}

void Balloon2Script::RemoveConnected() {
  // The routine writes to the anchor, so it has to stop before the string that carries the anchor
  // is destroyed.
  StopRoutine("Sticky_CR");
  for (const Handle<HingeJoint>& hinge : std::exchange(hinges_, {})) hinge->Remove();
  connected_ = nullptr;
  // With the hinges gone, a string left in place could tie itself again at the next touch.
  if (string_) string_->DestroyNow();
}

void ReleaseBalloons(const Body& holder) {
  for (Balloon2Script* balloon : Game().obstaclesParent->GetAllInChildren<Balloon2Script>()) {
    // Balloons hinged only to the world report null here and stay where they are.
    if (balloon->connectedBody() == &holder) balloon->RemoveConnected();
  }
}

// ---- Bursting

void Balloon2Script::OnCollisionEnter(const Collision& hit) {
  // Returning early skips the base's squish and bump sound.
  if (hit.other.tag() == Tag::Spike) return ExplodeNow();
  if (const auto* bomb = hit.other.object().Get<BombScript>()) {
    TouchBomb(*bomb, glm::length(hit.relativeVelocity));
  }
  BalloonScript::OnCollisionEnter(hit);
}

void Balloon2Script::TouchBomb(const BombScript& bomb, float impact) {
  Log::Debug("Bomb hit balloon2 with relativeVelocity:{}", impact);
  const bool live = bomb.aboutToExplode() || bomb.exploding();
  // A bomb that is armed or has gone off needs only a touch. At 3 units/s an armed one is
  // remembered and an idle one is not.
  if (impact <= (live ? kArmedBombImpact : kIdleBombImpact)) return;
  lastBombContact_ = bomb.object();
  lastBombContactTime_ = time().now;
  // The bomb may have heard of this very contact first.
  if (bombJustExploded_ == &bomb.object() && BombsPopBalloons()) ExplodeNow();
}

void Balloon2Script::BombDidExplode(const Blast& blast) {
  BalloonScript::BombDidExplode(blast);
  // A contact at 10.0 s and a blast at 11.2 s pop the balloon. At 11.5 s the contact is too old,
  // and the blast is only noted in case its collision is reported afterwards.
  if (lastBombContact_ != &blast.source || time().now - lastBombContactTime_ >= kBombMemory) {
    bombJustExploded_ = blast.source;
  } else if (BombsPopBalloons()) {
    ExplodeNow();
  }
}

void Balloon2Script::Replay(const SolutionPlayback& event) {
  // A contact may burst it as well; whichever comes second finds it burst and does nothing.
  if (IsMine(event) && event.action == PlaybackAction::Explode) ExplodeNow();
}

// There is no flag of its own: whatever stops the body's simulation makes the balloon count as
// burst.
bool Balloon2Script::burst() const { return !body()->simulated(); }

void Balloon2Script::ExplodeNow() {
  if (burst()) return;
  Game().TriggerBalloonExplosion(*this);
  ThrowShreds();
  object().SetLayer(LayerNumber::Hidden);
  body()->SetSimulated(false);
  // Only the picture is switched off. The object stays active, as it carries the shreds and the
  // pop's sound.
  picture().SetActive(false);
  RemoveConnected();
  // Another balloon may be tied to this one, since the string also sticks to balloons.
  ReleaseBalloons(*body());

  object()
      .Add<AudioSource>(AudioSourceDef{.pitch = kUsualPopDiameter / object().localScale().x})
      .PlayAny(engine().audio().LoadClipSet("BalloonPop"));
  Feedback::Vibrate(Haptic::Medium);
}

void Balloon2Script::ThrowShreds() {
  // A child of the balloon itself, not of its picture, so hiding the picture leaves the shreds
  // visible.
  SceneObject& party = object().AddChild("Party").SetPosition({object().xy(), -0.5f});
  party
      .Add<ParticleSystem>(ParticleDef{
          .material = Material::Picture(Looks::Picture(party, "Effects/Shard")),
          .emitter = Emitter::Circle(0.35f),
          .lifetime = {0.4f, 0.9f},
          .speed = {3, 18},
          .size = {0.4f, 1.1f},
          .angle = {0, 360},
          .spin = {-500, 500},
          .colors = {color()},
          .gravity = {0, -16, 0},
          .drag = 4.0f,
      })
      .Emit(kShreds);
}

void RegisterBalloons(Templates& templates) {
  templates.Register("Obstacles/Balloon", [](SceneObject& old) { old.Add<BalloonScript>(); });
  templates.Register("Obstacles/Balloon2",
                     [](SceneObject& balloon) { balloon.Add<Balloon2Script>(); });
}
