/*
 * Drives the level editor's panels the way a designer would: each test opens a level, taps buttons
 * by their labels or points in the field, and compares the stored level with what the taps should
 * have made of it. Some checks also look at the running game through Game(), because an edit has
 * to reach both the stored copy and the objects on the screen. Taps act on the current selection,
 * so their order matters. Positions are in field units, in a field 40 units wide.
 */
#include "drive/StateReport.h"
#include "editor/LevelEdits.h"
#include "game/editor/TestEditor.h"

namespace {

using Type = ObstacleType;
using LevelEdits::HasSand;

constexpr Vec2 kSpot{20, 45};

TEST(EditPanels, BallsComeWithTheirCupsBesideTheLastOnesAndGoWithThem) {
  TestEditor game;
  game.OpenLevel();
  game.AddBall("Green");
  game.AddBall("Blue");
  EXPECT_TRUE(game.Shows("Blue Ball"));
  // The ball added last is still selected, so this switches the hole of the blue one, and noHole
  // is expected on the second item alone.
  game.Tap("Hole");

  const LevelData level = game.Stored();
  ASSERT_EQ(level.ballItems.size(), 2u);
  // The second pair is set beside the first: its ball starts 4 units further right (20 to 24) and
  // its cup 6 units (20 to 26), so neither covers the other.
  EXPECT_EQ(*level.ballItems[0], (BallItem{.startPos = {20, 60.5f}, .basketPos = {20, 40}}));
  EXPECT_EQ(*level.ballItems[1], (BallItem{.ballColor = BallColor::Blue,
                                           .startPos = {24, 60.5f},
                                           .basketPos = {26, 40},
                                           .noHole = true}));

  // A ball and its cup are one BallItem. Removing through the cup must therefore take the green
  // ball along and leave the blue item at index 0.
  game.TapField({20, 40});
  EXPECT_TRUE(game.Shows("Green Cup"));
  game.Tap("Remove");
  ASSERT_EQ(game.Stored().ballItems.size(), 1u);
  EXPECT_EQ(game.Stored().ballItems[0]->ballColor, BallColor::Blue);
  EXPECT_EQ(Game().ballList.size(), 1u);
}

TEST(EditPanels, EveryChoiceIsBuiltStoredAndHasAHandle) {
  TestEditor game;
  LogCapture log;
  game.OpenLevel();
  game.Tap("Add obstacle");
  // The height returned here goes back to LowerWindow, which puts the window where it was before
  // the obstacles are added.
  const float raised = game.RaiseWindowUntil("Done");
  EXPECT_FALSE(game.Shows("Nail"));
  game.Tap("Done");
  game.LowerWindow(raised);

  // "Nail" was not on offer a moment ago and is in the list below, so the admin right has to be
  // set before the loop.
  Game().localDB->isAdmin = true;
  for (const char* label :
       {"Wall",      "Board",     "Box",     "Stone",  "StoneBox",    "Trapdoor",
        "Peg",       "Bomb",      "Turbine", "Bumper", "See-Saw",     "Cross",
        "Arc-wall",  "Hole",      "Balloon", "Hammer", "Accelerator", "Pink Ball",
        "SpikeBall", "SpikeWall", "Nail",    "Hinge"}) {
    SCOPED_TRACE(label);
    game.AddObstacle(label);
    EXPECT_EQ(game.StoredObstacle().pos, Vec2(20, 30));
    // The move grip need not lie on the obstacle's stored position, so the target is given
    // relative to the grip. The same shift of (-5, 10) must then show in the stored position, (20,
    // 30) to (15, 40), and in the object.
    const Vec2 centre = game.Grip(EditorHandleState::move);
    game.MoveSelected(centre + Vec2(-5, 10));
    // Half a second gives an object that is not held still the time to drift away from where it
    // was put.
    game.Wait(0.5);
    EXPECT_EQ(game.StoredObstacle().pos, Vec2(15, 40));
    ASSERT_TRUE(Game().FindObstacle(0));
    EXPECT_LT(glm::distance(game.obstacle().object().xy(), centre + Vec2(-5, 10)), 0.01f);
    // Each round must end with an empty level: the next obstacle is looked up as the first one,
    // and it is expected at (20, 30), which has to be free.
    game.Tap("Remove");
    EXPECT_TRUE(game.Stored().obstacles.empty());
  }
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(EditPanels, ObstaclesAvoidEachOtherAndAreSteppedThroughAndDuplicated) {
  TestEditor game;
  game.OpenLevel();
  game.AddObstacle("Peg");
  game.AddObstacle("Wall");
  EXPECT_GT(glm::distance(game.StoredObstacle(1).pos, Vec2(20, 30)), 2);

  // The steps stop at the ends of the list. If they wrapped round, two steps back from the second
  // of two obstacles would lead to the second again, not to "1. Peg".
  game.Tap(">");
  EXPECT_TRUE(game.Shows("2. Wall"));
  game.Tap("<");
  game.Tap("<");
  EXPECT_TRUE(game.Shows("1. Peg"));
  // The copy goes to the end of the list and 2 units to the right of its original, from (20, 30)
  // to (22, 30).
  game.Tap("Duplicate");
  EXPECT_TRUE(game.Shows("3. Peg"));
  EXPECT_TRUE(game.Shows("Position x:22 y:30"));
  EXPECT_EQ(game.StoredObstacle(2).pos, Vec2(22, 30));
}

TEST(EditPanels, EveryToggleIsStoredAtOnce) {
  // Each row holds an obstacle, the toggle to tap and the obstacle expected afterwards. A field
  // left out of the last one is expected at its default, which is why the balloons repeat their
  // version. A cut hole with length 0 is the circular one, so the two "Circular" rows go there and
  // back.
  const struct {
    Obstacle from;
    const char* toggle;
    Obstacle to;
  } cases[] = {
      {{.type = Type::Box, .length = 4}, "Uniform Scale", {.length = 4 * 1.618034f, ._height = 4}},
      {{.type = Type::Box, .length = 7, ._height = 4},
       "Uniform Scale",
       {.length = 4, ._height = 4}},
      {{.type = Type::CutHole, ._height = 2}, "Circular", {.length = 0, .radius = 6}},
      {{.type = Type::CutHole, .length = 0}, "Circular", {.length = 8, .radius = 2}},
      {{.type = Type::CutHole}, "Height & Width", {._height = 4}},
      {{.type = Type::CutHole, .radius = 1, ._height = 4}, "Height & Width", {.radius = 3}},
      {{.type = Type::Cross}, "Hole", {._ballRadius = 3}},
      {{.type = Type::ArcWall}, "Hole", {._ballRadius = 3, .version = 2}},
      {{.type = Type::Balloon, .version = 3}, "Hole", {.radius = 0, .version = 3}},
      {{.type = Type::Balloon, .version = 3}, "Sticky", {.special = true, .version = 3}},
      {{.type = Type::Accelerator}, "Version 2", {.version = 2}},
      {{.type = Type::PinkBall, .version = 2}, "Hole", {.radius = 0, .version = 1}},
      {{.type = Type::SpikeWall, .radius = 0}, "Hole", {.radius = 3, .version = 2}},
  };
  TestEditor game;
  // Bound by value, because the table is const and the type and position are filled in below.
  for (auto [from, toggle, to] : cases) {
    SCOPED_TRACE(NameOf(from.type) + " " + toggle);
    to.type = from.type;
    to.pos = from.pos = kSpot;
    game.OpenLevel(TestGame::Level({}, {from}));
    game.TapField(kSpot);
    const float raised = game.RaiseWindowUntil(toggle);
    game.Tap(toggle);
    EXPECT_EQ(game.StoredObstacle(), to);
    game.LowerWindow(raised);
  }
}

TEST(EditPanels, SlidersSnapAndAreStored) {
  TestEditor game;
  game.OpenLevel(TestGame::Level({}, {{.type = Type::SeeSaw, .pos = kSpot, .offset = 0.5f}}));
  game.TapField(kSpot);
  // The knob is dragged 77 pixels, which need not match a step. The value times 20 must still be a
  // whole number, so offsets go in steps of 0.05: 0.65 gives 13.
  const Vec2 slider = game.PointOf("Offset");
  game.Drag({slider, slider + Vec2(77, 0)});
  const float offset = game.StoredObstacle().offset;
  EXPECT_GT(offset, 0.6f);
  EXPECT_NEAR(offset * 20, std::round(offset * 20), 1e-4f);
}

TEST(EditPanels, SandIsSwitchedByCellAndAllAtOnce) {
  TestEditor game;
  game.OpenLevel(TestGame::Level({}, {{.type = Type::Peg, .pos = {12, 44}}}));
  const float full = SandArea();
  game.Tap("Edit Sand");
  // While sand is edited, a tap on the peg must switch the cell under it and not select the peg.
  // Cells are 8 units wide, so (12, 44) is column 1, row 5. The tap at y 66.5 falls in row 8 and
  // takes row 9 with it, which makes three cells for two taps.
  game.TapField({12, 44});
  game.TapField({4, 66.5f});
  const LevelData level = game.Stored();
  EXPECT_EQ(std::ranges::count(level.soilItems, false), 3);
  EXPECT_FALSE(HasSand(level, 1, 5) || HasSand(level, 0, 8) || HasSand(level, 0, 9));
  EXPECT_FALSE(game.editor().selected);

  game.Tap("All Off");
  EXPECT_EQ(SandArea(), 0);
  EXPECT_THAT(game.Stored().soilItems, testing::Each(false));
  game.Tap("All On");
  game.Tap("Done");
  // After "Done" a tap in the field no longer switches sand, so the area must still be the full
  // one.
  game.TapField({28, 44});
  EXPECT_EQ(SandArea(), full);
  EXPECT_THAT(game.Stored().soilItems, testing::Each(true));
}

TEST(EditPanels, FlipsAndMovesAreStoredBeforeDoneAndSurviveARelaunch) {
  LevelData level = TestGame::Level({{.startPos = {10, 60}, .basketPos = {12, 20}}},
                                    {{.type = Type::Wall, .pos = {5, 30}, .rotation = 20},
                                     {.type = Type::Bumper, .rotation = 20},
                                     {.type = Type::SpikeWall, .rotation = 20},
                                     {.type = Type::Balloon, .rotation = 20},
                                     {.type = Type::Turbine, .rotation = 20},
                                     {.type = Type::ArcWall, .length = 90, .rotation = 20}});
  LevelEdits::SetSand(level, 0, 3, false);
  // The whole level is compared as JSON further down, so the id has to match that of the stored
  // level.
  level.level_id = TestEditor::kLevel;
  TestEditor game;
  Game().localDB->isAdmin = true;
  game.OpenLevel(level);
  game.Tap("Misc");

  game.Tap("Flip Horizontal");
  const LevelData flipped = game.Stored();
  // A flip turns the wall from 20 to 180 - 20 = 160 degrees. The arc covers 20 to 110 degrees,
  // which mirrors to 70 to 160, so its new start is 70.
  std::vector<float> rotations;
  for (const auto& obstacle : flipped.obstacles) rotations.push_back(obstacle->rotation);
  // What faces up, the bumper's kick, the spikes and the balloon's neck, still does.
  EXPECT_THAT(rotations, testing::ElementsAre(160, -20, -20, -20, -20, 70));
  // Mirrored in a field 40 wide, x 12 becomes 28, and column 0 of the five sand columns becomes
  // column 4.
  EXPECT_EQ(flipped.ballItems[0]->basketPos, Vec2(28, 20));
  EXPECT_FALSE(HasSand(flipped, 4, 3));
  game.Tap("Flip Horizontal");

  // A move shifts everything by one sand row of 8 units: the wall goes from y 30 to 38 and the
  // empty cell from row 3 to row 4.
  game.Tap("Move Up");
  EXPECT_EQ(game.StoredObstacle().pos, Vec2(5, 38));
  EXPECT_FALSE(HasSand(game.Stored(), 0, 4));
  game.Tap("Move Down");
  EXPECT_EQ(game.Stored().ToJson(), level.ToJson());

  // "Done" is not tapped before the relaunch, so the ball is found at y 60 - 8 = 52 only if the
  // move was stored at once.
  game.Tap("Move Down");
  game.Relaunch();
  game.editor().Open(TestEditor::kLevel);
  EXPECT_EQ(Game().levelData->ballItems.at(0)->startPos, Vec2(10, 52));
  EXPECT_EQ(Game().level.uploaded, 0);
}

TEST(EditPanels, ClearingAsksFirstAndKeepsTheId) {
  TestEditor game({.editorGuideUrl = "https://example.org/guide.pdf"});
  game.OpenLevel(TestGame::Level({}, {{.pos = kSpot}}));
  // Set after the level was opened, so "Ada" can be the creator at the end only because clearing
  // writes the name.
  Game().localDB->username = "Ada";
  game.TapField(kSpot);
  game.Tap("Misc");
  EXPECT_FALSE(game.Shows("Flip Horizontal"));
  game.Tap("PDF Guide");
  EXPECT_THAT(game.device.openedUrls, testing::ElementsAre("https://example.org/guide.pdf"));

  // The pauses let the question come up before it is answered and go away before the level is
  // read.
  const auto answer = [&](const char* button) {
    game.Tap("Clear");
    game.Wait(1);
    game.Tap(button);
    game.Wait(1);
  };
  answer("Cancel");
  EXPECT_EQ(game.Stored().obstacles.size(), 1u);
  answer("Yes!");
  EXPECT_TRUE(game.Stored().obstacles.empty());
  EXPECT_EQ(game.Stored().creator, "Ada");
  EXPECT_EQ(Game().levelData->level_id, TestEditor::kLevel);
  EXPECT_TRUE(game.Shows("Add ball"));
  EXPECT_FALSE(game.Shows("Remove"));
}

}  // namespace
