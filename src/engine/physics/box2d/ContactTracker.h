#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "util/Math.h"

class ColliderLink;
class Simulation;

// Turns the contacts between fixtures into reports about pairs of colliders. It compares what
// touches in this step with what touched in the last, so fixtures may come and go in between.
class ContactTracker : public b2ContactListener {
 public:
  explicit ContactTracker(Simulation& simulation) : simulation_(simulation) {}

  // After Box2D's step, first one and then the other.
  void Collect();
  void Deliver();

  // Looking for seams is most of the work of a step. In a step that has more contacts checked
  // than a level ever needs, balls jammed into sand say, those past this many push, seam or not.
  static constexpr int kMostChecks = 3000;

  // Whether the steps since the last call went past it.
  bool TakeOverworked() { return std::exchange(checks_, 0) > kMostChecks; }

 private:
  // As `a` sees it.
  struct Pair {
    bool alive() const { return !lifeOfA.expired() && !lifeOfB.expired(); }

    std::uint64_t key = 0;
    ColliderLink* a = nullptr;
    ColliderLink* b = nullptr;
    std::weak_ptr<const void> lifeOfA;
    std::weak_ptr<const void> lifeOfB;
    std::uint64_t touchedIn = 0;  // a step
    Vec2 relativeVelocity;
    Vec2 point;
    Vec2 normal;
    bool trigger = false;
    bool described = false;  // in this step, by a contact that pushes
    bool onHold = false;
    bool entered = false;
  };

  void PreSolve(b2Contact* contact, const b2Manifold*) override;

  Pair& Touch(b2Fixture* first, b2Fixture* second);
  using Neighbour = std::pair<b2Fixture*, b2AABB>;  // with the bounds that the tree keeps for it

  void CollectUndrivenTriggers();
  void TouchOverlapping(b2Body& body, std::span<const Neighbour> neighbours);

  // Whether the pair goes on.
  bool Advance(Pair& pair);
  bool CanMeet(const Pair& pair) const;
  static bool IsOnHold(const Pair& pair);
  static void Report(const Pair& pair, Hook ifSolid, Hook ifTrigger);

  Simulation& simulation_;
  std::uint64_t step_ = 1;
  int checks_ = 0;
  std::unordered_map<std::uint64_t, Pair> pairsByKey_;
  std::vector<Pair*> pairs_;  // in the order they met
  // Kept only for their room.
  std::vector<b2Body*> undriven_;
  std::vector<Neighbour> triggersNear_;
  std::vector<Neighbour> fixturesNear_;
};
