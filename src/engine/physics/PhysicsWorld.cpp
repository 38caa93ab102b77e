#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>

#include <array>
#include <span>

#include "engine/physics/box2d/ColliderLink.h"
#include "engine/physics/box2d/Convert.h"
#include "engine/physics/box2d/FixtureSearch.h"
#include "engine/physics/box2d/Simulation.h"

namespace {

constexpr int kMostIterations = 1000;
constexpr float kShortestRay = 1e-6f;

bool Sees(const QueryFilter& filter, b2Fixture* fixture) {
  const auto& collider = LinkOf<ColliderLink>(fixture);
  return filter.layers.Has(collider.layer()) && (filter.triggers || !fixture->IsSensor()) &&
         (!filter.ignored || filter.ignored != collider.body());
}

// What comes within `radius` of the convex hull of up to four corners.
std::vector<Collider*> Overlap(Simulation& simulation, std::span<const Vec2> corners, float radius,
                               const QueryFilter& filter) {
  if (!std::ranges::all_of(corners, IsInReach) || !(radius >= 0.0f)) return {};
  simulation.Sync();
  radius = std::min(radius, kFarthest);

  std::array<b2Vec2, 4> hull;
  std::ranges::transform(corners, hull.begin(), ToBox2d);
  Rect bounds{corners[0], corners[0]};
  for (const Vec2& p : corners) bounds = {glm::min(bounds.min, p), glm::max(bounds.max, p)};

  b2DistanceInput input;
  input.proxyA.Set(hull.data(), static_cast<int>(corners.size()), radius);
  input.transformA.SetIdentity();
  input.useRadii = true;

  std::vector<Collider*> found;
  const auto idOf = [](const Collider* collider) { return ColliderLink::Of(*collider).id(); };
  const b2AABB reach{ToBox2d(bounds.min - radius), ToBox2d(bounds.max + radius)};
  ForFixturesNear(simulation.world, reach, [&](b2Fixture* fixture) {
    if (!Sees(filter, fixture)) return;
    Collider* collider = &LinkOf<ColliderLink>(fixture).owner();
    const auto place = std::ranges::lower_bound(found, idOf(collider), {}, idOf);
    if (place != found.end() && *place == collider) return;

    input.proxyB.Set(fixture->GetShape(), 0);
    input.transformB = fixture->GetBody()->GetTransform();
    b2SimplexCache cache{};
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &input);
    if (gap.distance <= 0.0f) found.insert(place, collider);
  });
  return found;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const { return FromBox2d(simulation_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
  if (!IsInReach(gravity) || gravity == this->gravity()) return;
  b2World& world = simulation_->world;
  world.SetGravity(ToBox2d(gravity));
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void PhysicsWorld::SetIterations(int velocity, int position) {
  simulation_->velocityIterations = std::min(velocity, kMostIterations);
  simulation_->positionIterations = std::min(position, kMostIterations);
}

bool PhysicsWorld::LayersMeet(int a, int b) const { return simulation_->LayersMeet(a, b); }

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
  simulation_->SetLayersMeet(a, b, meet);
}

void PhysicsWorld::SetLayerMeetsOnly(int layer, LayerMask others) {
  for (int other = 0; other < LayerMask::kLayerCount; ++other) {
    SetLayersMeet(layer, other, others.Has(other));
  }
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                            const QueryFilter& filter) const {
  direction = Unit(direction);
  distance = std::min(distance, kFarthest);
  const Vec2 end = origin + direction * distance;
  if (!IsInReach(origin) || !(distance > 0.0f) || !(glm::distance(origin, end) > kShortestRay)) {
    return std::nullopt;
  }
  simulation_->Sync();

  std::optional<RayHit> nearest;
  const b2RayCastInput ray{ToBox2d(origin), ToBox2d(end), 1.0f};
  ForFixturesAlong(simulation_->world, ray, [&](b2Fixture* fixture, const b2RayCastInput& rest) {
    b2RayCastOutput hit{ToBox2d(-direction), 0.0f};
    if (!Sees(filter, fixture) || !(fixture->TestPoint(ray.p1) || fixture->RayCast(&hit, ray, 0))) {
      return rest.maxFraction;
    }
    const auto& collider = LinkOf<ColliderLink>(fixture);
    const float along = hit.fraction * distance;
    if (!nearest || std::pair(along, collider.id()) <
                        std::pair(nearest->distance, ColliderLink::Of(*nearest->collider).id())) {
      nearest = {&collider.owner(), origin + direction * along, FromBox2d(hit.normal), along};
    }
    // A little past the hit, so that an older collider at the same distance is still found.
    return std::min(rest.maxFraction, hit.fraction + b2_linearSlop);
  });
  return nearest;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius,
                                                   const QueryFilter& filter) const {
  return Overlap(*simulation_, std::array{center}, radius, filter);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float degrees,
                                                const QueryFilter& filter) const {
  const Vec2 x = Direction(degrees) * size.x / 2.0f;
  const Vec2 y = Perpendicular(Direction(degrees)) * size.y / 2.0f;
  const std::array corners{center - x - y, center + x - y, center + x + y, center - x + y};
  return Overlap(*simulation_, corners, 0.0f, filter);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(Vec2 from, Vec2 to, float radius,
                                                    const QueryFilter& filter) const {
  return Overlap(*simulation_, std::array{from, to}, radius, filter);
}

void PhysicsWorld::ForgetHistory() { simulation_->RenewBroadPhase(); }

void PhysicsWorld::Step(float seconds) { simulation_->Step(seconds); }

double PhysicsWorld::solverSeconds() const { return simulation_->solverTime().count(); }
