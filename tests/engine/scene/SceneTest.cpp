/*
 * Checks the life of scene objects and components: the order of hooks in a frame, routines and
 * their waits, destruction at awkward moments, parenting, interpolation and animation. Many tests
 * add a probe that writes into the shared list `heard`, run some frames, and compare the list with
 * the expected order. A probe's `then` lets a test act from inside a hook or routine, which is how
 * it destroys objects or restarts routines while the engine is still busy with them.
 */
#include <gmock/gmock.h>

#include "engine/TestEngine.h"
#include "engine/scene/Animator.h"

using testing::ElementsAre;

namespace {

// Writes down its hooks, and runs `then` inside each.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& heard) : heard_(heard) {}

  void Note(const std::string& what) {
    // The note is taken before `then` runs, so if `then` destroys the object, "disable" and
    // "destroy" come after the hook that caused them.
    heard_.push_back(what);
    if (then) then(what);
  }

  // Notes `what` after each of two waits.
  Routine Twice_CR(std::string what, Wait wait) {
    // The routine outlives the call that creates it, so `what` and `wait` are taken by value; a
    // reference to a temporary string would dangle after the first wait.
    for (int i = 0; i < 2; ++i) {
      co_await wait;
      Note(what);
    }
  }

  Routine Nested_CR() {
    // Waits for the whole inner routine, so an undisturbed run notes "inner", "inner", "outer".
    co_await Twice_CR("inner", NextFrame());
    Note("outer");
  }

  std::function<void(const std::string&)> then;

 private:
  std::vector<std::string>& heard_;
};

// Notes the hooks as well, where a plain Probe leaves in the list just what its routines or
// callers note.
class HookProbe : public Probe {
  using Probe::Probe;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

struct SceneTest : testing::Test {
  SceneTest() { test.RunFrames(2); }  // from here on, the next four frames each hold a step

  std::vector<std::string> heard;
  TestEngine test;
  SceneObject& object = test.scene.Create("Object");
};

TEST_F(SceneTest, AFrameRunsInItsOrder) {
  auto& probe = object.Add<HookProbe>(heard);
  probe.StartRoutine(probe.Twice_CR("end", EndOfFrame()));
  probe.StartRoutine(probe.Twice_CR("next", NextFrame()));
  probe.StartRoutine(probe.Twice_CR("stepped", NextStep()));
  // Unlike DestroyNow, this lets the current frame finish. Each routine therefore gets through one
  // of its two waits, and the second frame adds nothing.
  object.Destroy();
  test.RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("create", "enable", "first", "step", "stepped", "frame", "next",
                                 "late", "end", "disable", "destroy"));
}

TEST_F(SceneTest, AnObjectCanBeDestroyedFromAnyOfItsOwnHooks) {
  for (const std::string hook : {"first", "step", "frame", "late", "disable"}) {
    heard.clear();
    SceneObject& parent = test.scene.Create("Parent");
    // A handle turns empty when the component dies, whereas a reference would dangle in the checks
    // below.
    const Handle<HookProbe> probe = parent.AddChild("Child").Add<HookProbe>(heard);
    probe->then = [&](const std::string& what) {
      if (what == hook) parent.DestroyNow();
    };
    test.RunFrames(3);
    // Frames alone never disable the probe, so in the "disable" case it is still alive here and
    // this call sets off the hook. In the other cases the handle is already empty.
    if (probe) probe->SetEnabled(false);
    EXPECT_FALSE(probe) << hook;
    EXPECT_EQ(heard.back(), "destroy") << hook;
    EXPECT_EQ(std::ranges::count(heard, "destroy"), 1) << hook;
  }
}

TEST_F(SceneTest, ARoutineEndsInMidWaitWithWhateverItHangsOn) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& p) { p.StopRoutine("Tick"); },
      [](Probe& p) { p.object().parent()->SetActive(false).SetActive(true); },
      [](Probe& p) { p.object().DestroyNow(); },
      [](Probe& p) { p.Remove(); },
  };
  for (const auto& end : endings) {
    heard.clear();
    auto& probe = object.AddChild("Child").Add<Probe>(heard);
    probe.StartRoutine("Tick", probe.Nested_CR());
    // One frame takes the nested routine past its first wait, so each ending strikes during the
    // second one.
    test.RunFrames();
    end(probe);
    test.RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("inner"));
  }
}

TEST_F(SceneTest, ARoutineCanRestartItself) {
  auto& probe = object.Add<Probe>(heard);
  probe.then = [&](const std::string& what) {
    // The new routine takes over the name "Tick" from the one that is running this very call. The
    // old one would note again at 1.0 seconds, but it has been replaced by then.
    if (what == "old") probe.StartRoutine("Tick", probe.Nested_CR());
  };
  probe.StartRoutine("Tick", probe.Twice_CR("old", Seconds(0.5)));
  test.RunFor(2);
  EXPECT_THAT(heard, ElementsAre("old", "inner", "inner", "outer"));
  EXPECT_FALSE(probe.IsRoutineRunning("Tick"));
}

TEST_F(SceneTest, AStallPassesInRealTimeOnly) {
  auto& probe = object.Add<HookProbe>(heard);
  probe.CallAfter("Game", 1.0, [&] { probe.Note("game"); });
  probe.StartRoutine(probe.Twice_CR("real", RealSeconds(30)));
  // A minute passes before a single frame. That frame catches up by no more than five steps, far
  // short of the game second that CallAfter waits for, while the 30 real seconds are over.
  test.platform.clock.Advance(std::chrono::minutes(1));
  test.RunFrames();
  EXPECT_EQ(std::ranges::count(heard, "step"), 5);
  EXPECT_THAT(heard, testing::Contains("real"));
  EXPECT_THAT(heard, testing::Not(testing::Contains("game")));
}

TEST_F(SceneTest, AnEaseRunsFromZeroToExactlyItsDuration) {
  std::vector<float> times;
  object.Add<Probe>(heard).StartRoutine(Over(
      0.05f, [&](float t) { times.push_back(t); }, Pace::StepLength));
  test.RunFrames(5);
  // The last value is cut from 0.06 to 0.05, and the fifth frame brings no further call.
  EXPECT_THAT(times, ElementsAre(0.0f, 0.02f, 0.04f, 0.05f));
}

TEST_F(SceneTest, ABroadcastSkipsTheInactiveAndThoseDestroyedOnTheWay) {
  auto& first = object.AddChild("A").Add<Probe>(heard);
  object.AddChild("B").Add<Probe>(heard);
  object.AddChild("C").SetActive(false).Add<Probe>(heard);
  // B is destroyed while the broadcast is under way, after A has heard it and before B's turn.
  first.then = [&](const std::string&) { object.Find("B")->DestroyNow(); };
  object.Broadcast(&Probe::Note, "hello");
  EXPECT_THAT(heard, ElementsAre("hello"));
}

TEST_F(SceneTest, AChildKeepsItsPlaceUnderANewParentAndThenFollowsIt) {
  object.SetPosition({10, 0, 4}).SetAngle(90).SetLocalScale(2);
  SceneObject& child = test.scene.Create("Child").SetPosition({10, 6, 0}).SetAngle(30);
  // The child's place becomes local: 6 units up from a parent that is turned by 90 degrees and
  // scaled by 2 is {3, 0}, and its angle is 30 - 90 = -60.
  child.SetParent(&object);
  EXPECT_LT(glm::distance(child.position(), Vec3(10, 6, 0)), 1e-4f);
  EXPECT_NEAR(child.angle(), 30, 1e-3f);
  EXPECT_EQ(child.scale(), Vec3(1));

  // With the parent upright, the child lies at 10 + 3 * 2 = 16, and its angle of -60 reads as 300.
  object.SetAngle(0);
  EXPECT_LT(glm::distance(child.xy(), Vec2(16, 0)), 1e-4f);
  EXPECT_NEAR(child.angle(), 300, 1e-3f);
}

TEST_F(SceneTest, WhatMovesInStepsIsDrawnMovingEvenly) {
  object.SetInterpolated(true);
  SceneObject& model = object.AddChild("Model");
  object.Add<HookProbe>(heard).then = [&](const std::string& what) {
    if (what == "step") object.SetXY(object.xy() + Vec2(1.2f, 0));  // one unit a frame
  };
  test.RunFrames(2);
  // Ten steps of 1.2 units fall into twelve frames, so some frames have no step of their own.
  // Without interpolation the model would stand still in those and jump 1.2 in the others.
  for (int frame = 0; frame < 12; ++frame) {
    const float before = model.DrawMatrix()[3].x;
    test.RunFrames();
    EXPECT_NEAR(model.DrawMatrix()[3].x - before, 1.0f, 1e-2f);
  }
  // A move made outside a step shows at once; blending from the old place would draw the model
  // somewhere in between.
  object.SetXY({-50, 0});
  EXPECT_EQ(model.DrawMatrix()[3].x, -50);
}

TEST_F(SceneTest, AnAnimationReachesItsEndBeforeTheNextStateBegins) {
  float size = 0;
  auto& animator = object.Add<Animator>();
  animator.AddState("Grow", {.duration = 0.5f, .next = "Idle", .pose = [&](float t) { size = t; }});
  // Idle's pose leaves `size` alone, so the value read at the end is the last one that Grow set.
  // It must be exactly 1, although the frames need not hit 0.5 seconds.
  animator.AddState("Idle", {.pose = [](float) {}});
  animator.Play("Grow");
  test.RunFor(0.25);
  EXPECT_NEAR(size, 0.5f, 0.01f);
  test.RunFor(0.5);
  EXPECT_EQ(size, 1);
  EXPECT_EQ(animator.state(), "Idle");
}

}  // namespace
