#pragma once

#include "engine/physics/Collider.h"
#include "util/Math.h"

// Two solid colliders touching, as one of them sees it.
//
// A pair of colliders gives one enter, one stay in each later step that it is awake, and one exit,
// whatever their shapes and however these are rescaled or re-cut meanwhile. The same goes for
// triggers. Reports come after the step, to the collider's object and to its body's, and may
// change or destroy anything: both sides of a pair get theirs, but a collider that was taken out
// of play meanwhile enters no further pairs. A destroyed collider leaves without an exit.
//
// Solid colliders report only while one of the two bodies is dynamic and not frozen. Triggers
// also notice kinematic and frozen bodies.
struct Collision {
  Collider& other;
  Collider& own;
  Vec2 relativeVelocity;  // the other body's less the own, before they acted on each other
  Vec2 point;
  Vec2 normal;  // points toward `own`
};
