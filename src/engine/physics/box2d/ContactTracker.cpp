#include "engine/physics/box2d/ContactTracker.h"

#include <optional>
#include <utility>

#include "engine/physics/Collision.h"
#include "engine/physics/box2d/BodyLink.h"
#include "engine/physics/box2d/ColliderLink.h"
#include "engine/physics/box2d/Convert.h"
#include "engine/physics/box2d/FixtureSearch.h"
#include "engine/physics/box2d/Seams.h"
#include "engine/physics/box2d/Simulation.h"

namespace {

bool IsDynamic(const b2Body& body) { return body.GetType() == b2_dynamicBody; }

bool IsStirring(const b2Body& body) { return body.GetType() != b2_staticBody && body.IsAwake(); }

bool HasTrigger(const b2Body& body) {
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) return true;
  }
  return false;
}

// To the collider's object, and to its body's if that is another.
template <class News>
void Tell(Collider& collider, Hook hook, News& news) {
  Body* body = collider.body();
  collider.object().Report(hook, news);
  if (body && &body->object() != &collider.object()) body->object().Report(hook, news);
}

}  // namespace

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  const bool pushes = ++checks_ > kMostChecks || !IsBehindSurface(*contact);
  contact->SetEnabled(pushes);
  Pair& pair = Touch(contact->GetFixtureA(), contact->GetFixtureB());
  if (std::exchange(pair.described, pair.described || pushes)) return;

  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const bool aIsFirst = pair.a == &LinkOf<ColliderLink>(contact->GetFixtureA());
  pair.point = FromBox2d(manifold.points[0]);
  pair.normal = FromBox2d(aIsFirst ? -manifold.normal : manifold.normal);
}

void ContactTracker::Collect() {
  // PreSolve sees neither triggers nor sleepers.
  for (b2Contact* each = simulation_.world.GetContactList(); each; each = each->GetNext()) {
    if (each->IsTouching()) Touch(each->GetFixtureA(), each->GetFixtureB());
  }
  CollectUndrivenTriggers();
  // Now, before a report thaws or wakes anything.
  for (Pair* pair : pairs_) pair->onHold = pair->touchedIn != step_ && IsOnHold(*pair);
}

void ContactTracker::Deliver() {
  std::size_t kept = 0;
  for (Pair* pair : pairs_) {
    if (Advance(*pair)) {
      pairs_[kept++] = pair;
    } else {
      pairsByKey_.erase(std::uint64_t{pair->key});
    }
  }
  pairs_.resize(kept);
  ++step_;
}

ContactTracker::Pair& ContactTracker::Touch(b2Fixture* first, b2Fixture* second) {
  ColliderLink* a = &LinkOf<ColliderLink>(first);
  ColliderLink* b = &LinkOf<ColliderLink>(second);
  if (a->id() > b->id()) std::swap(a, b);
  const bool trigger = first->IsSensor() || second->IsSensor();
  const std::uint64_t key = std::uint64_t{a->id()} << 33 | std::uint64_t{b->id()} << 1 | trigger;

  const auto [entry, isNew] = pairsByKey_.try_emplace(key);
  Pair& pair = entry->second;
  if (isNew) {
    pair = {key, a, b, a->owner().lifetime(), b->owner().lifetime()};
    pair.trigger = trigger;
    pairs_.push_back(&pair);
  }
  if (std::exchange(pair.touchedIn, step_) != step_) {
    pair.described = false;
    pair.relativeVelocity =
        FromBox2d(b->box2d()->GetLinearVelocity() - a->box2d()->GetLinearVelocity());
  }
  return pair;
}

// Box2D makes no contacts unless one body is dynamic, so a moving body that it does not drive
// finds here the others that it does not drive either, where one of the two is a trigger. Every
// search of the tree costs about the same however little it finds, and a belt is many such bodies,
// so those without a trigger of their own share one search for the triggers near any of them. What
// each fixture's own search would have found is what of these overlaps it, in the same order.
void ContactTracker::CollectUndrivenTriggers() {
  undriven_.clear();
  std::optional<b2AABB> reach;
  for (BodyLink* link : simulation_.bodies) {
    b2Body& body = link->box2d();
    if (IsDynamic(body) || !IsStirring(body) || !body.IsEnabled() || !body.GetFixtureList())
      continue;
    undriven_.push_back(&body);
    if (HasTrigger(body)) continue;
    for (const b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
      if (!reach) reach = own->GetAABB(0);
      reach->Combine(own->GetAABB(0));
    }
  }
  if (undriven_.empty()) return;

  triggersNear_.clear();
  if (reach) {
    ForFixturesNearWithBounds(simulation_.world, *reach,
                              [&](b2Fixture* other, const b2AABB& bounds) {
                                if (other->IsSensor() && !IsDynamic(*other->GetBody()))
                                  triggersNear_.push_back({other, bounds});
                              });
  }
  for (b2Body* body : undriven_) {
    if (!HasTrigger(*body)) {
      TouchOverlapping(*body, triggersNear_);
      continue;
    }
    b2AABB own = body->GetFixtureList()->GetAABB(0);
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      own.Combine(fixture->GetAABB(0));
    }
    fixturesNear_.clear();
    ForFixturesNearWithBounds(simulation_.world, own, [&](b2Fixture* other, const b2AABB& bounds) {
      if (other->GetBody() != body && !IsDynamic(*other->GetBody())) {
        fixturesNear_.push_back({other, bounds});
      }
    });
    TouchOverlapping(*body, fixturesNear_);
  }
}

void ContactTracker::TouchOverlapping(b2Body& body, std::span<const Neighbour> neighbours) {
  for (b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
    for (const auto& [other, bounds] : neighbours) {
      if ((own->IsSensor() || other->IsSensor()) && b2TestOverlap(bounds, own->GetAABB(0)) &&
          simulation_.LayersMeet(LinkOf<ColliderLink>(own).layer(),
                                 LinkOf<ColliderLink>(other).layer()) &&
          b2TestOverlap(own->GetShape(), 0, other->GetShape(), 0, body.GetTransform(),
                        other->GetBody()->GetTransform())) {
        Touch(own, other);
      }
    }
  }
}

bool ContactTracker::Advance(Pair& pair) {
  if (!pair.alive()) return false;
  const bool touched = pair.touchedIn == step_;
  if (touched && pair.entered && !pair.a->HearsStays(pair.trigger, step_) &&
      !pair.b->HearsStays(pair.trigger, step_)) {
    return true;
  }

  if (!CanMeet(pair) || (!touched && !pair.onHold)) {
    if (pair.entered) Report(pair, Hook::CollisionExit, Hook::TriggerExit);
    return false;
  }
  if (!std::exchange(pair.entered, true)) {
    Report(pair, Hook::CollisionEnter, Hook::TriggerEnter);
  } else if (touched && (IsStirring(*pair.a->box2d()) || IsStirring(*pair.b->box2d()))) {
    Report(pair, Hook::CollisionStay, Hook::TriggerStay);
  }
  return true;
}

// As things stand after the reports so far.
bool ContactTracker::CanMeet(const Pair& pair) const {
  const Collider& a = pair.a->owner();
  const Collider& b = pair.b->owner();
  return pair.a->inPlay() && pair.b->inPlay() && simulation_.LayersMeet(a.layer(), b.layer()) &&
         pair.trigger == (a.trigger() || b.trigger());
}

// Whether nobody has looked at the pair in this step, so that it stands as it was.
bool ContactTracker::IsOnHold(const Pair& pair) {
  if (!pair.alive() || !pair.a->inPlay() || !pair.b->inPlay()) return false;
  const b2Body& a = *pair.a->box2d();
  const b2Body& b = *pair.b->box2d();
  if (IsDynamic(a) || IsDynamic(b)) return false;
  return !pair.trigger || (!IsStirring(a) && !IsStirring(b));
}

void ContactTracker::Report(const Pair& pair, Hook ifSolid, Hook ifTrigger) {
  Collider& a = pair.a->owner();
  Collider& b = pair.b->owner();
  if (pair.trigger) {
    Tell(a, ifTrigger, b);
    Tell(b, ifTrigger, a);
    return;
  }
  const Collision forA{b, a, pair.relativeVelocity, pair.point, pair.normal};
  const Collision forB{a, b, -pair.relativeVelocity, pair.point, -pair.normal};
  Tell(a, ifSolid, forA);
  Tell(b, ifSolid, forB);
}
