/*
 * Builds a hammer from two bodies, a hinged handle and a stone head fixed to it, and lets the
 * head's fast blows cut the sand. The head checks its own speed on each step, asks the game for a
 * cut when sand is close below it, and answers collisions with sparks and sound. Hints record the
 * handle while its body is simulated and the loose head afterwards. Playback sets poses directly,
 * so it works out the head's speed from the distance moved and runs the same cutting check.
 */
#include "elements/pivots/SledgeHammerScript.h"

#include "core/GameManager.h"
#include "elements/Looks.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "util/Log.h"

namespace {

constexpr Vec3 kHeadSize{2.2f, 5.2f, 4.4f};
constexpr float kHeadMass = 8.0f;
constexpr Vec2 kHeadPocket{5.4f, 2.4f};
constexpr float kPivotPocket = 1.85f;
constexpr float kHandleDepth = -3.5f;
constexpr float kHandleDepthScale = 0.15f;
constexpr float kBlastFactor = 4.0f;
constexpr float kRestingSpeed = 0.01f;

constexpr float kCuttingSpeed = 10.0f;
constexpr float kCuttingReach = 3.5f;
constexpr double kCuttingPause = 0.5;  // seconds
constexpr float kSpeedKeptInSand = 0.2f;

// For each unit of a blow's speed.
constexpr float kSparks = 0.2f;
constexpr float kBlowVolume = 0.02f;

// A side of 1 means the upper face and -1 the lower. It sets both the offset along y, 2.6 either
// way, and the direction in which the cone points.
ParticleSystem& AddSparks(SceneObject& head, float side) {
  SceneObject& face = head.AddChild("Sparks");
  face.SetLocalPosition({0, side * kHeadSize.y / 2, -kHeadSize.z / 2});
  return face.Add<ParticleSystem>(ParticleDef{
      .material = Material::Picture(Looks::Picture(head, "Effects/Sparkle")),
      .emitter = Emitter::Cone(-90 * side, 100, 0.8f),
      .lifetime = {0.25f, 0.5f},
      .speed = {8, 18},
      .size = {1.0f, 1.8f},
      .colors = {Rgb(0xffe08a), Rgb(0xffa53a)},
      .gravity = {0, -30, 0},
  });
}

// A block of stone with two iron bands.
Mesh HeadMesh(const SceneObject& head) {
  Mesh mesh = Looks::Block(head, kHeadSize);
  // Each band is 0.16 wider and deeper than the block, so it stands 0.08 proud on every side. Its
  // submesh 1 takes the second of the head's materials.
  const Mesh band = Meshes::RoundedBox({kHeadSize.x + 0.16f, 0.5f, kHeadSize.z + 0.16f}, 0.15f);
  for (const float y : {-1.5f, 1.5f}) mesh.Append(band, {.position = {0, y, 0}, .submesh = 1});
  return mesh;
}

}  // namespace

class SledgeHammerHeadScript : public Component {
 public:
  Body& body() const { return *body_; }

  void CutSandIfFast(float speed) {
    // The pause keeps one blow from cutting again on the steps that follow. It is counted from the
    // last actual cut, since a fast swing that finds no sand returns before the time is stored.
    if (speed <= kCuttingSpeed || time().now - lastHit_ <= kCuttingPause) return;
    const LayerMask sand = LayerMask::Of(LayerNumber::Sand);
    // The ray starts at the head's centre and follows its own downward axis. The lower face is 2.6
    // away, so a reach of 3.5 finds sand up to 0.9 beyond it.
    if (!engine().physics().Raycast(object().xy(), -object().up(), kCuttingReach, sand)) return;
    Log::Debug("hammer head hits sand:{}", speed);
    Game().SledgeHammerHeadHitsSand(object());
    lastHit_ = time().now;
  }

 private:
  void OnCreate() override {
    SceneObject& head = object().SetTag(Tag::Stone);
    body_ = head.Add<Body>(BodyDef{.mass = kHeadMass});
    head.Add<BoxCollider>(BoxDef{.size = Vec2(kHeadSize)});
    head.Add<MeshRenderer>(MeshRendererDef{
        .mesh = Looks::Shared(head, "HammerHead", [&] { return HeadMesh(head); }),
        .materials = {Looks::Of(head, Looks::Stuff::Stone), Looks::Plastic(Rgb(0x56607a))}});
    audio_ = head.Add<AudioSource>();
    lowerSparks_ = AddSparks(head, -1);
    upperSparks_ = AddSparks(head, 1);
    // Backdating the last hit by 100 seconds lets the first blow cut without waiting for the
    // pause.
    lastHit_ = time().now - 100;
  }

  void OnStep() override { CutSandIfFast(body_->speed()); }

  void OnCollisionEnter(const Collision& hit) override {
    if (hit.other.layer() == LayerNumber::Sand) {
      // Sand swallows most of a blow: the spin stops and a fifth of the velocity stays, so 15
      // becomes 3, well below the cutting speed.
      body_->SetAngularVelocity(0).SetVelocity(kSpeedKeptInSand * body_->velocity());
    }
    const float impact = glm::length(hit.relativeVelocity);
    // Rounding up and then asking for at least two sparks filters out light touches: an impact of
    // 4 gives one and stays silent, while 12 gives three sparks at a volume of 0.24.
    const int sparks = static_cast<int>(std::ceil(kSparks * impact));
    if (sparks < 2 || (hit.other.tag() != Tag::Wall && hit.other.tag() != Tag::Stone)) return;

    audio_->SetVolume(kBlowVolume * impact);
    audio_->PlayAnother(engine().audio().LoadClipSet("Hammer"));
    // The sign tells on which side of the head's centre the contact lies, and so which of the two
    // emitters fires.
    const bool upper = glm::dot(object().up(), hit.point - object().xy()) > 0;
    (upper ? upperSparks_ : lowerSparks_)->Emit(sparks);
  }

  Handle<Body> body_;
  Handle<AudioSource> audio_;
  Handle<ParticleSystem> lowerSparks_;
  Handle<ParticleSystem> upperSparks_;
  double lastHit_ = 0.0;
};

SceneObject& SledgeHammerScript::stoneHead() const { return head_->object(); }

void SledgeHammerScript::OnCreate() {
  TrapDoorScript::OnCreate();
  // The head hangs from the root and not from the door, whose uneven scale would distort it.
  head_ = object().AddChild("Head").Add<SledgeHammerHeadScript>();
}

void SledgeHammerScript::Place(const Placement& at) {
  const float length = record().length;
  // The handle runs from the root along x, with its middle at half the length and the head at its
  // far end.
  door().SetLocalPosition({length / 2, 0, kHandleDepth});
  MakePlank(door(), {length, 1, kHandleDepthScale});
  Hang({record().offset - 0.5f, 0});
  stoneHead().SetLocalPosition({length, 0, kHandleDepth + 1});
  // Both parts have to be in place before this joint ties them together, as it keeps them in the
  // pose they have to each other.
  stoneHead().Add<FixedJoint>(FixedDef{.connected = body()});

  AddAxle(0.5f);
  const MeshPtr bearing =
      Looks::Shared(object(), "HammerBearing", [] { return Meshes::Cylinder(1.5f, 2.0f, 0.3f); });
  Looks::AddModel(object(), bearing, Looks::Plastic(Rgb(0x56607a)), "Bearing")
      .object()
      .SetLocalPosition({0, 0, kHandleDepth});

  at.CutPaddedBox(door().xy(), {length, Placement::kBoardPocket}, record().rotation);
  at.CutRound(kPivotPocket);
  // The pocket's long side of 5.4 belongs along the head's height of 5.2, across the handle, hence
  // the extra quarter turn. It leaves 0.1 free at each end.
  Game().CutBoxHoleAt(stoneHead().xy(), kHeadPocket, record().rotation + 90);
}

void SledgeHammerScript::OnStep() {
  // Clears the last trace of movement below 0.01, so that the handle does not go on creeping.
  if (body()->speed() < kRestingSpeed) body()->SetVelocity({});
}

void SledgeHammerScript::Pause() {
  TrapDoorScript::Pause();
  // The base class was given the door's body as the obstacle's own, so the head's separate body
  // has to be frozen here, and thawed again in Resume.
  head_->body().Freeze();
}

void SledgeHammerScript::Resume() {
  TrapDoorScript::Resume();
  head_->body().Thaw();
}

void SledgeHammerScript::BombDidExplode(const Blast& blast) {
  Log::Debug("BombDidExplode in the sledge hammer");
  // The blast pushes the head alone, and the joint passes the movement on to the handle.
  head_->body().AddImpulse(kBlastFactor * blast.ImpulseAt(stoneHead().position()));
}

// Once the handle has burnt away, the hammer's pose in a hint is that of its loose head.
void SledgeHammerScript::RecordChanges(SolutionPlaybackFrame& frame) {
  if (body()->simulated()) return TrapDoorScript::RecordChanges(frame);
  looseHead_.Record(frame, PlaybackItem::obstacle, index(), stoneHead());
}

void SledgeHammerScript::Playback(const SolutionPlayback& playback) {
  if (!IsMine(playback)) return;
  // The old position must be read before the head is moved, because the distance between the two
  // gives its speed: 0.3 in a step of 0.02 seconds counts as 15, which is enough to cut.
  const Vec2 from = stoneHead().xy();
  Vec2 to = playback.position();
  if (body()->simulated()) {
    TrapDoorScript::Playback(playback);
    // The recorded point is the handle's middle, so the head lies half a length further along: 5
    // beyond it for length 10.
    to = door().xy() + door().right() * record().length / 2.0f;
  }
  stoneHead().SetPose(to, playback.degrees());
  // A hint holds no blows, and would show balls rolling through the sand that they had removed.
  head_->CutSandIfFast(glm::distance(from, stoneHead().xy()) / time().stepLength);
}
