/*
 * Describes an object's axes and origin in the frame of the body that carries it, and moves Box2D
 * bodies to where their scene objects stand. The tolerances keep rounding from causing needless
 * rebuilds and moves. A move also wakes what it may affect, through Disturb.
 */
#include "engine/physics/box2d/Placement.h"

#include <box2d/box2d.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/box2d/Convert.h"
#include "engine/physics/box2d/FixtureSearch.h"
#include "engine/scene/SceneObject.h"

namespace {

// Smaller differences come from rounding in the transforms.
constexpr float kSameDistance = 1e-4f;
constexpr float kSameAngle = Radians(1e-3f);
constexpr float kSameScale = 1e-5f;  // as a share

}  // namespace

// Takes away the carrier's position and rotation but not its scale, which stays in the lengths of
// x and y.
Placement Placement::Of(const SceneObject& part, const SceneObject& carrier) {
  const glm::quat unturn = glm::conjugate(carrier.rotation());
  const Vec3 x = part.matrix()[0];
  const Vec3 y = part.matrix()[1];
  return {.x = unturn * x,
          .y = unturn * y,
          .origin = unturn * (part.position() - carrier.position()),
          .circleScale = std::max(glm::length(x), glm::length(y))};
}

Vec2 Placement::FromBody(Vec2 point) const {
  // Solves point = origin + a * x + b * y. With x (2,0), y (0,4) and origin (1,1), the point (5,9)
  // gives (2,2). Flattened axes divide by zero, hence the check.
  const Vec2 own = Vec2(Cross(point - origin, y), Cross(x, point - origin)) / Cross(x, y);
  return IsFinite(own) ? own : Vec2();
}

bool Placement::IsSane() const { return IsInReach(x) && IsInReach(y) && IsInReach(origin); }

bool Placement::IsNear(const Placement& other) const {
  const float slack = kSameScale * circleScale;
  return glm::distance(x, other.x) <= slack && glm::distance(y, other.y) <= slack &&
         std::abs(circleScale - other.circleScale) <= slack &&
         glm::distance(origin, other.origin) <= kSameDistance;
}

void MoveTo(b2Body& body, const SceneObject& object) {
  const Vec2 position = object.xy();
  // Joints count whole turns, so the body keeps those it has made.
  const float turn = Unwound(double{Radians(object.angle())} - body.GetAngle());
  if (!IsInReach(position) || std::isnan(turn)) return;
  const bool turned = std::abs(turn) > kSameAngle;
  if (!turned && glm::distance(position, FromBox2d(body.GetPosition())) <= kSameDistance) return;
  // Called on both sides of the move, so a static body wakes its neighbours at the old place and
  // at the new.
  Disturb(body);
  body.SetTransform(ToBox2d(position), body.GetAngle() + (turned ? turn : 0.0f));
  Disturb(body);
  for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
    edge->other->SetAwake(true);
  }
}

// A static body cannot wake, so whatever lies near its bounds is woken instead. While disabled its
// fixtures have no bounds to read.
void Disturb(b2Body& body) {
  if (body.GetType() != b2_staticBody) return body.SetAwake(true);
  const b2Fixture* fixture = body.GetFixtureList();
  if (!fixture || !body.IsEnabled()) return;
  b2AABB bounds = fixture->GetAABB(0);
  while ((fixture = fixture->GetNext())) bounds.Combine(fixture->GetAABB(0));
  ForFixturesNear(*body.GetWorld(), bounds,
                  [](b2Fixture* near) { near->GetBody()->SetAwake(true); });
}
