/*
 * Builds a curved wall as a ring sector, with a mesh to look at and a polygon to collide with. The
 * template adds both components empty, and once the obstacle's record is known, PlaceArcWall has
 * Setup fill them from one radius, arc and segment count, so that they coincide. For large balls
 * it also has the sand cut away along the arc.
 */
#include "elements/solids/ArcWallScript.h"

#include "core/GameManager.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/solids/Models.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace {

constexpr float kHalfThickness = Models::kWallThickness / 2;
constexpr float kSliver = 0.05f;  // radians; stands in for a negative arc
constexpr float kSegmentsPerRadian = 9.0f;
constexpr float kClearingSwitch = 2.0f;  // a ball radius from here on asks for the sand to go

void PlaceArcWall(const Placement& at) {
  const Obstacle& record = at.record;
  // The record's length holds the arc in degrees here, not a distance.
  at.object.Get<ArcWallScript>()->Setup(record.radius, Radians(record.length));
  if (record.ballRadius() >= kClearingSwitch) {
    Game().CutArcHoleAt(record.pos, record.radius, record.rotation, Radians(record.length));
  }
}

}  // namespace

void ArcWallScript::Setup(float radius, float arcAngle) {
  // Keeps the inner edge, at radius minus half the thickness, from going below zero.
  radius = std::max(radius, kHalfThickness);
  const float arc = arcAngle < 0 ? kSliver : std::min(arcAngle, 2 * kPi);
  // A half turn gives 9 * 3.14 + 1, cut down to 29 segments. The added 1 leaves a tiny arc with
  // one segment.
  const int segments = static_cast<int>(kSegmentsPerRadian * arc + 1);
  object().Get<MeshRenderer>()->SetMesh(Models::CurvedGirder(radius, Degrees(arc), segments));

  // Out along the outer edge and back along the inner one, segments + 1 points each.
  std::vector<Vec2> outline = Meshes::Arc({}, radius + kHalfThickness, 0, Degrees(arc), segments);
  for (const Vec2& point : Meshes::Arc({}, radius - kHalfThickness, Degrees(arc), 0, segments)) {
    outline.push_back(point);
  }
  // Spelt out, since the outline of a full ring touches itself.
  std::vector<int> triangles;
  for (int outer = 0; outer < segments; ++outer) {
    // The inner point at the same angle as `outer`. With 2 segments the outer points are 0 to 2
    // and the inner ones 3 to 5, so outer 0 faces 5, and the first pair of triangles is 0 5 1 and
    // 1 5 4.
    const int inner = 2 * segments + 1 - outer;
    triangles.insert(triangles.end(), {outer, inner, outer + 1, outer + 1, inner, inner - 1});
  }
  object().Get<PolygonCollider>()->SetOutline(std::move(outline), std::move(triangles));
}

void BuildArcWall(SceneObject& wall) {
  wall.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Arc);
  wall.Add<PolygonCollider>();
  wall.Add<MeshRenderer>(nullptr, Looks::Steel());
  wall.Add<ArcWallScript>();
  wall.Add<ObstacleScript>(ObstacleDef{.place = PlaceArcWall});
}
