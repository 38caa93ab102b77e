/*
 * Checks how the editor changes between its modes and what each mode lets the designer do. Levels
 * are opened in a chosen state and for a chosen creator, then the Edit and Play buttons are used,
 * and the mode, the sand and the stored level are compared. Later tests cover the editor's window,
 * which has to take its own drags without passing them on to the field, and the clean-up on
 * leaving. The camera test feeds the engine's input directly, with frames run between the events
 * so that each of them is seen.
 */
#include "drive/StateReport.h"
#include "game/editor/TestEditor.h"

namespace {

using Mode = LevelEditor::EditorMode;
using State = LocalDB::LevelState;

constexpr int kMe = TestEditor::kDesigner;
// Differs from kMe, which is all it takes to make a level someone else's.
constexpr int kOther = 8;
// The cup lies straight below the ball, so one vertical dig is enough to solve the level.
constexpr BallItem kBall{.startPos = {20, 60}, .basketPos = {20, 30}};

TEST(EditorModes, FollowTheLevelsStateAndTheDesignersRights) {
  constexpr std::string_view kNotYours = "This is not your level – edit anyway?";
  // A row gives the mode right after opening, the mode after tapping Edit, the text shown then and
  // the button that leads on to editing. An empty wayIn means there is no such button. In the
  // first row the level is in Edit from the start, so none is needed.
  const struct {
    State state;
    int creator;
    bool admin;
    Mode opensIn;
    Mode editGives;
    std::string_view text;
    std::string_view wayIn;
  } cases[] = {
      {State::New, kMe, false, Mode::Edit, Mode::Edit, "Add ball", ""},
      {State::Removed, kMe, false, Mode::Deleted, Mode::Deleted, "Your level has been removed.",
       "Makeover"},
      {State::InReview, kMe, false, Mode::Play, Mode::InReview,
       "Your level is in review, if you edit now you will need to publish it again.",
       "Edit anyway"},
      {State::Ready, kMe, false, Mode::Play, Mode::Ready,
       "Your level is ready to publish, if you edit now you will need to make a new solution.",
       "Edit anyway"},
      {State::Live, kMe, false, Mode::Play, Mode::NotAllowed,
       "You cannot edit your level since it is live.", ""},
      {State::Live, kMe, true, Mode::Play, Mode::NotAllowed, "This level is LIVE – edit anyway?",
       "Edit anyway"},
      {State::InReview, kOther, false, Mode::Play, Mode::NotAllowed,
       "You can not edit someone else's levels", ""},
      {State::InReview, kOther, true, Mode::Play, Mode::InReview, kNotYours, "Edit anyway"},
      {State::New, kOther, true, Mode::Play, Mode::NotAllowed, kNotYours, "Edit anyway"},
  };
  TestEditor game;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    LocalDB& db = *Game().localDB;
    db.isAdmin = each.admin;
    // Stored anew in every round, so that the check at the end of the loop has a solution that
    // entering Edit must drop.
    db.UpdateSolution(TestEditor::kLevel, Solution{{SolutionSection{}}}.ToJson(), "", 1);
    game.OpenLevel(TestGame::Level({kBall}), each.state, each.creator);
    EXPECT_EQ(game.editor().editorMode, each.opensIn);
    game.Tap("Edit");
    EXPECT_EQ(game.editor().editorMode, each.editGives);
    EXPECT_TRUE(game.Shows(each.text));
    if (each.wayIn.empty()) {
      EXPECT_FALSE(game.Shows("Edit anyway"));
      continue;
    }
    game.Tap(each.wayIn);
    EXPECT_TRUE(game.editor().IsEditing());
    EXPECT_TRUE(Game().physicsPaused);
    // Whatever state the level had, going in to edit makes it New again, so one in review has to
    // be submitted once more.
    EXPECT_EQ(db.GetLevelForID(TestEditor::kLevel)->state, State::New);
    EXPECT_FALSE(Game().solution);
  }
}

TEST(EditorModes, TheLevelStandsStillInEditAndRunsInPlay) {
  TestEditor game;
  LogCapture log;
  game.OpenLevel(TestGame::Level({kBall}));
  const float sand = SandArea();
  // The drag, the hint and the resume could each set the level going. In Edit none of them may, so
  // the sand keeps its area and the ball is compared exactly, with no tolerance for a fall.
  game.DragField({8, 55}, {8, 35});
  Game().HintButtonTapped(true);
  Game().ResumePhysics();
  game.Wait(1);
  EXPECT_EQ(SandArea(), sand);
  EXPECT_EQ(game.ball().object().xy(), kBall.startPos);

  game.Tap("Play");
  EXPECT_FALSE(game.editor().handles().Find({.ball = Game().levelData->ballItems[0]}));
  game.Dig({{20, 60}, {20, 32}});
  EXPECT_TRUE(game.WaitForSolve());

  game.Tap("Edit");
  // Solving has dug the sand and moved the ball. Back in Edit both are as designed, and so the
  // drag from kBall.startPos finds the ball there.
  EXPECT_NEAR(SandArea(), sand, 0.01f);
  game.DragField(kBall.startPos, {10, 50});
  EXPECT_EQ(game.Stored().ballItems[0]->startPos, Vec2(10, 50));
  EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(EditorModes, TheWindowTakesAShareOfTheWidthUpToAPointAUnitAndLiesByTheScreensShape) {
  // At 144 dpi the limit of a point a unit applies, 144 / 72 = 2 pixels, where the same screen at
  // 420 dpi gets 2.530. The window is 350 units wide, so that is 700 pixels against about 885, or
  // 82 percent of 1080.
  const struct {
    glm::ivec2 screen;
    float dpi;
    float scale;  // pixels a unit
    float top;    // pixels from the screen's top
  } cases[] = {
      {{1080, 1920}, 420, 2.530f, 1484.4f},
      {{1536, 2048}, 264, 2.879f, 1456.9f},  // a tablet's
      {{1080, 1920}, 144, 2.0f, 1173.3f},
      {{390, 844}, 420, 0.9137f, 731.6f},  // a narrow phone's, below the field
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.scale);
    TestEditor game({.size = each.screen});
    game.engine().SetScreenDpi(each.dpi);
    game.OpenLevel(TestGame::Level({kBall}));
    const Rect area = game.WindowArea();
    EXPECT_NEAR(area.size().x, 350 * each.scale, 2);
    EXPECT_NEAR(area.min.x, 30, each.scale + 1);
    // Window coordinates count upwards from the bottom, so the distance from the top is the
    // screen's height less max.y. The tolerance is one unit and one pixel, since a unit covers
    // more pixels on some screens.
    EXPECT_NEAR(static_cast<float>(each.screen.y) - area.max.y, each.top, each.scale + 1);
  }
}

TEST(EditorModes, TheWindowIsDraggedWithoutDiggingOrGrabbingAndKeepsItsTopOnTheScreen) {
  TestEditor game;
  game.OpenLevel(TestGame::Level({kBall}));
  game.Tap("Play");
  const float sand = SandArea();
  const Vec2 button = game.PointOf("Edit");
  // A drag that begins on a button does not move the window; only the title does.
  game.Drag({button, button + Vec2(0, 300)});
  EXPECT_EQ(game.PointOf("Edit"), button);
  const Vec2 cup = game.Pixel(kBall.basketPos);
  // The title is dropped on the cup, which takes the pointer across the field in Play, where a
  // drag would otherwise dig.
  game.Drag({game.WindowTitle(), cup});
  EXPECT_LT(glm::distance(game.WindowTitle(), cup), 3);
  EXPECT_EQ(SandArea(), sand);

  // A drag down brings it back to show the top 80 pixels, and one up to show its title.
  game.Tap("Edit");
  // The title now covers the cup. In Edit a press there could select the cup, so nothing may be
  // selected after the drag.
  game.Drag({cup, {cup.x, -400}});
  EXPECT_FALSE(game.editor().selected);
  EXPECT_NEAR(game.WindowArea().max.y, 80, 2);
  game.Drag({game.WindowTitle(), {270, 2000}});
  EXPECT_GT(game.WindowArea().max.y, 958);
  EXPECT_TRUE(game.Shows("Misc"));
}

TEST(EditorModes, LeavingPutsEverythingAway) {
  TestEditor game;
  game.OpenLevel(TestGame::Level({kBall}));
  game.Tap("Misc");
  UIManager::instance->BackButtonTapped();
  game.RunFrames(2);
  EXPECT_EQ(UIManager::state, GameState::levelEditorMenuView);
  EXPECT_FALSE(game.Shows("Banner ad"));

  // The Misc panel was open when the last level was left. Its "Clear" must not be offered on a
  // live level of someone else.
  game.OpenLevel(TestGame::Level({kBall}), State::Live, kOther);
  EXPECT_FALSE(game.Shows("Clear"));

  game.OpenLevel(TestGame::Level({kBall}));
  game.Tap("Edit Sand");
  // Leaves in the middle of editing sand, without "Done". An ordinary level must then be diggable
  // and run until it is solved, so neither the sand mode nor the pause may linger.
  UIManager::StateDidChange(GameState::mainView);
  game.StartLevel(1000);
  game.Dig({{20, 60}, {20, 14}});
  EXPECT_TRUE(game.WaitForSolve());
}

TEST(EditorCamera, ZoomsWithinItsLimitsAndPansToTheTopOfATallLevel) {
  TestEditor game;
  LevelData tall;
  // Six more rows of 8 units raise the top from 80 to 128. The soil is repaired to go with the new
  // number of rows.
  tall.extraRows = 6;
  tall.RepairSoil();
  game.OpenLevel(tall);
  const SceneObject& camera = game.camera().object();
  const Vec3 home = CameraScript::instance->startPos();
  Input& input = game.engine().input();
  // Sixty notches, with a frame for each, are meant to run well into the zoom limit, so that the
  // limit is what gets measured.
  const auto spin = [&](float notches) {
    for (int i = 0; i < 60; ++i) {
      input.Scrolled(notches);
      game.RunFrames();
    }
  };

  // The zoom heads for the pointer, which is right of the field's middle at x 20. Zooming out
  // again must end at the start position however far the camera went sideways.
  input.PointerMoved(game.Pixel({30, 50}));
  spin(1);
  EXPECT_THAT(camera.position().z, testing::AllOf(testing::Lt(-16), testing::Gt(-25)));
  EXPECT_GT(camera.position().x, 25);
  spin(-1);
  EXPECT_LT(glm::distance(camera.position(), home), 0.01f);

  // Both fingers move within one frame, so their distance changes only if the two moves differ.
  // Equal moves pan, and moving apart from 100 to 160 pixels zooms in.
  const auto twoFingers = [&](Vec2 firstMove, Vec2 secondMove) {
    const Vec2 first{200, 500}, second{300, 500};
    input.FingerDown(0, first);
    input.FingerDown(1, second);
    game.RunFrames();
    input.FingerMoved(0, first + firstMove);
    input.FingerMoved(1, second + secondMove);
    game.RunFrames();
    input.CancelAll();
    game.RunFrames(2);
  };
  twoFingers({0, -50}, {0, -50});
  EXPECT_NEAR(camera.position().y, home.y + 1, 0.01f);
  twoFingers({-30, 0}, {30, 0});
  EXPECT_NEAR(camera.position().z, home.z + 8, 0.1f);

  // Four long drags are meant to overrun the limit, which lets the view's upper edge go 8 units
  // beyond the level's top at 128.
  for (int i = 0; i < 4; ++i) game.Drag({{270, 800}, {270, 300}});
  EXPECT_NEAR(game.camera().ViewportToWorld({0.5f, 1}).y, 128 + 8, 0.1f);
}

}  // namespace
