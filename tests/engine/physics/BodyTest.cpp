/*
 * Tests how a body's mass, motion and ownership of colliders show in its velocity and pose. A
 * typical test builds a small scene with the fixture's helpers, sets velocities or targets,
 * advances the world and compares the result with figures worked out by hand. The expected
 * distances rest on a step of 0.02 s, so that 50 steps make one second. The last two tests look at
 * the whole simulation instead: one plays a scene twice and wants equal floats, the other feeds in
 * extreme numbers and wants finite state after each step.
 */
#include <limits>
#include <random>

#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsTest.h"

namespace {

using BodyTest = PhysicsTest;

// Inertia is m(w² + h²) / 12 = 3 * 40 / 12 = 10, taken from the scaled size and unaffected by the
// angle. The impulse of 6 along x gives 6 / 3 = 2 units per second. It acts 3 above the centre, so
// its turning part is -3 * 6 = -18, and -18 / 10 rad/s is then compared in degrees.
TEST_F(BodyTest, MassIsAsSetAndInertiaFollowsTheShape) {
  Body& board = AddBoard({10, 10}, {1, 1});
  board.object().SetLocalScale({6, 2, 1}).SetAngle(90);
  board.SetMass(3).AddImpulse({6, 0}, {10, 13});
  EXPECT_NEAR(board.inertia(), 3 * (36 + 4) / 12.0f, 1e-3f);
  EXPECT_THAT(board.velocity(), IsNear(Vec2(2, 0), 1e-4f));
  EXPECT_NEAR(board.angularVelocity(), Degrees(-18 / 10.0f), 0.01f);
}

// The second Freeze must not overwrite the motion saved by the first, and velocity or impulses
// given while frozen must not come back with Thaw. The circle sits 3 off the object's origin, so
// the centre of mass is not the point that the transform moves.
TEST_F(BodyTest, ThawGivesBackTheMotionOfTheFirstFreeze) {
  SceneObject& object = scene.Create("Lopsided");
  object.Add<CircleCollider>(CircleDef{.center = {3, 0}});
  Body& body = object.Add<Body>(BodyDef{.gravityScale = 0, .angularDrag = 0});
  body.SetVelocity({3, 4}).SetAngularVelocity(90);
  Step();
  const Vec2 position = object.xy();
  body.Freeze();
  body.Freeze();
  body.SetVelocity({9, 9}).AddImpulse({9, 9});
  Step(10);
  EXPECT_EQ(object.xy(), position);
  body.Thaw();
  Step();
  EXPECT_THAT(body.velocity(), IsNear(Vec2(3, 4), 1e-4f));
  EXPECT_NEAR(body.angularVelocity(), 90, 1e-3f);
}

// One child body is created before its parent and one after, so a pose that wrongly followed the
// parent would show in either order of update. The parent falls and spins, yet the older child
// stays put and even sleeps, while the younger moves 50 * 0.02 * 1 = 1 unit, from 10 to 11.
TEST_F(BodyTest, NestedBodiesMoveOnTheirOwn) {
  Body& older = AddBall({-10, 0}, {.gravityScale = 0});
  Body& parent = AddBall({0, 0}).SetAngularVelocity(200);
  Body& younger = AddBall({10, 0}, {.gravityScale = 0}).SetVelocity({1, 0});
  older.object().SetParent(&parent.object());
  younger.object().SetParent(&parent.object());
  Step(50);
  EXPECT_LT(parent.object().xy().y, -9);
  EXPECT_THAT(older.object().xy(), IsNear(Vec2(-10, 0), 1e-3f));
  EXPECT_THAT(younger.object().xy(), IsNear(Vec2(11, 0), 1e-3f));
  EXPECT_TRUE(older.sleeping());
}

TEST_F(BodyTest, ColliderIsStaticOnceItsBodyIsRemoved) {
  Body& ball = AddBall({0, 0});
  SceneObject& object = ball.object();
  Step(10);
  ball.Remove();
  const Vec2 position = object.xy();
  RunFor(0.5);
  // A circle of radius 0 is a point query. Finding the collider where it was half a second ago
  // shows that it neither fell nor left the world with its body.
  ASSERT_EQ(physics.OverlapCircle(position, 0).size(), 1u);
  EXPECT_EQ(object.Get<Collider>()->body(), nullptr);
}

// Each step turns the rollers by 3 degrees, which is 150 degrees per second. At radius 2 their
// tops move at Radians(150) * 2, about 5.2 units per second, and friction must bring the board to
// that speed. Negative angles turn clockwise, so the tops move towards +x.
TEST_F(BodyTest, TurningRollersCarryABoard) {
  std::vector<Body*> rollers;
  for (int x = 0; x < 30; ++x) rollers.push_back(&AddBall({x, 0}, {.type = BodyType::Kinematic}));
  Body& board = AddBoard({5, 2.5f}, {6, 1});
  for (int step = 1; step <= 150; ++step) {
    for (Body* roller : rollers) roller->MoveAngle(-3.0f * step);
    Step();
  }
  EXPECT_NEAR(board.velocity().x, Radians(150) * 2, 0.3f);
  Step(5);
  // The last target was -3 * 150 = -450 degrees, which reads as 270. The five steps without a new
  // target must not turn the roller any further.
  EXPECT_NEAR(rollers[0]->object().angle(), 270, 0.01f);
}

TEST_F(BodyTest, SameSceneGivesTheSamePoses) {
  const auto play = [] {
    struct World : PhysicsTest {
      // The test base class leaves TestBody pure virtual, so a fixture created by hand has to
      // define it.
      void TestBody() override {}
    } world;
    world.AddPolygon(RaggedGround(-30, 30));
    std::vector<Body*> bodies;
    for (int i = 0; i < 30; ++i) {
      // Both divisions are on integers: i = 7 is column 2 of row 1, at x = 8.2 + 0.7 and y = 3 +
      // 5. The extra 0.1 per body shifts the rows against each other, so the piles topple.
      const Vec2 place(i % 5 * 4.1f + i * 0.1f, 3 + i / 5 * 5);
      bodies.push_back(i % 2 ? &world.AddBall(place) : &world.AddBoard(place, {3, 1}));
    }
    world.RunFor(4.0);
    std::vector<float> poses;
    for (const Body* body : bodies) {
      poses.insert(poses.end(), {body->object().xy().x, body->object().xy().y, body->speed()});
    }
    return poses;
  };
  // The comparison is exact on purpose: a tolerance would hide results that depend on addresses or
  // on state left from an earlier world.
  EXPECT_EQ(play(), play());
}

TEST_F(BodyTest, NoValueBringsTheSimulationDown) {
  using Limits = std::numeric_limits<float>;
  const float values[] = {Limits::quiet_NaN(),
                          Limits::infinity(),
                          -Limits::max(),
                          1e-30f,
                          1e-3f,
                          0,
                          0,
                          1,
                          1,
                          -1,
                          2,
                          3,
                          5,
                          9e4f,
                          1e9f};
  // The fixed seed yields the same numbers on every run, so a failing round can be repeated. Zero
  // and one stand twice in the table and are drawn twice as often as the other values.
  std::mt19937 random(1);
  const auto any = [&] { return values[random() % std::size(values)]; };
  const auto anywhere = [&] { return Vec2{any(), any()}; };
  for (int round = 0; round < 300; ++round) {
    AddPolygon({anywhere(), anywhere(), anywhere(), anywhere(), anywhere()}).SetFriction(any());
    Body* bodies[] = {&AddBall({0, 1}, {.mass = any()}), &AddBoard({1, 0}, {2, 2}),
                      &AddBoard(anywhere(), anywhere(), {.continuous = true})};
    for (int i = 0; i < 20; ++i) {
      Body& body = *bodies[random() % 3];
      SceneObject& object = body.object();
      const std::function<void()> abuses[] = {
          [&] { body.SetMass(any()).SetGravityScale(any()).SetLinearDrag(any()); },
          [&] { body.SetVelocity(anywhere()).SetAngularVelocity(any()).MoveAngle(any()); },
          [&] { body.AddImpulse(anywhere(), anywhere()); },
          [&] { body.AddForce(anywhere(), anywhere()); },
          [&] { object.SetPose(anywhere(), any()); },
          [&] {
            object.SetLocalScale({anywhere(), 1});
          },
          [&] {
            object.Add<CircleCollider>(CircleDef{any(), anywhere()}).SetBounciness(any());
          },
          [&] {
            // When the chosen body is bodies[0], this joins a body to itself, which has to be
            // survived too.
            object.Add<HingeJoint>(HingeDef{anywhere(), bodies[0], anywhere()});
          },
          [&] {
            object.Add<FixedJoint>(FixedDef{anywhere(), bodies[1]});
          },
          [&] { physics.Raycast(anywhere(), anywhere(), any()); },
          [&] { physics.OverlapBox(anywhere(), anywhere(), any()); },
          [&] { physics.OverlapCapsule(anywhere(), anywhere(), any()); },
      };
      abuses[random() % std::size(abuses)]();
      // Stepping after each single abuse ties a failure to the latest call, together with what the
      // round has piled up so far.
      Step();
      ASSERT_TRUE(IsFinite(body.velocity()) && IsFinite(body.centerOfMass())) << round;
    }
    scene.Clear();
  }
}

}  // namespace
