#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "util/Math.h"

class Body;
class Collider;
class Simulation;

// What a query sees. A LayerMask will do for one.
struct QueryFilter {
  constexpr QueryFilter(LayerMask layers = LayerMask::All()) : layers(layers) {}

  constexpr QueryFilter WithTriggers() const {
    QueryFilter filter = *this;
    filter.triggers = true;
    return filter;
  }
  constexpr QueryFilter Ignoring(const Body* body) const {
    QueryFilter filter = *this;
    filter.ignored = body;
    return filter;
  }

  LayerMask layers;
  bool triggers = false;
  const Body* ignored = nullptr;
};

struct RayHit {
  Collider* collider = nullptr;  // never null
  Vec2 point;
  Vec2 normal;
  float distance = 0.0f;
};

// The simulation of all bodies, colliders and joints, and questions about where they are.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  Vec2 gravity() const;  // units/s², 20 downward at first
  void SetGravity(Vec2 gravity);

  // 8 and 3 at first. While there are joints the solver takes as many more as these need to hold.
  void SetIterations(int velocity, int position);

  // Whether colliders on the two layers touch and report. At first all do.
  bool LayersMeet(int a, int b) const;
  void SetLayersMeet(int a, int b, bool meet);
  void SetLayerMeetsOnly(int layer, LayerMask others);

  // Queries see every change made so far, and ignore which layers meet ---------------------------

  // The nearest collider along the ray. A ray that starts inside one hits it at distance 0, with
  // the normal against the ray. `direction` may have any length but 0.
  std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                const QueryFilter& filter = {}) const;

  // The nearest collider along `direction` and the nearest against it, as two Raycasts would
  // find them, for about the cost of one.
  std::pair<std::optional<RayHit>, std::optional<RayHit>> RaycastBothWays(
      Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter = {}) const;

  // Every collider that the figure touches, once each, the oldest first.
  std::vector<Collider*> OverlapCircle(Vec2 center, float radius,
                                       const QueryFilter& filter = {}) const;
  std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float degrees,
                                    const QueryFilter& filter = {}) const;
  // A circle swept from one point to another.
  std::vector<Collider*> OverlapCapsule(Vec2 from, Vec2 to, float radius,
                                        const QueryFilter& filter = {}) const;

  // Box2D solves contacts in an order that depends on all the shapes it has ever held. After this
  // it depends only on those it holds now, so what is built next plays the same every time.
  void ForgetHistory();

  // Simulates, moves the objects and delivers the contact reports.
  void Step(float seconds);

  // The processor time spent inside Box2D's own step so far, for benchmarks.
  double solverSeconds() const;

 private:
  friend class Simulation;

  std::unique_ptr<Simulation> simulation_;
};
