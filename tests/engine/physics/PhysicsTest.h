/*
 * Holds what the physics tests share: a component that counts contact reports, a matcher for
 * points, and a fixture that owns an engine and builds simple shapes. The helpers create objects
 * through the scene and return the collider or body, so that tests can chain further settings.
 * Shapes have unit size and get their dimensions from the object's scale, so setting a new scale
 * later replaces the size given to the helper. A witness must sit on the object that gets the
 * reports, which for a body is the body's own.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "engine/TestEngine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

// Counts the reports that its object gets, of solids and triggers alike.
class Witness : public Component {
 public:
  int enters = 0;
  int stays = 0;
  int exits = 0;
  std::function<void(const Collision&)> onHit;

 private:
  void OnCollisionEnter(const Collision& hit) override {
    ++enters;
    if (onHit) onHit(hit);
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision&) override { ++exits; }
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider&) override { ++exits; }
};

MATCHER_P2(IsNear, point, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  // A distance equal to the tolerance still passes, while a NaN fails because it compares false.
  return glm::distance(arg, point) <= tolerance;
}

// A world solved as roughly as a level is.
class PhysicsTest : public testing::Test, public TestEngine {
 public:
  PhysicsTest() { physics.SetIterations(2, 1); }

  // Advances physics alone by fixed steps, without running frames of the engine, so a test knows
  // exactly how many steps were made.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) physics.Step(scene.time().stepLength);
  }

  // Of radius 2.
  Body& AddBall(Vec2 position, const BodyDef& def = {}) {
    SceneObject& ball = scene.Create("Ball");
    ball.Add<CircleCollider>();
    Body& body = ball.Add<Body>(def);
    // The pose is set after the body was added, so the body has to take it from the transform. A
    // scale of 4 turns the circle's default radius of 0.5 into 2.
    ball.SetXY(position).SetLocalScale(4.0f);
    return body;
  }

  BoxCollider& AddBox(Vec2 center, Vec2 size) {
    return scene.Create("Box").SetXY(center).SetLocalScale({size, 1.0f}).Add<BoxCollider>();
  }

  Body& AddBoard(Vec2 center, Vec2 size, const BodyDef& def = {}) {
    return AddBox(center, size).object().Add<Body>(def);
  }

  PolygonCollider& AddPolygon(std::vector<Vec2> outline) {
    return scene.Create("Polygon").Add<PolygonCollider>(PolygonDef{std::move(outline)});
  }

  // Flat on top, at y = 0, and ragged below so that it takes many triangles.
  static std::vector<Vec2> RaggedGround(int left, int right) {
    std::vector<Vec2> outline;
    // The bottom runs left to right and the top back again, so the outline is counterclockwise.
    // From 0 to 2 it is (0,-3), (1,-1), (2,-3), (2,0), (1,0), (0,0). Negative odd x give a
    // remainder of -1, which counts as true, so the pattern carries on left of zero.
    for (int x = left; x <= right; ++x) outline.emplace_back(x, x % 2 ? -1.0f : -3.0f);
    for (int x = right; x >= left; --x) outline.emplace_back(x, 0.0f);
    return outline;
  }

  // The engine belongs to a base class and is therefore built before this reference is bound.
  PhysicsWorld& physics = engine.physics();
};
