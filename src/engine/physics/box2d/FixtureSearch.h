#pragma once

#include <box2d/box2d.h>

// Calls `visit` with every fixture that may reach into the bounds.
template <class Visit>
void ForFixturesNear(const b2World& world, const b2AABB& bounds, Visit visit) {
  struct Search {
    bool QueryCallback(int proxy) {
      visit(static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture);
      return true;
    }

    const b2BroadPhase& broadPhase;
    Visit& visit;
  } search{world.GetContactManager().m_broadPhase, visit};
  search.broadPhase.Query(&search, bounds);
}

// The same, with the bounds that the tree keeps for each: `visit(fixture, bounds)`.
template <class Visit>
void ForFixturesNearWithBounds(const b2World& world, const b2AABB& bounds, Visit visit) {
  struct Search {
    bool QueryCallback(int proxy) {
      visit(static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture,
            broadPhase.GetFatAABB(proxy));
      return true;
    }

    const b2BroadPhase& broadPhase;
    Visit& visit;
  } search{world.GetContactManager().m_broadPhase, visit};
  search.broadPhase.Query(&search, bounds);
}

// Calls `visit` with every fixture that the ray may cross, and the ray as far as it still reaches.
// `visit` answers how far along it, in 0..1, the search is to go on; 0 ends it.
template <class Visit>
void ForFixturesAlong(const b2World& world, const b2RayCastInput& ray, Visit visit) {
  struct Search {
    float RayCastCallback(const b2RayCastInput& rest, int proxy) {
      return visit(static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture, rest);
    }

    const b2BroadPhase& broadPhase;
    Visit& visit;
  } search{world.GetContactManager().m_broadPhase, visit};
  search.broadPhase.RayCast(&search, ray);
}
