#include "engine/physics/box2d/Seams.h"

#include <box2d/box2d.h>

#include <optional>

namespace {

// Rounding, in units.
constexpr float kDeeper = 1e-5f;
constexpr float kFlush = 2e-4f;

// Where a polygon is nearest to a circle's centre.
struct Nearest {
  b2Vec2 point;
  b2Vec2 normal;
  float distance;
};

// Box2D always puts the polygon first.
bool IsPolygonOnCircle(const b2Contact& contact) {
  return contact.GetFixtureA()->GetType() == b2Shape::e_polygon &&
         contact.GetFixtureB()->GetType() == b2Shape::e_circle;
}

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

}  // namespace

bool IsBehindSurface(b2Contact& contact) {
  if (!IsPolygonOnCircle(contact)) return false;
  const std::optional<Nearest> grazed = NearestIfTouching(contact);
  if (!grazed) return false;

  b2Fixture* circle = contact.GetFixtureB();
  for (b2ContactEdge* edge = circle->GetBody()->GetContactList(); edge; edge = edge->next) {
    b2Contact& other = *edge->contact;
    if (&other == &contact || !MoveAsOne(*edge->other, *contact.GetFixtureA()->GetBody()) ||
        other.GetFixtureB() != circle || !IsPolygonOnCircle(other) ||
        other.GetFixtureA()->IsSensor()) {
      continue;
    }
    const std::optional<Nearest> surface = NearestIfTouching(other);
    if (surface && surface->distance < grazed->distance - kDeeper &&
        b2Dot(grazed->point - surface->point, surface->normal) < kFlush) {
      return true;
    }
  }
  return false;
}
