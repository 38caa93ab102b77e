/*
 * Builds the Box2D fixtures for a collider and replaces them when its shape, body or scale
 * changes. Changes only set a stale flag and enqueue the link. Refresh then works in a fixed
 * order: it settles which b2Body carries the fixtures, refilters them if the layer changed, and
 * last compares placements to decide on a rebuild. Detach takes effect at once and marks
 * everything stale, so a later Refresh starts from nothing.
 */
#include "engine/physics/box2d/ColliderLink.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/physics/box2d/BodyLink.h"
#include "engine/physics/box2d/Convert.h"
#include "engine/physics/box2d/Simulation.h"

namespace {

// Anything smaller is left out: Box2D cannot tell which way it faces.
constexpr float kLeastArea = 1e-4f;
constexpr float kLeastLength = 1e-3f;

// b2PolygonShape::Set welds near corners together and then asserts that there are enough left.
std::optional<b2PolygonShape> ConvexShape(std::span<Vec2> corners) {
  // AddIfConvex has already made sure of 3 to b2_maxPolygonVertices corners, which the indexing
  // below relies on.
  const int count = static_cast<int>(corners.size());
  if (!std::ranges::all_of(corners, IsInReach)) return std::nullopt;
  // Box2D wants corners counter-clockwise. (0,0), (0,1), (1,0) gives a cross product of -1, so the
  // order is reversed.
  if (Cross(corners[1] - corners[0], corners[2] - corners[0]) < 0) std::ranges::reverse(corners);

  b2PolygonShape shape;
  shape.m_count = count;
  float area = 0.0f;
  for (int i = 0; i < count; ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % count];
    const float length = glm::distance(from, to);
    if (length < kLeastLength) return std::nullopt;
    // Each remaining corner must lie strictly to the left of the edge, so dents, crossings and
    // three corners in a line are all refused.
    for (int other = 2; other < count; ++other) {
      if (Cross(to - from, corners[(i + other) % count] - from) <= 0) return std::nullopt;
    }
    // Sums a fan of triangles around the first corner; a unit square adds 0, 0.5, 0.5 and 0.
    area += Cross(from - corners[0], to - corners[0]) / 2;
    shape.m_vertices[i] = ToBox2d(from);
    shape.m_normals[i] = ToBox2d(Perpendicular(from - to) / length);
    shape.m_centroid += ToBox2d(from / static_cast<float>(count));
  }
  return area >= kLeastArea ? std::optional(shape) : std::nullopt;
}

}  // namespace

ColliderLink::ColliderLink(Collider& owner)
    : Link(Simulation::Of(owner), Simulation::Of(owner).staleColliders),
      owner_(owner),
      id_(simulation().collidersMade++) {}

Body* ColliderLink::body() const {
  // Until Refresh has run, carrier_ may name the former body, so the parents are searched instead.
  if (bodyIsStale_) return owner_.object().GetInParents<Body>();
  return carrier_ ? &carrier_->owner() : nullptr;
}

bool ColliderLink::inPlay() const {
  return !fixtures_.empty() && (!carrier_ || carrier_->inPlay());
}

bool ColliderLink::HearsStays(bool trigger, std::uint64_t step) {
  // Steps in ContactTracker count from 1 and hearingAsOf_ starts at 0, so the first question is
  // never answered from the unset flags.
  if (std::exchange(hearingAsOf_, step) != step) {
    const auto hears = [this](Hook hook) {
      return owner_.object().Hears(hook) || (carrier_ && carrier_->owner().object().Hears(hook));
    };
    hearsCollisionStays_ = hears(Hook::CollisionStay);
    hearsTriggerStays_ = hears(Hook::TriggerStay);
  }
  return trigger ? hearsTriggerStays_ : hearsCollisionStays_;
}

void ColliderLink::ShapeChanged() {
  shapeIsStale_ = true;
  Enqueue();
}

void ColliderLink::BodyChanged() {
  bodyIsStale_ = true;
  Enqueue();
}

void ColliderLink::Detach() {
  // Set even when there is no b2Body yet. The fixtures must go before the pointers are cleared,
  // because DestroyFixtures uses both.
  bodyIsStale_ = shapeIsStale_ = true;
  if (!box2d_) return;
  DestroyFixtures();
  if (carrier_) {
    carrier_->Disown(*this);
  } else {
    simulation().world.DestroyBody(box2d_);
  }
  carrier_ = nullptr;
  box2d_ = nullptr;
}

void ColliderLink::Refresh() {
  if (!owner_.running()) return;
  if (bodyIsStale_) Attach(body());
  const SceneObject& object = owner_.object();
  if (!carrier_) MoveTo(*box2d_, object);

  if (std::exchange(layer_, object.layer()) != layer_ && !fixtures_.empty()) {
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
    Disturb(*box2d_);
  }

  // Without a carrier the object is measured against itself, so moving or turning it leaves the
  // fixtures alone and only a change of scale rebuilds them.
  const Placement placement = Placement::Of(object, carrier_ ? carrier_->owner().object() : object);
  if (!shapeIsStale_ && (!placement.IsSane() || placement.IsNear(placement_))) return;
  shapeIsStale_ = false;
  placement_ = placement;
  DestroyFixtures();
  CreateFixtures();
}

void ColliderLink::Attach(Body* body) {
  BodyLink* carrier = body ? &BodyLink::Of(*body) : nullptr;
  // Detach marks the shape stale as well, which makes Refresh go on to create fixtures on the new
  // body. It also sets bodyIsStale_, so that flag is cleared last.
  if (!box2d_ || carrier != carrier_) {
    Detach();
    carrier_ = carrier;
    if (carrier_) carrier_->Adopt(*this);
    // One b2Body each, because taking a fixture off walks all the others on its body.
    const b2BodyDef fixed;
    box2d_ = carrier_ ? &carrier_->box2d() : simulation().world.CreateBody(&fixed);
  }
  bodyIsStale_ = false;
}

void ColliderLink::DestroyFixtures() {
  if (fixtures_.empty()) return;
  // Must come first: a static body finds the neighbours to wake through the bounds of its
  // fixtures.
  Disturb(*box2d_);
  const auto destroy = [this] {
    // The newest are at the head of the body's list.
    for (; !fixtures_.empty(); fixtures_.pop_back()) box2d_->DestroyFixture(fixtures_.back());
  };
  if (!carrier_) return destroy();
  carrier_->KeepingVelocity(destroy);
  carrier_->MassChanged();
}

void ColliderLink::CreateFixtures() {
  const auto& [center, radius, outline, triangles] = owner_.figure_;
  if (radius > 0.0f) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(placement_.ToBody(center));
    // A circle cannot be stretched, so the longer axis counts: radius 0.5 scaled by 2 and 3
    // becomes 1.5.
    circle.m_radius = radius * placement_.circleScale;
    if (circle.m_radius >= kLeastLength && circle.m_radius <= kFarthest &&
        IsInReach(FromBox2d(circle.m_p))) {
      Add(circle);
    }
  } else if (!AddIfConvex(outline)) {
    // Indices are taken in threes and a leftover one or two are ignored. A triangle that is
    // refused leaves the others in place.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      AddIfConvex(
          std::array{outline[triangles[i]], outline[triangles[i + 1]], outline[triangles[i + 2]]});
    }
  }
  Disturb(*box2d_);
  if (carrier_) carrier_->MassChanged();
}

bool ColliderLink::AddIfConvex(std::span<const Vec2> corners) {
  if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
  std::array<Vec2, b2_maxPolygonVertices> placed;
  std::ranges::transform(corners, placed.begin(), [this](Vec2 p) { return placement_.ToBody(p); });
  const std::optional<b2PolygonShape> shape = ConvexShape({placed.data(), corners.size()});
  if (shape) Add(*shape);
  return shape.has_value();
}

void ColliderLink::Add(const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  def.isSensor = owner_.trigger();
  def.friction = owner_.friction();
  def.restitution = owner_.bounciness();
  fixtures_.push_back(box2d_->CreateFixture(&def));
}
