/*
 * Holds the surface and figure of a collider and tells its ColliderLink when either changes,
 * leaving the Box2D side to that link. Setters store the new value and go through Rebuild(), while
 * events from the object reach the link directly. The link is null until OnCreate makes it, so
 * body() and any setter that changes something must not run earlier. Circles, boxes and polygons
 * differ in the Figure they hand to the base class.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/physics/box2d/ColliderLink.h"
#include "engine/physics/box2d/Convert.h"
#include "engine/physics/box2d/Simulation.h"
#include "util/Triangulator.h"

namespace {

constexpr float kMostFriction = 1000.0f;

float TamedFriction(float friction) {
  return Limited(friction, 0.0f, kMostFriction, Collider::kDefaultFriction);
}

float TamedBounciness(float bounciness) { return Limited(bounciness, 0.0f, 1.0f, 0.0f); }

std::vector<Vec2> BoxOutline(Vec2 size, Vec2 center) {
  const auto [min, max] = Rect::Around(center, size);
  // Runs from corner to neighbouring corner: size 2 by 1 around the origin gives (-1, -0.5), (1,
  // -0.5), (1, 0.5), (-1, 0.5).
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}

}  // namespace

Collider::Collider(Surface surface, Figure figure)
    : surface_{surface.trigger, TamedFriction(surface.friction),
               TamedBounciness(surface.bounciness)},
      figure_(std::move(figure)) {}

Collider::~Collider() = default;

Body* Collider::body() const { return link_->body(); }

Rect Collider::bounds() const {
  const auto inWorld = [this](Vec2 point) { return Vec2(object().ToWorld({point, 0.0f})); };
  if (figure_.outline.empty()) {
    const float radius = figure_.radius * Placement::Of(object(), object()).circleScale;
    return Rect::Around(inWorld(figure_.center), Vec2(2 * radius));
  }
  // Starts at a real corner, not at an empty Rect, which could pull the origin into the bounds.
  Rect bounds = Rect::Around(inWorld(figure_.outline.front()), {});
  for (const Vec2& corner : figure_.outline) {
    bounds = {glm::min(bounds.min, inWorld(corner)), glm::max(bounds.max, inWorld(corner))};
  }
  return bounds;
}

Collider& Collider::SetTrigger(bool trigger) {
  // The exchange stores the new value and yields the old one, so setting the same value again
  // costs no rebuild.
  return std::exchange(surface_.trigger, trigger) == trigger ? *this : Rebuild();
}

Collider& Collider::SetFriction(float friction) {
  surface_.friction = TamedFriction(friction);
  return Rebuild();
}

Collider& Collider::SetBounciness(float bounciness) {
  surface_.bounciness = TamedBounciness(bounciness);
  return Rebuild();
}

void Collider::SetFigure(Figure figure) {
  if (figure == figure_) return;
  figure_ = std::move(figure);
  Rebuild();
}

void Collider::OnCreate() { link_ = std::make_unique<ColliderLink>(*this); }

void Collider::OnEnable() { link_->Enqueue(); }

void Collider::OnDisable() { link_->Detach(); }

void Collider::OnObjectChanged(ObjectChange change) {
  // A new parent can mean another nearest Body. Moves are passed over while the simulation itself
  // writes poses, but a change of layer counts even then.
  if (change == ObjectChange::Parent) return link_->BodyChanged();
  if (change == ObjectChange::Layer || !link_->simulation().writingPoses()) link_->Enqueue();
}

Collider& Collider::Rebuild() {
  link_->ShapeChanged();
  return *this;
}

CircleCollider::CircleCollider(const CircleDef& def)
    : Collider({def.trigger, def.friction, def.bounciness},
               {.center = def.center, .radius = def.radius}) {}

void CircleCollider::SetRadius(float radius) {
  SetFigure({.center = figure().center, .radius = radius});
}

BoxCollider::BoxCollider(const BoxDef& def)
    : Collider({def.trigger, def.friction, def.bounciness},
               {.outline = BoxOutline(def.size, def.center)}) {}

void BoxCollider::SetBox(Vec2 size, Vec2 center) {
  SetFigure({.outline = BoxOutline(size, center)});
}

PolygonCollider::PolygonCollider(const PolygonDef& def)
    : Collider({def.trigger, def.friction, def.bounciness},
               {.outline = def.outline, .triangles = Triangulator(def.outline).Triangulate()}) {}

void PolygonCollider::SetOutline(std::vector<Vec2> outline) {
  // Has to come first, because the next line moves the corners out of `outline`.
  std::vector<int> triangles = Triangulator(outline).Triangulate();
  SetOutline(std::move(outline), std::move(triangles));
}

void PolygonCollider::SetOutline(std::vector<Vec2> outline, std::vector<int> triangles) {
  const auto isCorner = [&](int index) {
    // The test against 0 is needed: std::cmp_less compares by true value, so -1 would pass as less
    // than any size.
    return index >= 0 && std::cmp_less(index, outline.size());
  };
  // One bad index drops the whole list: with 4 corners, an index of 4 leaves the outline without
  // triangles.
  if (!std::ranges::all_of(triangles, isCorner)) triangles.clear();
  SetFigure({.outline = std::move(outline), .triangles = std::move(triangles)});
}
