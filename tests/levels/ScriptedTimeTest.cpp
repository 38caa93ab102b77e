#include "game/TestGame.h"

namespace {

// A trial that waits a little longer after a long run plays its strokes a frame later against the
// physics steps, and a level that passed alone fails in a folder.
TEST(ScriptedTime, AWaitTakesTheSameFramesHoweverLongThePlayerHasRun) {
  TestGame game;
  int frames = 0;
  const Subscription counter = game.frameEnded.Subscribe([&] { ++frames; });
  for (const double seconds : {0.25, 0.5, 1.0, 20.0}) {
    for (const double runSoFar : {0.0, 77.7, 611.3, 4321.1, 25'000.05}) {
      SCOPED_TRACE(testing::Message() << seconds << " s after " << runSoFar << " s");
      game.clock.Advance(std::chrono::duration<double>(runSoFar));
      frames = 0;
      EXPECT_FALSE(game.WaitUntil([] { return false; }, seconds));
      EXPECT_EQ(frames, ScriptedPlayer::FramesIn(seconds));

      const std::int64_t start = game.framesRun();
      game.Wait(seconds);
      EXPECT_EQ(game.SecondsSince(start), seconds);
    }
  }
}

}  // namespace
