/*
 * Supplies what obstacles on a pivot share: a moving door, its hinge, a pin that outlasts fire,
 * and the recording and replay of its angle. Creation makes the door and registers its body as the
 * obstacle's own, so later calls to body() reach the door and not the root. When placing, the root
 * and the door must be in position before the hinge is made, because the hinge takes the root's
 * position at that moment. Subclasses place their own boards with the same helpers.
 */
#include "elements/pivots/TrapDoorScript.h"

#include "core/GameManager.h"
#include "elements/ContactRelay.h"
#include "elements/Looks.h"
#include "elements/fire/FlamableScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "util/Log.h"

namespace {

constexpr float kAxleDrag = 0.5f;  // per second
constexpr float kBlastFactor = 3.0f;
constexpr float kSmallestRecordedTurn = 0.1f;

constexpr float kAxleLength = 9.8f;  // stands out of a board on both sides
constexpr float kStrapLength = 3.2f;
constexpr Color kIron = Rgb(0x56607a);

// The tapering leaf of a barn door's hinge, from the pivot along -x.
Mesh Strap() {
  std::vector<Vec2> outline = Meshes::Arc({}, 0.8f, -130, 130, 12);
  // The first arc ends at the upper left, and this small one goes on from the top of the far tip
  // to its underside. The outline thus runs round once, with straight tapering flanks between the
  // arcs.
  for (const Vec2& point : Meshes::Arc({-kStrapLength, 0}, 0.22f, 90, 270, 4)) {
    outline.push_back(point);
  }
  return Meshes::Extrusion({.outline = outline, .depth = 0.3f, .bevel = 0.06f});
}

}  // namespace

void TrapDoorScript::OnCreate() {
  ObstacleScript::OnCreate();
  object().SetLayer(LayerNumber::Obstacle).SetTag(Tag::Wood);
  door_ = object().AddChild("Door").SetTag(Tag::Wood);
  SetBody(door_->Add<Body>(BodyDef{.angularDrag = kAxleDrag}));
  door_->Add<ContactRelay>();
}

void TrapDoorScript::Place(const Placement& at) {
  const float length = record().length;
  // The record gives the board's middle, but the root must stand at the pivot. With length 10 at x
  // = 0 and no rotation, the root moves to 5, and the plank, centred half a length to its left,
  // still covers -5 to 5.
  object().SetXY(record().pos + object().right() * length / 2.0f);
  MakePlank(door(), {length, 1, 1}, -0.5f);
  Hang({});
  AddAxle(0.45f);
  // The strap's scale divides by the length, so a board of no length gets none.
  if (length > 0) {
    // The door is stretched by its length, and 1 / length undoes that for the strap. On short
    // boards the other limit wins: at length 4, 0.156 replaces 0.25 and the strap reaches 2, half
    // the board.
    Looks::AddModel(door(), Looks::Shared(door(), "Strap", Strap), Looks::Plastic(kIron), "Strap")
        .object()
        .SetLocalPosition({0, 0, -kBoardDepth / 2})
        .SetLocalScale({std::min(1.0f / length, 0.5f / kStrapLength), 1, 1});
  }

  at.CutPaddedBox({length, Placement::kBoardPocket});
  // This hole is cut at the root, which has moved away from the record's position to the pivot.
  Game().CutRoundHoleAt(object().xy(), kAxlePocket);
}

void TrapDoorScript::Pause() {
  if (paused()) return Log::Debug("already paused");
  ObstacleScript::Pause();
}

// Aimed at the pivot, but felt at the free end.
void TrapDoorScript::BombDidExplode(const Blast& blast) {
  body()->AddImpulse(kBlastFactor * blast.ImpulseAt(object().position()),
                     object().xy() - door_->right() * record().length);
}

void TrapDoorScript::PushBothEnds(const Blast& blast) {
  // Each end gets the impulse for its own distance from the blast, at its own point. The
  // difference between the two is what turns a board hung at its middle.
  const Vec3 half(door_->right() * record().length / 2.0f, 0.0f);
  for (const Vec3& end : {door_->position() + half, door_->position() - half}) {
    body()->AddImpulse(kBlastFactor * blast.ImpulseAt(end), end);
  }
}

void TrapDoorScript::RecordChanges(SolutionPlaybackFrame& frame) {
  // The angle is compared with the last one recorded, not with that of the last step, so slow
  // turns still add up: at 0.04 a step, the third step has reached 0.12 and is stored.
  if (std::abs(lastRotation_ - door_->angle()) < kSmallestRecordedTurn) return;
  lastRotation_ = door_->angle();
  frame.pList.emplace_back(PlaybackItem::obstacle, index(), recordedPart().xy(), lastRotation_);
}

void TrapDoorScript::Playback(const SolutionPlayback& playback) {
  if (!IsMine(playback)) return;
  // The position goes first: where the recorded part is the root, moving it carries the door
  // along, and the door's angle is then set on its own.
  recordedPart().SetXY(playback.position());
  door_->SetAngle(playback.degrees());
}

void TrapDoorScript::MakePlank(SceneObject& part, Vec3 scale, float centerX) {
  part.SetTag(Tag::Wood).SetLocalScale(scale);
  // The collider and the mesh have unit size and get their dimensions from the part's scale, so
  // centerX is a share of the length. At -0.5 one end of the plank lies at the part's origin.
  part.Add<BoxCollider>(BoxDef{.center = {centerX, 0}});
  Mesh plank;
  plank.Append(Looks::Block(part, {1, 1, kBoardDepth}), {.position = {centerX, 0, 0}});
  auto& model =
      part.Add<MeshRenderer>(Share(std::move(plank)), Looks::Of(part, Looks::Stuff::Wood));
  // This draws from the level's sequence, so adding, dropping or reordering planks changes what
  // everything after them draws.
  Looks::ShuffleGrain(model.material(), {0, 1});
}

void TrapDoorScript::Hang(Vec2 anchor) {
  body()->SetMass(record().mass);
  // The two anchors are measured differently: the first is in the door's own scaled units, where
  // 0.5 is one end, and the second is the root's position in the world.
  door_->Add<HingeJoint>(HingeDef{.anchor = anchor, .connectedAnchor = object().xy()});
}

void TrapDoorScript::AddAxle(float radius) {
  const MeshPtr pin =
      Looks::Shared(object(), "Axle", [] { return Meshes::Cylinder(1.0f, kAxleLength, 0.25f); });
  SceneObject& axle =
      Looks::AddModel(object(), pin, Looks::Of(object(), Looks::Stuff::Metal), "Axle").object();
  // The pin's mesh and its collider both have radius 1, so this one scale sizes the two together.
  axle.SetTag(Tag::Wall).SetLocalScale({radius, radius, 1});
  object().Add<FlamableScript>(
      FlamableDef{.part = &door(), .ash = &axle.Add<CircleCollider>(CircleDef{.radius = 1})});
}
