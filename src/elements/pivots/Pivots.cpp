// The boards that turn about a point along them: see-saws, crosses and cogs.

#include "core/GameManager.h"
#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/pivots/SledgeHammerScript.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"

namespace {

// Colours tell the parts apart: the cap of a hub that is driven differs from that of one that
// turns freely.
constexpr Color kFulcrumColor = Rgb(0xe2574c);
constexpr Color kDrivenHubColor = Rgb(0xffb627);
constexpr Color kFreeHubColor = Rgb(0x56607a);

constexpr float kClearedFrom = 2.0f;  // a ball radius that asks for room to turn
constexpr float kLargestDrift = 0.01f;

constexpr int kCogBars = 4;
constexpr Vec2 kCogBarScale{0.7f, 0.5f};  // thickness and depth
constexpr float kCogHubShare = 0.4f;      // of the length

Mesh Fulcrum() {
  // The arc runs from the right over the top to the left, so the lower left corner has to follow
  // before the lower right one, or the outline would cross itself.
  std::vector<Vec2> outline = Meshes::Arc({}, 0.7f, 25, 155, 8);
  outline.insert(outline.end(), {{-1.5f, -1.7f}, {1.5f, -1.7f}});
  return Meshes::Extrusion({.outline = outline, .depth = 0.4f, .bevel = 0.12f});
}

// A board that may be hung away from its middle. The root stays at the pivot, and the door is
// shifted so that the chosen point of the board lies over it.
class SeeSawScript : public TrapDoorScript {
 public:
  void Place(const Placement& at) override {
    const float length = record().length;
    // The record's offset is a share of the length, with 0.5 in the middle. For length 10 and
    // offset 0.3 the pivot is -0.2, so the door moves to x = 2 and its point at -0.2 * 10 = -2
    // falls on the root.
    const float pivot = record().offset - 0.5f;
    door().SetLocalPosition({-length * pivot, 0, 0});
    MakePlank(door(), {length, 1, 1});
    Hang({pivot, 0});
    AddAxle(0.35f);
    // Setting the angle to 0 at the end keeps the fulcrum upright, however the board is rotated in
    // the record.
    Looks::AddModel(object(), Looks::Shared(object(), "Fulcrum", Fulcrum),
                    Looks::Plastic(kFulcrumColor), "Fulcrum")
        .object()
        .SetLocalPosition({0, 0, -kBoardDepth / 2})
        .SetAngle(0);

    at.CutPaddedBox(door().xy(), {length, Placement::kBoardPocket}, record().rotation);
    at.CutRound(kAxlePocket);
  }

  void BombDidExplode(const Blast& blast) override { PushBothEnds(blast); }

 private:
  // The middle of an off-centre board moves as it turns, so a hint has to store the door's
  // position rather than that of the root, which stands still.
  SceneObject& recordedPart() const override { return door(); }
};

// Also the cog, which has twice the arms around a hub.
class CrossScript : public TrapDoorScript {
 public:
  void Place(const Placement& at) override {
    const float length = record().length;
    if (record().type == ObstacleType::Cog) {
      AddBars(kCogBars, {length, kCogBarScale});
      AddHub(kCogHubShare * length);
    } else {
      AddBars(2, {length, 1, 1});
      // Small balls get only the crossed slots cut below. From a radius of 2 the whole circle that
      // the arms sweep is cleared: for length 10, a radius of 5 plus the padding.
      if (record().ballRadius() >= kClearedFrom) at.CutRound(length / 2 + at.padding);
    }
    // A cog's pocket is a cross's: its slanted teeth and its hub start in the sand.
    for (const float angle : {0.0f, 90.0f}) {
      at.CutPaddedBox(record().pos, {length, Placement::kBoardPocket}, record().rotation + angle);
    }
    Hang({});
    AddAxle(0.35f);
    AddCap();
    at.CutRound(kAxlePocket);
  }

  void BombDidExplode(const Blast& blast) override { PushBothEnds(blast); }

 private:
  void OnStep() override {
    // Here the record's offset is a drive, not the place of a pivot. It is applied again on every
    // step, negated so that a positive one turns the door clockwise, and zero leaves it free.
    body()->AddAngularImpulse(-record().offset);
    // The door's centre belongs on the root. A shift of more than 0.01 is undone at once, while
    // the angle is left alone.
    if (glm::length(door().localPosition()) > kLargestDrift) door().SetLocalPosition({});
  }

  void AddBars(int count, Vec3 scale) {
    for (int i = 0; i < count; ++i) {
      // Each bar reaches out on both sides, so half a turn is shared among them: two bars stand at
      // 0 and 90 degrees, and four at 0, 45, 90 and 135, which makes eight teeth.
      const float angle = 180.0f * i / count;
      // Each a hair behind the last, or their faces would flicker where they cross.
      SceneObject& bar = door().AddChild("Arm").SetLocalPosition({0, 0, 0.02f * i});
      MakePlank(bar.SetLocalAngle(angle), scale);
    }
  }

  void AddHub(float diameter) {
    SceneObject& hub = door().AddChild("Hub").SetTag(Tag::Wood);
    // The mesh has a radius of 0.5, so the scale is the hub's diameter: 4 for a cog of length 10.
    hub.SetLocalScale({diameter, diameter, 1}).Add<CircleCollider>();
    Material wood = Looks::Of(hub, Looks::Stuff::Wood);
    wood.textureScale = Vec2(0.5f);
    hub.Add<MeshRenderer>(
        Looks::Shared(hub, "CogHub", [] { return Meshes::Cylinder(0.5f, kBoardDepth, 0.04f); }),
        wood);
  }

  // A driven one shows which way it turns.
  void AddCap() {
    const float drive = record().offset;
    Material paint = Looks::Plastic(drive != 0 ? kDrivenHubColor : kFreeHubColor);
    if (drive != 0) paint.decal = Looks::Picture(door(), "Machines/Clockwise");
    const float radius = drive != 0 ? 1.3f : 0.85f;
    const MeshPtr cap =
        Looks::Shared(door(), "HubCap", [] { return Meshes::Cylinder(1.0f, 0.4f, 0.1f); });
    // A negative drive turns the cap half round its y axis, so that the one clockwise picture can
    // serve both directions.
    Looks::AddModel(door(), cap, paint, "Cap")
        .object()
        .SetLocalPosition({0, 0, -kBoardDepth / 2})
        .SetLocalRotation(Euler({0, drive < 0 ? 180 : 0, 0}))
        .SetLocalScale({radius, radius, 1});
  }
};

template <class Script>
void Build(SceneObject& root) {
  root.Add<Script>();
}

}  // namespace

void RegisterPivots(Templates& templates) {
  templates.Register("Obstacles/Trapdoor", Build<TrapDoorScript>);
  templates.Register("Obstacles/SeeSaw", Build<SeeSawScript>);
  templates.Register("Obstacles/Cross", Build<CrossScript>);
  // Cross and cog share a class, and the record's type tells them apart when they are placed.
  templates.Register("Obstacles/Cog", Build<CrossScript>);
  templates.Register("Obstacles/Sledgehammer", Build<SledgeHammerScript>);
}
