// The obstacles that only stand, lie or roll: walls, pegs, boards, boxes, stones and holes.

#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/solids/IronBallScript.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"

namespace {

using Looks::Stuff;

constexpr float kSlabDepth = 9.0f;  // from just before the sand's face to behind its back
constexpr float kWallThickness = 1.2f;
constexpr float kBoardMass = 1.0f;
constexpr float kPegRadius = 0.8f;

constexpr float kBoxMassPerSide = 0.11f;
constexpr float kStoneMassPerArea = 0.22f;
constexpr float kStoneMassPerRadius = 1.43f;
constexpr float kStoneClearance = 0.3f;

Material& DressAsBlock(SceneObject& object, Vec3 size, Stuff stuff) {
  return object.Add<MeshRenderer>(Share(Looks::Block(object, size)), Looks::Of(object, stuff))
      .material();
}

void PlaceWall(const Placement& at) {
  at.object.SetLocalScale({at.record.length, 1, 1});
  DressAsBlock(at.object, {1, kWallThickness, kSlabDepth}, Stuff::Wall);
}

void PlaceBoard(const Placement& at) {
  at.object.SetLocalScale({at.record.length, 1, 1});
  Looks::ShuffleGrain(DressAsBlock(at.object, {1, 1, kSlabDepth}, Stuff::Wood), {0, 1});
  at.CutPaddedBox({at.record.length, Placement::kBoardPocket});
}

void PlaceBox(const Placement& at) {
  const Vec2 size = glm::max(Vec2(at.record.length, at.record.height()), 1.0f);
  at.object.SetLocalScale({size, kSlabDepth});
  at.object.Get<Body>()->SetMass((size.x + size.y) * kBoxMassPerSide);
  Looks::ShuffleGrain(DressAsBlock(at.object, Vec3(1), Stuff::Wood), {1, 0});
  at.CutPaddedBox(size);
}

void PlaceStoneBox(const Placement& at) {
  const float side = at.record.length;
  at.object.SetLocalScale({side, side, kSlabDepth});
  at.object.Get<Body>()->SetMass(kStoneMassPerArea * side * side);
  Looks::ShuffleGrain(DressAsBlock(at.object, Vec3(1), Stuff::Stone), {1, 0});
  at.CutPaddedBox(Vec2(side));
}

void PlaceStoneBall(const Placement& at) {
  const float radius = at.SizeAsBall();
  at.object.Get<Body>()->SetMass(kStoneMassPerRadius * radius);
  at.CutRound(radius + kStoneClearance);
}

void BuildWall(SceneObject& wall) {
  wall.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Wall);
  wall.Add<BoxCollider>(BoxDef{.size = {1, kWallThickness}});
  wall.Add<ObstacleScript>(ObstacleDef{.place = PlaceWall});
}

void BuildPeg(SceneObject& peg) {
  peg.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Wall);
  peg.Add<CircleCollider>(CircleDef{.radius = kPegRadius});
  peg.Add<MeshRenderer>(
      Looks::Shared(peg, "Peg", [] { return Meshes::Cylinder(kPegRadius, kSlabDepth, 0.2f); }),
      Looks::Of(peg, Stuff::Metal));
  peg.Add<ObstacleScript>();
}

void BuildLooseBlock(SceneObject& block, Tag tag, void (*place)(const Placement&)) {
  block.SetLayer(LayerNumber::Obstacle).SetTag(tag);
  block.Add<Body>(BodyDef{.mass = kBoardMass});
  block.Add<BoxCollider>();
  block.Add<ObstacleScript>(ObstacleDef{.place = place, .sounds = true});
}

void BuildStoneBall(SceneObject& stone) {
  stone.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Stone);
  stone.Add<Body>(BodyDef{.angularDrag = 0.2f});
  stone.Add<CircleCollider>();
  stone.Add<MeshRenderer>(Meshes::UnitSphere(), Looks::Of(stone, Stuff::Stone));
  stone.Add<ObstacleScript>(ObstacleDef{.place = PlaceStoneBall, .sounds = true});
  stone.Add<IronBallScript>();
}

}  // namespace

void RegisterSolids(Templates& templates) {
  templates.Register("Obstacles/Wall", BuildWall);
  templates.Register("Obstacles/Peg", BuildPeg);
  templates.Register("Obstacles/StoneBall", BuildStoneBall);
  templates.Register("Obstacles/Board",
                     [](SceneObject& board) { BuildLooseBlock(board, Tag::Wood, PlaceBoard); });
  templates.Register("Obstacles/Box",
                     [](SceneObject& box) { BuildLooseBlock(box, Tag::Wood, PlaceBox); });
  templates.Register("Obstacles/StoneBox",
                     [](SceneObject& box) { BuildLooseBlock(box, Tag::Stone, PlaceStoneBox); });
  templates.Register("Obstacles/CutHole", [](SceneObject& hole) {
    hole.Add<ObstacleScript>(
        ObstacleDef{.place = [](const Placement& at) { at.CutRoundedHole(); }});
  });
}
