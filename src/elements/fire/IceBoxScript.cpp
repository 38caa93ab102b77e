// A slippery block that shatters when it is struck hard, and melts beside fire.

#include <algorithm>
#include <limits>

#include "core/GameManager.h"
#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/balloons/Balloon2Script.h"
#include "elements/debris/SplitterScript.h"
#include "elements/fire/FlamableScript.h"
#include "elements/solids/Models.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "util/TQLerp.h"

namespace {

constexpr float kDepth = 9.0f;
constexpr float kEdge = 0.6f;
constexpr float kThinnest = 0.1f;
constexpr float kMassPerArea = 0.22f;
constexpr float kFriction = 0.05f;

// Square units.
constexpr float kMeltPerStep = 1.0f;
constexpr float kLastDrop = 0.1f;

constexpr float kShrinkTime = 1.0f;  // seconds
constexpr float kTouch = 0.2f;       // a gap that still counts, as a replayed pose is not exact

// The relative speed that it takes, in units/s.
float ShatteringImpact(Tag tag) {
  // Infinity means that nothing of this kind breaks the ice, as no speed is greater. The test is
  // strict: a stone at exactly 10 leaves it whole.
  switch (tag) {
    using enum Tag;
    case Splitter:
    case Water:
    case Balloon:
    case Ball:
      return std::numeric_limits<float>::infinity();
    case Stone:
    case Bumper:
    case Arc:
    case Wall:
      return 10.0f;
    case Soil:
      return 50.0f;
    default:
      return 20.0f;
  }
}

bool IsBurning(const Collider* shape) {
  const FlamableScript* fire = FlamableScript::Of(*shape);
  return fire && fire->burning();
}

// The ice ends by Shatter or by Melt. Both go through LeavePlay, which switches off the body, and
// gone() reads that same switch, so neither can end it a second time. The object itself stays,
// hidden from play, to finish its sound or shrinking and to have its end recorded.
class IceBoxScript : public ObstacleScript {
 public:
  IceBoxScript() : ObstacleScript({.sounds = true}) {}

  void Place(const Placement& at) override;
  void BombDidExplode(const Blast& blast) override;
  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Replay(const SolutionPlayback& event) override;

 private:
  void OnStep() override;
  void OnCollisionEnter(const Collision& hit) override;

  bool gone() const { return !body()->simulated(); }
  void Melt();
  void Shrink();
  void Shatter(Vec3 position, Vec2 force);
  void LeavePlay();

  Vec2 startScale_;
  float size_ = 0.0f;  // the area that is left
  Vec2 shrinkFrom_;
  // Starts at the full time, so nothing shrinks before the first melting.
  float shrinkTime_ = kShrinkTime;  // since it last melted
  bool endIsUnrecorded_ = false;
  Handle<SceneObject> model_;
  Handle<ParticleSystem> drips_;
};

void IceBoxScript::Place(const Placement& at) {
  // The lower bound also keeps the area above zero, which Shrink divides by.
  startScale_ = glm::max(Vec2(at.record.length, at.record.height()), kThinnest);
  size_ = startScale_.x * startScale_.y;
  object().SetLocalScale({startScale_, kDepth});
  body()->SetMass(kMassPerArea * startScale_.x * startScale_.x);
  at.CutPaddedBox(startScale_);

  Material ice{.blend = Blend::Alpha,
               .color = Rgb(0xc4e4fa, 0.88f),
               .emissionColor = Rgb(0x000810),
               .mainTex = Looks::Picture(object(), "Surfaces/Ice"),
               .gloss = 1.0f,
               .rim = 0.6f};
  Looks::ShuffleGrain(ice, {1, 0});
  // Needs the object's scale, so it comes after SetLocalScale. The slab is shaped at its real size
  // and then freed of that scale, so the edge of 0.6 is not stretched; as a child it still shrinks
  // with the object.
  model_ = Looks::AddModel(
               object(),
               Models::Unscaled(Looks::Slab({startScale_, kDepth}, kEdge), object().scale()), ice)
               .object();
  // In the scaled space of the box, -0.52 of a depth of 9 is 4.68 from the middle, just outside
  // the face at 4.5. Melt emits the drops by hand.
  drips_ = object()
               .AddChild("Drips")
               .SetLocalPosition({0, 0, -0.52f})
               .Add<ParticleSystem>(ParticleDef{
                   .material = Material::Picture(Looks::Picture(object(), "Effects/Dot")),
                   .emitter = Emitter::Box({1, 1, 0}, 90, 180),
                   .lifetime = {0.3f, 0.6f},
                   .speed = {0, 3},
                   .size = {0.25f, 0.55f},
                   .colors = {Rgb(0x7fd0f8), Rgb(0xdff6ff)},
                   .gravity = {0, -20, 0}});
}

// ---- Shattering

void IceBoxScript::OnCollisionEnter(const Collision& hit) {
  // The base hears the hit first, while the ice is still in play.
  ObstacleScript::OnCollisionEnter(hit);
  if (glm::length(hit.relativeVelocity) > ShatteringImpact(hit.other.tag())) {
    Shatter(hit.other.object().position(), hit.relativeVelocity);
  }
}

// Ice is pushed twice as hard as other obstacles.
void IceBoxScript::BombDidExplode(const Blast& blast) {
  ObstacleScript::BombDidExplode(blast);
  const Vec2 impulse = blast.ImpulseAt(object().position());
  body()->AddImpulse(impulse);
  if (glm::length(impulse) > Blast::kViolentImpulse) Shatter(blast.source.position(), impulse);
}

void IceBoxScript::Shatter(Vec3 position, Vec2 force) {
  // Several contacts may be strong enough at once; only the first one breaks the ice.
  if (gone()) return;
  LeavePlay();
  model_->SetActive(false);
  Game()
      .AddToLevel("IceSplitter", object().position())
      .Get<SplitterScript>()
      ->InitIce(object(), position, force);
  object().Add<AudioSource>().PlayAny(engine().audio().LoadClipSet("IceBreak"));
}

void IceBoxScript::LeavePlay() {
  // Hides the ice from play and frees its balloons, but destroys nothing. The flag waits for
  // RecordChanges to write the end down.
  object().SetLayer(LayerNumber::Hidden);
  ReleaseBalloons(body()->SetSimulated(false));
  endIsUnrecorded_ = true;
}

// ---- Melting

void IceBoxScript::Melt() {
  if (gone()) return;
  // One square unit for each step beside a fire, however many fires touch: a box of 4 by 3 is gone
  // after 12 such steps.
  size_ -= kMeltPerStep;
  // Each melting starts the easing anew from the present scale, so the shrinking goes on without a
  // jump.
  shrinkFrom_ = object().localScale();
  shrinkTime_ = 0.0f;
  drips_->Emit(2);
  if (size_ < kLastDrop) LeavePlay();
}

// By touch rather than by contact reports: the box shrinks away from the fire, which falls against
// it anew in another step, and the bodies of a hint are frozen and report nothing.
void IceBoxScript::OnStep() {
  if (Game().IsHeldForHint()) return;
  if (!gone()) {
    // The box is asked for with 0.2 added to its width and height, so a fire that lies just off
    // the ice still melts it.
    const Vec2 reach = Vec2(object().localScale()) + kTouch;
    const auto touching = engine().physics().OverlapBox(object().xy(), reach, object().angle());
    if (std::ranges::any_of(touching, IsBurning)) Melt();
  }
  // Outside the test above, because ice that has just melted away still has to shrink out of
  // sight.
  if (shrinkTime_ < kShrinkTime) Shrink();
}

// In steps rather than frames, because its shape shrinks with it.
void IceBoxScript::Shrink() {
  // Held at kShrinkTime, so the last step lands exactly on the end scale and the shrinking then
  // stops.
  shrinkTime_ = std::min(shrinkTime_ + time().stepLength, kShrinkTime);
  // Both sides take the same factor, so the box keeps its proportions. size_ can fall below zero,
  // which makes this negative; the bound of 0.1 below keeps the shape valid.
  const Vec2 end = startScale_ * size_ / (startScale_.x * startScale_.y);
  const Vec2 scale =
      glm::mix(shrinkFrom_, end, TQLerp::EaseOutCubic(0, 1, shrinkTime_, kShrinkTime));
  object().SetLocalScale({glm::max(scale, kThinnest), kDepth});
  // Tests the scale before it is bounded, and only for ice out of play: a thin box that is still
  // solid stays visible.
  if (gone() && std::min(scale.x, scale.y) <= kThinnest) model_->SetActive(false);
}

// ---- Hints. Its end is an entry, or a replayed ball would roll through ice that is still there.

void IceBoxScript::RecordChanges(SolutionPlaybackFrame& frame) {
  ObstacleScript::RecordChanges(frame);
  // Clears the flag as it reads it, so the end becomes one entry only.
  if (!std::exchange(endIsUnrecorded_, false)) return;
  // Shattered ice still has at least kLastDrop left, which tells the two ends apart.
  const bool melted = size_ < kLastDrop;
  frame.pList.emplace_back(PlaybackItem::obstacle, index(), object().xy(), object().angle(),
                           melted ? PlaybackAction::FireDone : PlaybackAction::Explode);
}

void IceBoxScript::Replay(const SolutionPlayback& event) {
  if (!IsMine(event)) return;
  // With no force and the ice's own middle as the impact, the shards fly outwards from there.
  if (event.action == PlaybackAction::Explode) Shatter(object().position(), {});
  if (event.action == PlaybackAction::FireDone) {
    // Makes the single Melt below fall under kLastDrop however much ice is left, so it ends as
    // melted and still shrinks away over a second.
    size_ = 0.0f;
    Melt();
  }
}

}  // namespace

void RegisterIce(Templates& templates) {
  templates.Register("Obstacles/IceBox", [](SceneObject& ice) {
    ice.SetLayer(LayerNumber::Obstacle);
    ice.Add<Body>();
    // No size is given here: the shape follows the object's scale, which Place sets and Shrink
    // reduces.
    ice.Add<BoxCollider>(BoxDef{.friction = kFriction});
    ice.Add<IceBoxScript>();
  });
}
