/*
 * Plays recorded hints on small levels and checks how they start, end and are paid for. The
 * fixture loads a level with two balls and records one stroke for each, and its tests then request
 * that hint and dig along it or beside it. Two further tests stand apart from the fixture: one
 * records a hint with two fingers on the screen, the other checks the dots of the arrow that shows
 * a stroke.
 */
#include "core/scenery/SolutionScript.h"
#include "drive/StateReport.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/TestGame.h"

namespace {

constexpr BallItem kGreen{.startPos = {10, 50}, .basketPos = {10, 14}};
constexpr BallItem kBlue{.ballColor = BallColor::Blue, .startPos = {30, 50}, .basketPos = {30, 14}};

struct Hint : testing::Test {
  void SetUp() override {
    game.LoadLevel(TestGame::Level({kGreen, kBlue}));
    // Two sections, green's shaft first and blue's second, so following the hint takes two strokes
    // in that order.
    ASSERT_TRUE(game.RecordHint({{.wait = 0.5f, .dig = {kGreen.startPos, kGreen.basketPos}},
                                 {.wait = 1.0f, .dig = {kBlue.startPos, kBlue.basketPos}}}));
  }

  void WaitForArrow() {
    ASSERT_TRUE(game.WaitUntil([] { return Game().isShowingSolution; }));
  }

  TestGame game;
};

TEST_F(Hint, DigsOnlyTheRecordedStrokeAndCanBeTracedInPieces) {
  Game().HintButtonTapped(true);
  WaitForArrow();
  const float sand = SandArea();
  // Midway between the shafts at x 10 and x 30, ten units from either, so not a grain may go.
  game.Dig({{20, 50}, {20, 14}});
  EXPECT_EQ(SandArea(), sand);

  // One unit beside the recorded line and 20 of its 36 units long: near enough to dig, too short
  // to finish the stroke.
  game.Dig({{11, 50}, {11, 30}});
  game.Wait(1);
  EXPECT_LT(SandArea(), sand);
  EXPECT_TRUE(Game().isShowingSolution);
  EXPECT_GT(TestGame::ball().object().xy().y, 48);

  game.Trace();
  game.Trace();
  EXPECT_TRUE(game.WaitForSolve());
}

TEST_F(Hint, IsPaidForOnceAndNotOnCredit) {
  Game().playerData->SetSolutions(0);
  Game().HintButtonTapped(false);
  EXPECT_FALSE(Game().isPlayingSolution);

  Game().playerData->SetSolutions(2);
  // The first tap takes the count from 2 to 1; the second comes while the hint is playing and must
  // leave it at 1.
  for (int use = 0; use < 2; ++use) {
    Game().HintButtonTapped(false);
    EXPECT_TRUE(Game().isPlayingSolution);
    EXPECT_EQ(Game().playerData->solutions, 1);
  }
}

TEST_F(Hint, RestartEndsItAndGivesTheLevelBack) {
  Game().HintButtonTapped(true);
  WaitForArrow();
  Game().RestartButtonTapped();
  // Green's shaft alone does not solve the level, so the test waits for that ball and not for a
  // solve.
  game.Dig({kGreen.startPos, kGreen.basketPos});
  EXPECT_TRUE(game.WaitUntil([] { return TestGame::ball().IsHome(); }));
}

TEST_F(Hint, OneThatNamesNobodyOrEndsOnAStrokeStillEnds) {
  // The level has two balls, so index 7 names none of them, and -1 is no index at all.
  const SolutionPlaybackFrame strays{
      {{PlaybackItem::ball, 7, {1, 1}, 0},
       {PlaybackItem::obstacle, -1, {}, 0, PlaybackAction::Explode}}};
  // A recorded hint closes with a section that has no stroke; this one stops right after its
  // stroke.
  const Solution odd{{{.playbackFrames = {strays}, .dragList = {DragPos({20, 40})}}}};
  Game().localDB->UpdateSolution(TestGame::kScratchLevel, odd.ToJson(), LocalDB::kNeverSynced, 1);
  EXPECT_FALSE(game.FollowHint());
  EXPECT_FALSE(Game().isPlayingSolution);
  EXPECT_FALSE(Game().physicsPaused);
}

// One finger digs from one point to the other, a second one joins it there, and both lift at once.
void DigAndLiftTwoFingers(TestGame& game, Vec2 from, Vec2 to) {
  Input& input = game.engine().input();
  const auto onScreen = [&](Vec2 world) {
    return game.engine().renderer().camera()->WorldToScreen({world, 0.0f});
  };
  constexpr int kFrames = 60;
  input.FingerDown(0, onScreen(from));
  // At frame 60 the factor is exactly 1, so the finger ends on the target itself.
  for (int frame = 1; frame <= kFrames; ++frame) {
    game.RunFrames();
    input.FingerMoved(0, onScreen(glm::mix(from, to, static_cast<float>(frame) / kFrames)));
  }
  game.RunFrames();
  input.FingerDown(1, onScreen(to));
  game.RunFrames();
  // No frame runs between the two lifts, so the game meets both in the same one.
  input.FingerUp(0, onScreen(to));
  input.FingerUp(1, onScreen(to));
  game.RunFrames();
}

TEST(HintRecording, FingersThatLiftTogetherEndOneStroke) {
  TestGame game;
  game.LoadLevel(TestGame::Level({kGreen}));
  Game().BeginRecordSolution();
  game.Wait(0.5);
  DigAndLiftTwoFingers(game, kGreen.startPos, kGreen.basketPos);
  ASSERT_TRUE(game.WaitUntil([] { return !Game().isRecordingSolution; }));

  const std::optional<Solution> hint =
      Solution::Decode(Game().localDB->GetLevelSolution(TestGame::kScratchLevel)->solution);
  ASSERT_TRUE(hint);
  std::vector<bool> strokes;
  for (const SolutionSection& section : hint->sectionList) {
    strokes.push_back(!section.dragList.empty());
  }
  // One section with the stroke, then the closing one without. A second true would mean that the
  // other finger had ended a stroke of its own.
  EXPECT_THAT(strokes, testing::ElementsAre(true, false));
  EXPECT_TRUE(game.FollowHint());
}

TEST(HintArrow, SpacesItsDotsEvenlyWhateverTheFingersPace) {
  const std::vector<DragPos> stroke{DragPos({5, 50}), DragPos({5, 49.5f}), DragPos({5, 40}),
                                    DragPos({5, 30})};
  // The points are 0.5, 9.5 and 10 units apart, 20 in all; 11 dots leave 10 gaps of about 2 units.
  const ArrowDots arrow(stroke, 2);
  ASSERT_EQ(arrow.dots.size(), 11u);
  // With 11 dots, i stops at 9, which leaves the gap before the last dot unchecked.
  for (std::size_t i = 1; i + 1 < arrow.dots.size(); ++i) {
    EXPECT_NEAR(glm::distance(arrow.dots[i], arrow.dots[i - 1]), 2.1f, 0.25f);
  }
  // The stroke runs downwards, so traced is the index of the first dot below y 40.
  EXPECT_LT(arrow.dots[arrow.traced].y, 40);
  EXPECT_GE(arrow.dots[arrow.traced - 1].y, 39.8f);
}

}  // namespace
