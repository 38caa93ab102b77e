#include "engine/physics/box2d/Seams.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <optional>

namespace {

// Rounding, in units.
constexpr float kDeeper = 1e-5f;
constexpr float kFlush = 2e-4f;

constexpr float kResting = 0.1f;      // units between a polygon and the face it stands on
constexpr float kMostlyAlong = 0.9f;  // a cosine

// Where a polygon is nearest to a circle's centre.
struct Nearest {
  b2Vec2 point;
  b2Vec2 normal;
  float distance;
};

bool IsPolygon(const b2Fixture& fixture) { return fixture.GetType() == b2Shape::e_polygon; }

bool MoveAsOne(const b2Body& a, const b2Body& b) {
  return &a == &b || (a.GetType() == b2_staticBody && b.GetType() == b2_staticBody);
}

// Worked out afresh, since the step may not have come to this contact yet.
std::optional<Nearest> NearestIfTouching(b2Contact& contact) {
  const b2Transform& polygon = contact.GetFixtureA()->GetBody()->GetTransform();
  const b2Transform& circle = contact.GetFixtureB()->GetBody()->GetTransform();
  b2Manifold manifold;
  contact.Evaluate(&manifold, polygon, circle);
  if (manifold.pointCount == 0) return std::nullopt;
  const b2Vec2 center = b2Mul(circle, manifold.points[0].localPoint);
  const b2Vec2 normal = b2Mul(polygon.q, manifold.localNormal);
  const float distance = b2Dot(center - b2Mul(polygon, manifold.localPoint), normal);
  return Nearest{center - distance * normal, normal, distance};
}

// Whether `hides` holds for another solid polygon that moves with `ground` and is near `rider`.
bool AnyNeighbour(const b2Fixture& ground, b2Fixture& rider, auto hides) {
  for (b2ContactEdge* edge = rider.GetBody()->GetContactList(); edge; edge = edge->next) {
    if (!MoveAsOne(*edge->other, *ground.GetBody())) continue;
    b2Contact& contact = *edge->contact;
    const b2Fixture* a = contact.GetFixtureA();
    const b2Fixture* b = contact.GetFixtureB();
    const b2Fixture* neighbour = a == &rider ? b : a;
    if ((a == &rider || b == &rider) && neighbour != &ground && IsPolygon(*neighbour) &&
        !neighbour->IsSensor() && hides(contact, *neighbour)) {
      return true;
    }
  }
  return false;
}

bool IsHiddenFromCircle(b2Contact& contact) {
  const std::optional<Nearest> grazed = NearestIfTouching(contact);
  const auto hides = [&](b2Contact& other, const b2Fixture&) {
    const std::optional<Nearest> surface = NearestIfTouching(other);
    return surface && surface->distance < grazed->distance - kDeeper &&
           b2Dot(grazed->point - surface->point, surface->normal) < kFlush;
  };
  return grazed && AnyNeighbour(*contact.GetFixtureA(), *contact.GetFixtureB(), hides);
}

// How far the polygon reaches in a direction of the world.
float Reach(const b2Fixture& fixture, b2Vec2 direction) {
  const auto& polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
  float reach = -b2_maxFloat;
  for (int i = 0; i < polygon.m_count; ++i) {
    const b2Vec2 corner = fixture.GetBody()->GetWorldPoint(polygon.m_vertices[i]);
    reach = std::max(reach, b2Dot(corner, direction));
  }
  return reach;
}

// The rider stands on a neighbour's face, and the ground lies wholly below that yet pushes
// sideways.
bool IsHiddenFromPolygon(b2Contact& contact, const b2Fixture& ground, b2Fixture& rider) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  return AnyNeighbour(ground, rider, [&](b2Contact& other, const b2Fixture& neighbour) {
    // Two contacts must not hide each other.
    if (!other.IsTouching() || !other.IsEnabled()) return false;
    const auto& polygon = *static_cast<const b2PolygonShape*>(neighbour.GetShape());
    for (int i = 0; i < polygon.m_count; ++i) {
      const b2Vec2 up = neighbour.GetBody()->GetWorldVector(polygon.m_normals[i]);
      if (std::abs(b2Dot(up, manifold.normal)) > kMostlyAlong) continue;
      const float level = b2Dot(neighbour.GetBody()->GetWorldPoint(polygon.m_vertices[i]), up);
      if (Reach(ground, up) < level + kFlush && std::abs(Reach(rider, -up) + level) < kResting) {
        return true;
      }
    }
    return false;
  });
}

}  // namespace

bool IsBehindSurface(b2Contact& contact) {
  // Box2D puts a polygon before a circle.
  b2Fixture& a = *contact.GetFixtureA();
  b2Fixture& b = *contact.GetFixtureB();
  if (!IsPolygon(a)) return false;
  if (!IsPolygon(b)) return IsHiddenFromCircle(contact);
  if (a.GetBody()->GetType() == b2_staticBody) return IsHiddenFromPolygon(contact, a, b);
  return b.GetBody()->GetType() == b2_staticBody && IsHiddenFromPolygon(contact, b, a);
}
