/*
 * Tests joints by checking where the joined points end up in the world while bodies swing, rest,
 * grow or vanish. Anchors are given in a body's local space, so they scale with it, and a hinge
 * without a connected body holds on to a fixed point of the world. The tests set poses and scales
 * before or after adding the joint, then step and compare positions. Sleep matters here too: a
 * body at rest on a joint must wake when the joint or its other end goes.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsTest.h"

namespace {

using JointTest = PhysicsTest;

// The body's scale is included: (-0.5, 0) on the handle, 10 long and centred at (25, 40), is its
// left end at (20, 40).
Vec2 InWorld(const Body& body, Vec2 point) { return body.object().ToWorld({point, 0.0f}); }

// The joints are added while both boards lie at the origin, and only then do the boards get their
// real poses, which the joints must take up. The hinge holds the handle's left end at (20, 40) and
// the head starts 10 to its right, so the bottom of the swing is at y = 30.
TEST_F(JointTest, HammerBuiltAfterItsJointsSwingsWithoutComingLoose) {
  Body& handle = AddBoard({}, {1, 1});
  Body& head = AddBoard({}, {2, 5}, {.mass = 10});
  handle.object().Add<HingeJoint>(HingeDef{.anchor = {-0.5f, 0}});
  head.object().Add<FixedJoint>(FixedDef{.connected = &handle});
  physics.OverlapCircle({}, 1);  // as a cut would, halfway through the build
  handle.SetMass(1).object().SetXY({25, 40}).SetLocalScale({10, 1, 1});
  head.object().SetXY({30, 40});

  float lowest = 40;
  for (int i = 0; i < 400; ++i) {
    // Both bodies are frozen from step 30 to step 39 in mid swing. The joints must hold during the
    // pause and after it.
    if (i == 30 || i == 40) {
      for (Body* body : {&handle, &head}) i == 30 ? body->Freeze() : body->Thaw();
    }
    Step();
    ASSERT_THAT(InWorld(handle, {-0.5f, 0}), IsNear(Vec2(20, 40), 0.05f)) << i;
    ASSERT_THAT(head.object().xy(), IsNear(InWorld(handle, {0.5f, 0}), 0.05f)) << i;
    lowest = std::min(lowest, head.object().xy().y);
  }
  EXPECT_NEAR(lowest, 30, 0.1f);
}

TEST_F(JointTest, LoadedDoorComesToRestAtItsLimit) {
  Body& door = AddBoard({5, 0}, {10, 1});
  door.object().Add<HingeJoint>(
      HingeDef{.anchor = {-0.5f, 0}, .connectedAnchor = Vec2(0, 0), .limits = {{-10, 45}}});
  Body& load = AddBoard({7, 2}, {3, 3}, {.mass = 5});
  Step(300);
  // The load presses the door down to the limit of -10 degrees, which the object reports as 350.
  EXPECT_NEAR(door.object().angle(), 350, 2.1f);
  EXPECT_TRUE(door.sleeping() && load.sleeping());
}

// The hinge is made at the ball's lowest point, 2 below its centre, which is -0.5 in local space
// at a scale of 4. At a scale of 8 the same anchor lies 4 below, and the weight has to follow it
// there.
TEST_F(JointTest, AnchorFollowsAGrowingBody) {
  Body& ball = AddBall({0, 0}, {.type = BodyType::Kinematic});
  Body& weight = AddBoard({0, -2}, {1, 1});
  weight.object().Add<HingeJoint>(HingeDef{.connected = &ball});
  Step(100);
  ball.object().SetLocalScale(8.0f);
  Step(20);
  EXPECT_THAT(weight.object().xy(), IsNear(Vec2(0, -4), 0.02f));
}

TEST_F(JointTest, SleepingBodyFallsWhenItsHoldGoes) {
  using Release = std::function<void(Body&, Joint&)>;
  // The first three take away the holder and the last takes only the joint. None of them touches
  // the ball itself, which must still wake and fall.
  const Release releases[] = {
      [](Body& holder, Joint&) { holder.object().DestroyNow(); },
      [](Body& holder, Joint&) { holder.object().SetActive(false); },
      [](Body& holder, Joint&) { holder.SetSimulated(false); },
      [](Body&, Joint& joint) { joint.Remove(); },
  };
  for (const Release& release : releases) {
    SCOPED_TRACE(&release - releases);
    Body& holder = AddBall({0, 10}, {.type = BodyType::Static});
    Body& ball = AddBall({0, 0});
    Joint& joint = ball.object().Add<FixedJoint>(FixedDef{.connected = &holder});
    RunFor(1.0);
    ASSERT_TRUE(ball.sleeping());
    release(holder, joint);
    RunFor(1.0);
    EXPECT_LT(ball.object().xy().y, -5);
    scene.Clear();
  }
}

}  // namespace
