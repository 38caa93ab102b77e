/*
 * Tests services that many screens share: the automatic render quality, the popup, the safe zone
 * and the star effect. The quality tests set the frame rate through the clock and then look for a
 * change at a level start. The layout tests measure rectangles on canvases of several shapes. The
 * popup and star tests check that things replace one another or disappear as they should.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/hud/TrackGame.h"
#include "ui/OptimizeFPS.h"
#include "ui/PopupView.h"
#include "ui/SafeZone.h"
#include "ui/effects/StarParty.h"

namespace {

using Quality = OptimizeFPS::Quality;

// Moves the clock by 1 / fps before each frame, so the game measures the wanted rate however fast
// the test itself runs. The rate must not be zero.
void RunAt(TestGame& game, double fps, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    game.clock.Advance(std::chrono::duration<double>(1.0 / fps));
    game.app().RunFrame();
  }
}

TEST(OptimizeFPS, MovesOneStepAtFrame300AndAtEachLevelAfterIt) {
  TrackGame game;
  const auto quality = [] { return OptimizeFPS::instance->quality(); };
  RunAt(game, 50, 250);
  // Frame 250, before the first decision at 300, so this level start must not change the quality.
  game.StartLevel(TrackGame::kFirst);
  EXPECT_EQ(quality(), Quality::High);
  RunAt(game, 50, 400);
  EXPECT_EQ(quality(), Quality::Medium);
  // A level start after frame 300 is the next chance to step, and at 50 fps it leads from Medium
  // to Low.
  Game().RestartLevel();
  EXPECT_EQ(game.engine().renderer().quality(), RenderQuality::Low);

  // The lowered quality is kept across launches, while the frame count begins again. 400 quick
  // frames then give one step up, to Medium.
  game.Relaunch();
  EXPECT_EQ(quality(), Quality::Low);
  OptimizeFPS::instance->ToggleShowFPS();
  RunAt(game, 60, 400);
  EXPECT_TRUE(game.Shows("60.0 fps. Medium"));
}

TEST(OptimizeFPS, TriesNoLevelAgainThatWasTooSlowInTheSameRun) {
  TrackGame game;
  const auto quality = [] { return OptimizeFPS::instance->quality(); };
  RunAt(game, 50, 400);
  ASSERT_EQ(quality(), Quality::Medium);
  RunAt(game, 60, 400);
  // At 60 fps this start would step up, but High was too slow earlier in the run. The relaunch
  // below forgets that and allows High again.
  game.StartLevel(TrackGame::kFirst);
  EXPECT_EQ(quality(), Quality::Medium);

  game.Relaunch();
  RunAt(game, 60, 400);
  EXPECT_EQ(quality(), Quality::High);

  // Too slow at Low, where there is no step down, rules out nothing above it.
  game.preferences().SetInt("quality", static_cast<int>(Quality::Low));
  game.Relaunch();
  RunAt(game, 50, 400);
  RunAt(game, 60, 400);
  // The slow spell was at Low, so Medium has not been ruled out and may be tried.
  game.StartLevel(TrackGame::kFirst);
  EXPECT_EQ(quality(), Quality::Medium);
}

TEST(PopupView, AnAnswerMaySetUpTheNextPopup) {
  TrackGame game;
  int declined = 0;
  const PopupDef second{.acceptText = "Yes",
                        .declineText = "",
                        .declineAction = [&] { ++declined; },
                        .illustration = "Missing",
                        .animated = false};
  // The action sets up the second popup while the first is still handling its tap. If the first
  // hid the view after running its action, it would take the second one with it.
  PopupView::instance->Setup(
      {.acceptText = "Fine", .acceptAction = [&] { PopupView::instance->Setup(second); }});
  game.Wait(1);
  EXPECT_FALSE(game.Offers("Decline"));
  game.Tap("Fine");
  EXPECT_FALSE(game.Offers("OK"));
  // Decline works although its text is empty, because the second popup has an action for it.
  game.Tap("Decline");
  EXPECT_EQ(declined, 1);
  EXPECT_FALSE(PopupView::instance->active());
}

TEST(SafeZone, KeepsClearOfTheTopOfTallScreensAndTheSidesOfWideOnes) {
  struct Case {
    glm::ivec2 size;
    float margin;
    float width;
  };
  for (const Case& c : {Case{{500, 1000}, 29, 375}, {{540, 960}, 0, 375}, {{1280, 720}, 0, 460}}) {
    TestGame game({.size = c.size});
    UiRect& canvas = UIManager::instance->canvasTransform();
    auto& zone = AddWidget<SafeZone>(canvas.object(), "Zone", Place::Fill());
    // The tall and the 540 by 960 screens give the panel 375. The wide one stops it at 460, clear
    // of the sides.
    EXPECT_NEAR(zone.AddTopPanel(50).Get<UiRect>()->width(), c.width, 0.5f);
    // The height the zone loses against the canvas is the strip kept free: 29 on the tall screen
    // and none on the others.
    EXPECT_NEAR(canvas.height() - zone.rect().height(), c.margin, 0.01f);
  }
}

TEST(StarParty, StarsStartOnTheOutlineAndAllGoAway) {
  TestGame game;
  UiRect& box = AddRect(UIManager::instance->object(), "Box", Place::Centered({200, 60}));
  box.object().Add<StarParty>().Show();
  const Rect outline = box.ScreenRect();
  // Collected before any frame runs, so these are the positions the stars start from.
  const auto stars = game.engine().scene().FindAll<StarParticle>();
  ASSERT_EQ(stars.size(), 20u);
  for (const StarParticle* star : stars) {
    const Vec2 offset = glm::abs(star->rect().ScreenPosition() - outline.center());
    // Taking absolute values folds the four sides into one corner. For a box of half size (100,
    // 30), a star at (-100, 12) from the centre gives (0, 18), and the smaller part, 0, says that
    // it lies on an edge.
    const Vec2 fromEdge = glm::abs(offset - outline.size() / 2.0f);
    EXPECT_LT(std::min(fromEdge.x, fromEdge.y), 0.1f);
  }
  game.Wait(3.1);
  EXPECT_THAT(game.engine().scene().FindAll<StarParticle>(), testing::IsEmpty());
}

}  // namespace
