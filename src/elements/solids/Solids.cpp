// The obstacles that only stand, lie or roll: walls, pegs, boards, boxes, stones and holes.

#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/fire/FlamableScript.h"
#include "elements/solids/ArcWallScript.h"
#include "elements/solids/IronBallScript.h"
#include "elements/solids/Models.h"
#include "elements/solids/PinkBallScript.h"
#include "elements/solids/Spikes.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"

namespace {

using Looks::Stuff;
using Models::kSlabDepth;
using Models::kWallThickness;

constexpr float kBoardMass = 1.0f;
constexpr float kPlankEdge = 0.22f;
constexpr float kPegRadius = 0.8f;

// Times width plus height, so a box of 4 by 3 weighs 0.77.
constexpr float kBoxMassPerSide = 0.11f;
// Times the area: a stone block with a side of 4 weighs 3.52.
constexpr float kStoneMassPerArea = 0.22f;
// Times the radius, not its square: a stone ball of radius 2 weighs 2.86.
constexpr float kStoneMassPerRadius = 1.43f;
constexpr float kStoneClearance = 0.3f;

// The object's scale has to be set before this call, since the mesh is divided by it. Returns the
// material in place, so that the caller can still change it.
Material& Dress(SceneObject& object, const Mesh& model, Material material) {
  return object.Add<MeshRenderer>(Models::Unscaled(model, object.scale()), std::move(material))
      .material();
}

void PlaceWall(const Placement& at) {
  // The scale also stretches the collider, which BuildWall makes 1 wide, to the wall's real
  // length.
  at.object.SetLocalScale({at.record.length, 1, 1});
  Dress(at.object, Models::Girder(at.record.length), Looks::Steel());
}

void PlaceBoard(const Placement& at) {
  at.object.SetLocalScale({at.record.length, 1, 1});
  // The scale may carry a negative length, but the slab needs a positive one.
  const Mesh plank = Looks::Slab({std::abs(at.record.length), 1, kSlabDepth}, kPlankEdge);
  Looks::ShuffleGrain(Dress(at.object, plank, Looks::Of(at.object, Stuff::Wood)), {0, 1});
  at.CutPaddedBox({at.record.length, Placement::kBoardPocket});
}

void PlaceBox(const Placement& at) {
  // Neither side goes below 1, and scale, mass, picture and pocket are then taken from the same
  // corrected size.
  const Vec2 size = glm::max(Vec2(at.record.length, at.record.height()), 1.0f);
  at.object.SetLocalScale({size, kSlabDepth});
  at.object.Get<Body>()->SetMass((size.x + size.y) * kBoxMassPerSide);
  Looks::ShuffleGrain(Dress(at.object, Models::Crate(size), Looks::Of(at.object, Stuff::Wood)),
                      {1, 0});
  at.CutPaddedBox(size);
}

void PlaceStoneBox(const Placement& at) {
  const float side = at.record.length;
  at.object.SetLocalScale({side, side, kSlabDepth});
  at.object.Get<Body>()->SetMass(kStoneMassPerArea * side * side);
  Looks::ShuffleGrain(
      Dress(at.object, Models::StoneBlock(side), Looks::Of(at.object, Stuff::Stone)), {1, 0});
  at.CutPaddedBox(Vec2(side));
}

void PlaceStoneBall(const Placement& at) {
  const float radius = at.SizeAsBall();
  at.object.Get<Body>()->SetMass(kStoneMassPerRadius * radius);
  // The pocket is 0.3 wider than the stone all round, so a radius of 2 gets a hole of 2.3.
  at.CutRound(radius + kStoneClearance);
}

// Has no Body, unlike the loose blocks. The mesh waits for PlaceWall, as it depends on the length.
void BuildWall(SceneObject& wall) {
  wall.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Wall);
  wall.Add<BoxCollider>(BoxDef{.size = {1, kWallThickness}});
  wall.Add<ObstacleScript>(ObstacleDef{.place = PlaceWall});
}

void BuildPeg(SceneObject& peg) {
  peg.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Wall);
  peg.Add<CircleCollider>(CircleDef{.radius = kPegRadius});
  // Pegs have one size, so the mesh is made under a shared name and no place function is needed.
  peg.Add<MeshRenderer>(Looks::Shared(peg, "Peg", [] { return Models::Peg(kPegRadius); }),
                        Looks::Steel());
  peg.Add<ObstacleScript>();
}

// What boards, boxes and stone boxes have in common. Size, looks and pocket come from `place`.
void BuildLooseBlock(SceneObject& block, Tag tag, void (*place)(const Placement&)) {
  block.SetLayer(LayerNumber::Obstacle).SetTag(tag);
  // This mass lasts for boards only. PlaceBox and PlaceStoneBox replace it with one that goes with
  // the size.
  block.Add<Body>(BodyDef{.mass = kBoardMass});
  // Not resized later: the scale that `place` sets gives it its extent.
  block.Add<BoxCollider>();
  block.Add<ObstacleScript>(ObstacleDef{.place = place, .sounds = true});
  // Goes by the tag, so a new kind of block tagged as wood will burn as well.
  if (tag == Tag::Wood) block.Add<FlamableScript>();
}

void BuildStoneBall(SceneObject& stone) {
  stone.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Stone);
  stone.Add<Body>(BodyDef{.angularDrag = 0.2f});
  stone.Add<CircleCollider>();
  stone.Add<MeshRenderer>(Meshes::UnitSphere(), Looks::Of(stone, Stuff::Stone));
  stone.Add<ObstacleScript>(ObstacleDef{.place = PlaceStoneBall, .sounds = true});
  // A stone that comes to rest in a cup fills it, as the spike ball does.
  stone.Add<IronBallScript>();
}

}  // namespace

void RegisterSolids(Templates& templates) {
  templates.Register("Obstacles/Wall", BuildWall);
  templates.Register("Obstacles/ArcWall", BuildArcWall);
  templates.Register("Obstacles/SpikeWall", BuildSpikeWall);
  templates.Register("Obstacles/Peg", BuildPeg);
  templates.Register("Obstacles/PinkBall", BuildPinkBall);
  templates.Register("Obstacles/SpikeBall", BuildSpikeBall);
  templates.Register("Obstacles/StoneBall", BuildStoneBall);
  // Board and box share the tag and builder and differ in their place function. The lambdas are
  // there to bind those two arguments.
  templates.Register("Obstacles/Board",
                     [](SceneObject& board) { BuildLooseBlock(board, Tag::Wood, PlaceBoard); });
  templates.Register("Obstacles/Box",
                     [](SceneObject& box) { BuildLooseBlock(box, Tag::Wood, PlaceBox); });
  templates.Register("Obstacles/StoneBox",
                     [](SceneObject& box) { BuildLooseBlock(box, Tag::Stone, PlaceStoneBox); });
  // Only cuts sand when it is placed. It has no collider and no mesh.
  templates.Register("Obstacles/CutHole", [](SceneObject& hole) {
    hole.Add<ObstacleScript>(
        ObstacleDef{.place = [](const Placement& at) { at.CutRoundedHole(); }});
  });
}
