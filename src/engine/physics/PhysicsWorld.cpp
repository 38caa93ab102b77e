/*
 * Answers ray and overlap queries on the Box2D world, and passes settings and steps on to
 * Simulation. A query turns down input it cannot use, calls Sync() so that pending changes have
 * reached Box2D, and then walks the fixtures near its figure. Each fixture has to pass Sees() and
 * then an exact test, in RaySearch for rays and in Overlap() for the other figures. Several
 * fixtures can belong to one collider, so results are kept per collider, with its id settling ties
 * and order.
 */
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

// The test for a null `ignored` matters: without it, a filter that ignores nothing would hide the
// colliders whose body() is null.
bool Sees(const QueryFilter& filter, b2Fixture* fixture) {
  const auto& collider = LinkOf<ColliderLink>(fixture);
  return filter.layers.Has(collider.layer()) && (filter.triggers || !fixture->IsSensor()) &&
         (!filter.ignored || filter.ignored != collider.body());
}

// One ray, and the nearest hit among the fixtures that it has been tried against.
class RaySearch {
 public:
  RaySearch(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter)
      : origin_(origin),
        direction_(Unit(direction)),
        distance_(std::min(distance, kFarthest)),
        filter_(filter) {
    const Vec2 end = origin_ + direction_ * distance_;
    // False for a NaN distance too, which std::min lets through from its first argument. The last
    // test also catches a ray so short beside a large origin that its end rounds back to the
    // start.
    canHit_ = IsInReach(origin_) && distance_ > 0.0f && glm::distance(origin_, end) > kShortestRay;
    ray_ = {ToBox2d(origin_), ToBox2d(end), 1.0f};
  }

  bool CanHit() const { return canHit_; }
  const b2RayCastInput& ray() const { return ray_; }
  const std::optional<RayHit>& nearest() const { return nearest_; }

  // How far along the ray, in 0..1, a hit nearer than the nearest so far could still lie.
  float Try(b2Fixture* fixture) {
    // Preset to the answer for a ray that starts inside the fixture: distance 0 and a normal
    // against the ray. TestPoint() then skips RayCast(), which would have overwritten it.
    b2RayCastOutput hit{ToBox2d(-direction_), 0.0f};
    if (!Sees(filter_, fixture) ||
        !(fixture->TestPoint(ray_.p1) || fixture->RayCast(&hit, ray_, 0))) {
      // A miss rules out no part of the ray.
      return 1.0f;
    }
    const auto& collider = LinkOf<ColliderLink>(fixture);
    const float along = hit.fraction * distance_;
    // Pairs compare by distance first and by id second: of two hits at distance 3 with ids 7 and
    // 4, the one with id 4 wins in whatever order they are met.
    if (!nearest_ ||
        std::pair(along, collider.id()) <
            std::pair(nearest_->distance, ColliderLink::Of(*nearest_->collider).id())) {
      nearest_ = {&collider.owner(), origin_ + direction_ * along, FromBox2d(hit.normal), along};
    }
    // A little past the hit, so that an older collider at the same distance is still found.
    return hit.fraction + b2_linearSlop;
  }

 private:
  Vec2 origin_;
  Vec2 direction_;
  float distance_;
  // A reference, so the filter must outlive the search.
  const QueryFilter& filter_;
  bool canHit_ = false;
  b2RayCastInput ray_;
  std::optional<RayHit> nearest_;
};

// What comes within `radius` of the convex hull of up to four corners.
std::vector<Collider*> Overlap(Simulation& simulation, std::span<const Vec2> corners, float radius,
                               const QueryFilter& filter) {
  // Written as a negated >= so that a NaN radius is refused along with negative ones; 0 is fine.
  if (!std::ranges::all_of(corners, IsInReach) || !(radius >= 0.0f)) return {};
  simulation.Sync();
  radius = std::min(radius, kFarthest);

  // The proxy below keeps a pointer to these points instead of a copy, so they must live until the
  // last b2Distance().
  std::array<b2Vec2, 4> hull;
  std::ranges::transform(corners, hull.begin(), ToBox2d);
  Rect bounds{corners[0], corners[0]};
  for (const Vec2& p : corners) bounds = {glm::min(bounds.min, p), glm::max(bounds.max, p)};

  b2DistanceInput input;
  input.proxyA.Set(hull.data(), static_cast<int>(corners.size()), radius);
  input.transformA.SetIdentity();
  // Counts both radii, so that touching figures come out at distance 0. A query circle of radius 1
  // finds a circle of radius 0.5 whose centre is 1.2 away, as 1.2 is less than 1.5.
  input.useRadii = true;

  std::vector<Collider*> found;
  const auto idOf = [](const Collider* collider) { return ColliderLink::Of(*collider).id(); };
  const b2AABB reach{ToBox2d(bounds.min - radius), ToBox2d(bounds.max + radius)};
  ForFixturesNear(simulation.world, reach, [&](b2Fixture* fixture) {
    if (!Sees(filter, fixture)) return;
    Collider* collider = &LinkOf<ColliderLink>(fixture).owner();
    // Keeps `found` sorted by id and shows at once whether another fixture of this collider got in
    // before. A fixture that misses leaves no trace, so the collider's other fixtures still get
    // their turn.
    const auto place = std::ranges::lower_bound(found, idOf(collider), {}, idOf);
    if (place != found.end() && *place == collider) return;

    input.proxyB.Set(fixture->GetShape(), 0);
    input.transformB = fixture->GetBody()->GetTransform();
    // b2Distance() reads the cache before it fills it; a count of 0 makes it start afresh.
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
  // Box2D applies no gravity to sleeping bodies, so they would otherwise stay at rest under the
  // old one.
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
  // Overwrites all 32 pairs of this layer, including the one with itself: it meets itself only if
  // `others` has it.
  for (int other = 0; other < LayerMask::kLayerCount; ++other) {
    SetLayersMeet(layer, other, others.Has(other));
  }
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                            const QueryFilter& filter) const {
  RaySearch search(origin, direction, distance, filter);
  if (!search.CanHit()) return std::nullopt;
  simulation_->Sync();
  ForFixturesAlong(simulation_->world, search.ray(),
                   [&](b2Fixture* fixture, const b2RayCastInput& rest) {
                     // The min keeps the ray from growing back: once a hit has cut it to 0.4, a
                     // miss that returns 1 leaves it at 0.4.
                     return std::min(rest.maxFraction, search.Try(fixture));
                   });
  return search.nearest();
}

std::pair<std::optional<RayHit>, std::optional<RayHit>> PhysicsWorld::RaycastBothWays(
    Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) const {
  RaySearch ahead(origin, direction, distance, filter);
  RaySearch behind(origin, -direction, distance, filter);
  // The shared line needs both far ends to be usable. Otherwise each direction is tried alone, and
  // the one that cannot hit gives nothing.
  if (!ahead.CanHit() || !behind.CanHit()) {
    return {Raycast(origin, direction, distance, filter),
            Raycast(origin, -direction, distance, filter)};
  }
  simulation_->Sync();
  // The two rays lie on one line, so one walk along all of it meets whatever either can hit.
  const b2RayCastInput line{behind.ray().p2, ahead.ray().p2, 1.0f};
  ForFixturesAlong(simulation_->world, line, [&](b2Fixture* fixture, const b2RayCastInput& rest) {
    ahead.Try(fixture);
    behind.Try(fixture);
    // Both Try() results are fractions of their own ray, not of this line, so they cannot shorten
    // the walk.
    return rest.maxFraction;
  });
  return {ahead.nearest(), behind.nearest()};
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius,
                                                   const QueryFilter& filter) const {
  // A single corner with a radius is a circle, as two are a capsule in OverlapCapsule().
  return Overlap(*simulation_, std::array{center}, radius, filter);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float degrees,
                                                const QueryFilter& filter) const {
  // Half of each side, turned: size 4 by 2 at 0 degrees puts the corners at (±2, ±1) from the
  // centre.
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
