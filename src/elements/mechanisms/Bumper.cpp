// A head on a spring that kicks whatever touches it along its up axis.

#include "core/GameManager.h"
#include "elements/Catalogue.h"
#include "elements/ContactRelay.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"
#include "util/TQLerp.h"

namespace {

constexpr float kKick = 30.0f;  // an impulse
constexpr LayerMask kKicked =
    LayerMask::Of(LayerNumber::Ball, LayerNumber::Obstacle, LayerNumber::Floater,
                  LayerNumber::Spike, LayerNumber::Hinge);

// Of the head's middle above the root.
constexpr float kMinHeight = 1.0f;
constexpr float kMiddleHeight = 4.0f;
constexpr float kMaxHeight = 5.0f;

struct Phase {
  float (*ease)(float, float, float, float);
  float from;
  float to;
  float duration;
};
// Each phase has to start at the height where the one before it ended, and the last has to end at
// kMinHeight, or the head would jump.
constexpr Phase kPhases[] = {
    {TQLerp::EaseOutCubic, kMinHeight, kMaxHeight, 0.1f},
    {TQLerp::EaseOutBounce, kMaxHeight, kMiddleHeight, 0.3f},
    {TQLerp::EaseInOutCubic, kMiddleHeight, kMinHeight, 0.3f},
};
// One past the last phase, so it must not be used as an index into kPhases.
constexpr std::size_t kIdle = std::size(kPhases);

constexpr float kWidth = 5.8f;
constexpr float kModelDepth = -2.2f;  // from the root: the front stands just out of the sand
constexpr float kThickness = 4.6f;
constexpr float kHeadTop = 0.5f;
constexpr float kBaseBottom = -0.5f;

// A red pad with an arrow on its face.
Mesh Head() {
  const Mesh arrow =
      Meshes::Extrusion({.outline = {{-0.5f, -0.24f}, {0.5f, -0.24f}, {0, 0.26f}}, .depth = 0.1f});
  Mesh head;
  // Reaches from -0.35 to 0.5 around the head's middle, so its top is level with kHeadTop, the top
  // of the collider.
  head.Append(Meshes::RoundedBox({kWidth, 0.85f, kThickness}, 0.3f), {.position = {0, 0.075f, 0}});
  for (const float x : {-1.6f, 0.0f, 1.6f}) {
    head.Append(arrow, {.position = {x, 0.07f, -kThickness / 2}, .submesh = 1});
  }
  return head;
}

// Two coils of height 1, with wire that is round when they are half stretched.
Mesh Springs() {
  constexpr int kTurns = 4;
  Mesh springs;
  const Mesh turn = Meshes::Torus(0.95f, 0.17f, 360, 16);
  // Eight rings, tilted 9 degrees to either side by turns, make up each coil. Their middles run
  // from 0.5 / 8 to 7.5 / 8, so the coil is about 1 high and SetHeight can use the height itself
  // as the scale.
  for (int i = 0; i < 2 * kTurns; ++i) {
    Mesh slanted;
    slanted.Append(turn, {.rotation = {90, 0, 0}});
    Mesh coil;
    coil.Append(slanted, {.rotation = {0, 0, i % 2 ? 9.0f : -9.0f}});
    for (const float x : {-1.4f, 1.4f}) {
      springs.Append(coil,
                     {.position = {x, (i + 0.5f) / (2 * kTurns), -0.9f}, .scale = {1, 0.3f, 1}});
    }
  }
  return springs;
}

// A touch on the head goes from the collision callbacks to Bump, which gives the impulse, and on
// to BumpNow, which starts the stroke that OnStep plays phase by phase. A replayed solution enters
// at BumpNow, so it brings the trigger and the sound but no impulse.
class BumperScript : public Element {
 public:
  void Replay(const SolutionPlayback& event) override {
    if (event.action == PlaybackAction::Bump) BumpNow();
  }

 private:
  void OnCreate() override {
    SceneObject& head = object().AddChild("Head").SetLayer(LayerNumber::Bumper).SetTag(Tag::Bumper);
    head.Add<Body>(BodyDef{.type = BodyType::Kinematic});
    head.Add<ContactRelay>();
    head_ = head.Add<BoxCollider>();
    head.AddChild("Model")
        .SetLocalPosition({0, 0, kModelDepth})
        .Add<MeshRenderer>(
            MeshRendererDef{.mesh = Looks::Shared(head, "BumperHead", Head),
                            .materials = {Looks::Plastic(Rgb(0xf0453a)), Looks::Plastic(kWhite)}});

    const MeshPtr base = Looks::Shared(head, "BumperBase", [] {
      return Meshes::RoundedBox({kWidth, 0.5f, kThickness}, 0.15f);
    });
    Looks::AddModel(object(), base, Looks::Plastic(Rgb(0x3d4660)), "Base")
        .object()
        .SetLocalPosition({0, kBaseBottom / 2, kModelDepth});
    spring_ = Looks::AddModel(object(), Looks::Shared(head, "BumperSprings", Springs),
                              Looks::Plastic(Rgb(0xaab4c4)), "Spring")
                  .object()
                  .SetLocalPosition({0, 0, kModelDepth});
    audio_ = object().Add<AudioSource>(AudioSourceDef{.clip = "Bumper"});
    SetHeight(kMinHeight);
  }

  void OnCollisionEnter(const Collision& hit) override { Bump(hit); }
  // Counts as well, so that what still rests on the head when a stroke ends is kicked again.
  void OnCollisionStay(const Collision& contact) override { Bump(contact); }

  void Bump(const Collision& contact) {
    Body* other = contact.other.body();
    // One kick per stroke: if two things touch in the same step, the second finds phase_ already
    // at 0 and gets nothing. Contacts of the base are dropped too, since only the head kicks.
    if (phase_ != kIdle || &contact.own != head_.get() || !other) return;
    if (!kKicked.Has(contact.other.layer())) return;
    other->AddImpulse(kKick * object().up(), contact.point);
    BumpNow();
  }

  void BumpNow() {
    Game().TriggerBumper(*object().Get<ObstacleScript>());
    audio_->SetPitchWithin(0.95f, 1.05f);
    audio_->Play();
    phase_ = 0;
    elapsedTime_ = 0;
  }

  void OnStep() override {
    if (phase_ == kIdle || Game().isShowingSolution) return;
    const Phase& phase = kPhases[phase_];
    SetHeight(phase.ease(phase.from, phase.to, elapsedTime_, phase.duration));
    elapsedTime_ += time().stepLength;
    if (elapsedTime_ < phase.duration) return;
    elapsedTime_ = 0;
    // The height is set before the time moves on, so a phase stops short of its `to`, and the next
    // one supplies that height as its `from`. The last phase has no successor, so the resting
    // height is set here.
    if (++phase_ == kIdle) SetHeight(kMinHeight);
  }

  // The head is solid down to the base, so that nothing gets caught beneath it.
  void SetHeight(float height) {
    // At height 4 the box is 4.5 tall around -1.75, so it spans 0 to 4.5 above the root.
    const float bottom = -height;
    head_->object().SetLocalPosition({0, height, 0});
    head_->SetBox({kWidth, kHeadTop - bottom}, {0, (kHeadTop + bottom) / 2});
    spring_->SetLocalScale({1, height, 1});
  }

  Handle<BoxCollider> head_;
  Handle<SceneObject> spring_;
  Handle<AudioSource> audio_;
  std::size_t phase_ = kIdle;
  float elapsedTime_ = 0.0f;
};

void PlaceBumper(const Placement& at) {
  // Spans 0.5 below the root to 1.5 above it, from the base's bottom to the top of the resting
  // head, with 0.1 to spare on either side.
  Game().CutBoxHoleAt(at.record.pos + 0.5f * at.object.up(), {6, 2}, at.record.rotation);
}

// BumpNow fetches the ObstacleScript from this same object, so both scripts have to be on it.
void BuildBumper(SceneObject& bumper) {
  bumper.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Bumper);
  bumper.Add<BoxCollider>(BoxDef{.size = {kWidth, -kBaseBottom}, .center = {0, kBaseBottom / 2}});
  bumper.Add<ObstacleScript>(ObstacleDef{.place = PlaceBumper});
  bumper.Add<BumperScript>();
}

}  // namespace

void RegisterBumper(Templates& templates) { templates.Register("Obstacles/Bumper", BuildBumper); }
