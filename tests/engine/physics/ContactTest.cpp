/*
 * Tests what colliders report when they meet, stay together and part, and how bodies move over
 * ground made of many pieces. Witness components count the reports or run a callback in the middle
 * of one, while the tests move, change or destroy the objects involved. Contact is judged per pair
 * of colliders and not per triangle, and it has to outlast sleep and edits that leave the two
 * touching. The opposite is tested as well: a sleeping body must wake once its support goes.
 */
#include "engine/physics/PhysicsTest.h"

namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BallCrossingManyTrianglesEntersOnceAndExitsOnce) {
  auto& ground = AddPolygon(RaggedGround(0, 30)).object().Add<Witness>();
  Body& ball = AddBall({2, 2}).SetVelocity({15, 0});
  auto& witness = ball.object().Add<Witness>();
  Step(50);
  // The first of the 50 steps counts as the enter, which leaves 49 stays. Moving from one triangle
  // to the next must add no enter or exit.
  EXPECT_EQ(witness.stays, 49);
  Step(200);
  EXPECT_LT(ball.object().xy().y, -10);
  for (const Witness* each : {&witness, &ground}) {
    EXPECT_EQ(each->enters, 1);
    EXPECT_EQ(each->exits, 1);
  }
}

TEST_F(ContactTest, BallRollsOverSeamsWithoutHoppingOrSlowing) {
  for (int x = 0; x < 200; x += 4) AddPolygon(RaggedGround(x, x + 4));
  for (const float speed : {1.0f, 7.3f, 23.0f, 57.0f}) {
    Body& ball = AddBall({2, 2.005f}, {.angularDrag = 0});
    // At radius 2 a spin of -speed / 2 rad/s is pure rolling, so friction has nothing to correct
    // and a loss of speed must come from the seams. The fastest ball covers 57 * 3.2 = 182 units
    // from x = 2 and is still on the ground, which ends at 200.
    ball.SetVelocity({speed, 0}).SetAngularVelocity(Degrees(-speed / 2));
    float hop = 0.0f;
    for (int i = 0; i < 160; ++i) {
      Step();
      hop = std::max(hop, std::abs(ball.velocity().y));
    }
    EXPECT_LT(hop, 0.005f * speed) << speed;
    EXPECT_NEAR(ball.velocity().x, speed, 0.005f * speed);
    ball.object().DestroyNow();
  }
}

TEST_F(ContactTest, BoxSlidesOverSeamsButStopsAtAStep) {
  for (int x = 0; x < 60; x += 4) AddBox({x + 2, -2}, {4, 4});
  // The top of this box is at -1.8 + 2 = 0.2 and its left face at x = 60, a small step up from the
  // floor at y = 0.
  AddBox({62, -1.8f}, {4, 4});
  for (int i = 0; i < 40; ++i) {
    const float speed = 4 + i * 0.3f;
    // Speed, starting point and drop height change with i, so that the corners meet the seams at
    // different moments. The first 20 boxes cannot turn.
    Body& box = AddBoard({3 + i * 0.037f, 1.02f + i % 5 * 0.1f}, {3, 2}, {.fixedRotation = i < 20});
    box.SetVelocity({speed, 0}).object().Get<Collider>()->SetFriction(0);
    Step(150);
    // After 3 s even the fastest box, at 15.7 units per second, is only near x = 52 and has not
    // reached the step.
    EXPECT_NEAR(box.velocity().x, speed, 0.1f) << i;
    if (box.fixedRotation()) {
      Step(700);
      // The box is 3 wide, so its centre stops at 60 - 1.5 = 58.5. The slowest, at 4 units per
      // second, needs about 14 of the 17 s to get there.
      EXPECT_NEAR(box.object().xy().x, 58.5f, 0.1f) << i;
    }
    box.object().DestroyNow();
  }
}

// Relative velocity is the other side's minus one's own, and the normal points from the other
// towards oneself, so the two reports carry opposite signs. The speed is that from before the
// impact: 60, not what the solver leaves. The ball's collider sits on a child, yet the report
// reaches the witness on the body's object and names the child's collider as its own.
TEST_F(ContactTest, EachSideSeesTheImpactItsOwnWayRound) {
  int seen = 0;
  Collider& floor = AddBox({0, -1}, {20, 2});
  floor.object().Add<Witness>().onHit = [&](const Collision& hit) {
    ++seen;
    EXPECT_THAT(hit.relativeVelocity, IsNear(Vec2(0, -60), 1e-3f));
    EXPECT_THAT(hit.normal, IsNear(Vec2(0, -1), 1e-3f));
  };
  SceneObject& ball = scene.Create("Ball").SetXY({3, 10});
  ball.Add<Body>(BodyDef{.gravityScale = 0}).SetVelocity({0, -60});
  Collider& skin = ball.AddChild("Skin").Add<CircleCollider>(CircleDef{.radius = 2});
  ball.Add<Witness>().onHit = [&](const Collision& hit) {
    ++seen;
    EXPECT_EQ(&hit.own, &skin);
    EXPECT_EQ(&hit.other, &floor);
    EXPECT_THAT(hit.relativeVelocity, IsNear(Vec2(0, 60), 1e-3f));
    EXPECT_THAT(hit.normal, IsNear(Vec2(0, 1), 1e-3f));
    EXPECT_THAT(hit.point, IsNear(Vec2(3, 0), 0.05f));
  };
  Step(20);
  EXPECT_EQ(seen, 2);
}

// Each change is made while the ball sleeps on the ground and leaves the two touching, so the
// whole run has to count as a single contact. The order matters: Thaw undoes the Freeze before it,
// and a frozen ball must also answer as sleeping. At a scale of 4.2 the radius is 2.1, so the ball
// grows into the ground and not away from it.
TEST_F(ContactTest, PairThatKeepsTouchingSurvivesEveryKindOfChange) {
  PolygonCollider& ground = AddPolygon(RaggedGround(0, 10));
  Body& ball = AddBall({5, 2});
  auto& witness = ball.object().Add<Witness>();
  const std::function<void()> changes[] = {
      [&] { ground.SetOutline(RaggedGround(1, 9)); },
      [&] { ball.object().SetLocalScale(4.2f); },
      [&] { ball.Freeze(); },
      [&] { ball.Thaw(); },
      [&] { ball.SetMass(5); },
      [&] { ground.object().SetLayer(28); },
      [&] { ground.object().Add<Body>(BodyDef{.type = BodyType::Kinematic}); },
  };
  for (const auto& change : changes) {
    Step(100);
    ASSERT_TRUE(ball.sleeping());
    const int stays = witness.stays;
    Step(5);
    // A sleeping pair sends no stay reports.
    EXPECT_EQ(witness.stays, stays);
    change();
  }
  Step(5);
  EXPECT_EQ(witness.enters, 1);
  EXPECT_EQ(witness.exits, 0);
}

TEST_F(ContactTest, SleeperFallsWhenItsGroundGoes) {
  using Removal = std::function<void(PolygonCollider&)>;
  // Each entry takes the ground away in its own way. The last one switches off layer 0 against
  // itself and nothing here switches it on again, so an entry placed after it would find a ball
  // that never lands.
  const Removal removals[] = {
      [](auto& ground) { ground.SetOutline(RaggedGround(20, 24)); },
      [](auto& ground) { ground.SetEnabled(false); },
      [](auto& ground) { ground.SetTrigger(true); },
      [](auto& ground) { ground.object().SetActive(false); },
      [](auto& ground) { ground.object().SetLayer(17); },
      [](auto& ground) {
        ground.object().SetXY({50, 0});
      },
      [&](auto&) { physics.SetLayersMeet(0, 0, false); },
  };
  // Layer 17 meets nothing, so moving the ground there ends the contact.
  physics.SetLayerMeetsOnly(17, {});
  for (const Removal& remove : removals) {
    SCOPED_TRACE(&remove - removals);
    PolygonCollider& ground = AddPolygon(RaggedGround(0, 10));
    Body& ball = AddBall({5, 2});
    auto& witness = ball.object().Add<Witness>();
    Step(100);
    ASSERT_TRUE(ball.sleeping());
    remove(ground);
    Step();
    // The exit has to come in the very next step, although the ball was asleep when its ground
    // went.
    EXPECT_EQ(witness.exits, 1);
    Step(50);
    EXPECT_LT(ball.object().xy().y, -5);
    scene.Clear();
  }
}

// The ball comes down on the joint between two floors, so it touches both. Its first report
// destroys one floor and the ball itself, after which the second floor must not be reported: one
// hit, and exactly one floor left. The query inside the callback must already see the world
// without the destroyed colliders.
TEST_F(ContactTest, ReportMayDestroyEitherSide) {
  Handle<SceneObject> floors[] = {AddBox({-5, -1}, {10, 2}).object(),
                                  AddBox({5, -1}, {10, 2}).object()};
  Handle<Body> ball = AddBall({0, 3});
  int hits = 0;
  ball->object().Add<Witness>().onHit = [&](const Collision& hit) {
    ++hits;
    Body& body = *ball;
    hit.other.object().DestroyNow();
    hit.own.object().DestroyNow();
    body.AddImpulse({1, 1});
    EXPECT_EQ(physics.OverlapCircle({}, 50).size(), 1u);
  };
  RunFor(1.0);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(ball);
  EXPECT_NE(!floors[0], !floors[1]);
}

// The bomb leaves the simulation inside its own enter report. The floor must still get its enter,
// and then an exit to match.
TEST_F(ContactTest, BothSidesHearOfAHitThatTakesOneOutOfPlay) {
  Body& bomb = AddBall({0, 5});
  bomb.object().Add<Witness>().onHit = [&](const Collision&) { bomb.SetSimulated(false); };
  auto& floor = AddBox({0, -1}, {10, 2}).object().Add<Witness>();
  Step(100);
  EXPECT_EQ(floor.enters, 1);
  EXPECT_EQ(floor.exits, 1);
}

TEST_F(ContactTest, FrozenBodyMeetsTriggersButNotWalls) {
  auto& coin = AddBox({10, 0}, {1, 1}).SetTrigger(true).object().Add<Witness>();
  auto& wall = AddBox({20, 0}, {1, 1}).object().Add<Witness>();
  Body& ball = AddBall({0, 0});
  ball.Freeze();
  for (int x = 0; x < 30; ++x) {
    ball.object().SetXY({x, 0});
    // The ball has radius 2 and the coin reaches from 9.5 to 10.5, so they overlap from x = 8 to x
    // = 12. The 100 steps at x = 10 show that resting inside a trigger neither ends the contact
    // nor starts it anew.
    Step(x == 10 ? 100 : 1);
  }
  EXPECT_EQ(coin.enters, 1);
  EXPECT_EQ(coin.exits, 1);
  EXPECT_EQ(wall.enters, 0);
}

}  // namespace
