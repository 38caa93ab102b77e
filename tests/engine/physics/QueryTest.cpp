/*
 * Tests rays and overlap queries against scenes whose answers can be worked out by hand. Filters
 * decide which colliders count, by body, by layer and by whether triggers are included. Queries
 * read the current transforms, so these tests ask without stepping the world first. Where a method
 * does the work of two, its answer is compared with that of the simpler calls.
 */
#include "engine/physics/PhysicsTest.h"

namespace {

using QueryTest = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(QueryTest, RayFindsTheNearestThatPassesTheFilter) {
  Body& self = AddBall({0, 0});
  Collider& wall = AddBox({20, 0}, {2, 2});
  Collider& trigger = AddBox({5, 0}, {2, 2}).SetTrigger(true);
  Collider& glass = AddBox({10, 0}, {2, 2});
  glass.object().SetLayer(28);
  const QueryFilter others = QueryFilter().Ignoring(&self);
  const auto cast = [&](const QueryFilter& filter) {
    // The direction is 3 long on purpose: distances must come out in world units and not in
    // multiples of it. A miss makes value() throw, which fails the test.
    return physics.Raycast({0, 0}, {3, 0}, 30, filter).value();
  };

  EXPECT_EQ(cast({}).collider->body(), &self);
  // A ray that starts inside a collider reports it at distance 0.
  EXPECT_EQ(cast({}).distance, 0);
  EXPECT_EQ(cast(others).collider, &glass);
  EXPECT_EQ(cast(others.WithTriggers()).collider, &trigger);
  // Without layer 28 the glass is passed over, and the trigger is left out by default, so the ray
  // goes on to the wall's face at 20 - 1 = 19.
  const RayHit hit = cast(QueryFilter(LayerMask::All().Without(28)).Ignoring(&self));
  EXPECT_EQ(hit.collider, &wall);
  EXPECT_NEAR(hit.distance, 19, 1e-4f);
  EXPECT_THAT(hit.point, IsNear(Vec2(19, 0), 1e-4f));
  EXPECT_THAT(hit.normal, IsNear(Vec2(-1, 0), 1e-4f));
  // The nearest face, that of the glass, is at 10 - 1 = 9, just out of reach for a ray of 8.9.
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 8.9f, others));
}

// One call that looks ahead and behind must give the same as two separate casts, down to the last
// bit of distance and normal. The boxes differ in height and angle, and one trigger lies among
// them.
TEST_F(QueryTest, RaysBothWaysFindWhatTwoRaysFind) {
  for (int x = 0; x < 12; ++x) {
    AddBox({3.0f * x, 0.5f * (x % 3)}, {1.5f, 1.0f + x % 2}).object().SetAngle(15.0f * x);
  }
  AddBox({10, 0}, {1, 1}).SetTrigger(true);
  const QueryFilter filter = QueryFilter().WithTriggers();
  int hits = 0;
  for (int i = 0; i < 60; ++i) {
    const Vec2 origin{0.6f * i, std::sin(i * 0.7f)};
    const Vec2 direction = Direction(37.0f * i);
    const float distance = 1.0f + (i % 7);
    const auto [ahead, behind] = physics.RaycastBothWays(origin, direction, distance, filter);
    for (const auto& [found, expected] :
         {std::pair(ahead, physics.Raycast(origin, direction, distance, filter)),
          std::pair(behind, physics.Raycast(origin, -direction, distance, filter))}) {
      ASSERT_EQ(found.has_value(), expected.has_value()) << "ray " << i;
      if (!found) continue;
      ++hits;
      EXPECT_EQ(found->collider, expected->collider) << "ray " << i;
      EXPECT_EQ(found->distance, expected->distance) << "ray " << i;
      EXPECT_EQ(found->normal, expected->normal) << "ray " << i;
    }
  }
  // Guards against a test that passes because nearly every ray misses.
  EXPECT_GT(hits, 40);
}

// Results come in order of creation, whatever the position: right was made first. Each collider is
// listed once, however many of its triangles are touched.
TEST_F(QueryTest, OverlapsGiveEachColliderOnceTheOldestFirst) {
  Collider* right = &AddPolygon(RaggedGround(10, 20));
  Collider* left = &AddPolygon(RaggedGround(0, 10));
  Collider* bowl = &AddPolygon({{0, 20}, {1, 11}, {9, 11}, {10, 20}, {10, 10}, {0, 10}});
  EXPECT_THAT(physics.OverlapCircle({10, 0}, 5), ElementsAre(right, left));
  // The circle lies in the hollow of the bowl, its lowest point at 12 and the bowl's floor at 11,
  // so a concave outline must not be filled in.
  EXPECT_THAT(physics.OverlapCircle({5, 15}, 3), IsEmpty());
  EXPECT_THAT(physics.OverlapCapsule({5, 30}, {5, -30}, 1), ElementsAre(left, bowl));
  // A capsule whose ends coincide acts as a circle: from y = 1 a radius of 1.1 just reaches the
  // ground at 0.
  EXPECT_THAT(physics.OverlapCapsule({5, 1}, {5, 1}, 1.1f), ElementsAre(left));
  EXPECT_THAT(physics.OverlapBox({15, 5}, {12, 1}, 0), IsEmpty());
  // Turned by 90 degrees the box is 12 high, from y = -1 to 11, and dips into the ground that it
  // cleared when flat.
  EXPECT_THAT(physics.OverlapBox({15, 5}, {12, 1}, 90), ElementsAre(right));
}

TEST_F(QueryTest, ShapesFollowTheirTransformsAtOnce) {
  const auto reach = [&](Vec2 center, Vec2 direction) {
    // The ray comes from 50 units outside back towards the centre, so 50 minus its distance is how
    // far the shape reaches in that direction.
    return 50 - physics.Raycast(center + 50.0f * direction, -direction, 50).value().distance;
  };
  SceneObject& ball = AddBall({0, 0}).object();
  EXPECT_NEAR(reach({0, 0}, {0, 1}), 2, 1e-2f);
  // A circle stays round under an uneven scale and takes the larger one: 0.5 * 6 = 3 both ways.
  // The tilt out of the plane does not shrink it.
  ball.SetXY({7, 7}).SetLocalScale({2, 6, 1}).SetRotation(Euler({40, 0, 30}));
  EXPECT_NEAR(reach({7, 7}, {1, 0}), 3, 1e-2f);
  EXPECT_NEAR(reach({7, 7}, {0, 1}), 3, 1e-2f);
  ball.SetActive(false);

  SceneObject& mirror = scene.Create("Mirror").SetLocalScale({-10, 2, 1});
  // The child is turned inside a parent that is mirrored and stretched, yet its box must cover 10
  // by 2 in the world. Once the parent turns by 90 degrees, the reach along x drops from 5 to 1.
  Collider& box = mirror.AddChild("Turned").SetLocalAngle(90).Add<BoxCollider>();
  EXPECT_NEAR(reach({0, 0}, {1, 0}), 5, 1e-3f);
  mirror.SetAngle(90);
  EXPECT_NEAR(reach({0, 0}, {1, 0}), 1, 1e-3f);
  EXPECT_THAT(box.bounds().max, IsNear(Vec2(1, 5), 1e-3f));
}

}  // namespace
