/*
 * Works the admin settings screen by its controls and checks what the next level makes of the
 * choices. A test opens the screen with Tap, picks its settings, and calls Play, which closes the
 * screen and loads a level that scrolls. Colours, sand and camera are checked after such a load,
 * since a level already on screen is not what they are tested on. The last test stays on the
 * settings screen and holds its title.
 */
#include "core/CameraScript.h"
#include "editor/AdminSettingsView.h"
#include "elements/ball/BallColors.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/editor/Designer.h"
#include "ui/OptimizeFPS.h"

namespace {

constexpr BallItem kBall{.startPos = {20, 60}, .basketPos = {20, 14}};

class AdminScreen : public testing::Test {
 protected:
  // Opens the screen even for an empty list and leaves it open; Play expects that, as it begins by
  // tapping Close.
  void Tap(std::initializer_list<std::string_view> controls) {
    AdminSettingsView::instance->Show();
    for (const std::string_view control : controls) game.Tap(control);
  }

  void Play() {
    game.Tap("Close");
    LevelData level = TestGame::Level({kBall});
    level.extraRows = 2;  // the camera tilts only where it scrolls
    level.RepairSoil();
    game.LoadLevel(level);
  }

  Designer game{{}};
};

TEST_F(AdminScreen, ColoursAndSandShowInTheNextLevel) {
  Tap({"PreviousSand"});
  EXPECT_TRUE(game.Sees("Override Colors ON"));
  game.Fill("TopField", "102030");
  // Short forms double their digits: f008 is ff0000 with alpha 8/15, while 80ff0040 carries its
  // alpha as 64/255.
  game.Fill("BottomField", "f008");
  game.Fill("BallField", "80ff0040");
  game.Fill("SandField", "abc");
  // Turns abc into abcg, which is no colour, so the sand keeps aabbcc.
  game.Type("g");
  Play();

  EXPECT_EQ(Game().backgroundColor1, Rgb(0x102030));
  EXPECT_EQ(Game().backgroundColor2, Rgb(0xff0000, 8 / 15.0f));
  EXPECT_EQ(ColorOf(BallColor::Blue), Rgb(0x80ff00, 64 / 255.0f));
  EXPECT_EQ(Game().sandColor, Rgb(0xaabbcc)) << "what is no colour changes nothing";
  // One step back from the starting sand wraps round to the last theme in the list.
  EXPECT_EQ(Game().sandTexture,
            game.engine().renderer().LoadTexture("Sand/" + Game().themePack.themeList.back().path));

  Tap({"Sand"});
  Play();
  EXPECT_EQ(Game().backgroundColor1, Game().theme.backgroundColor1);
}

TEST_F(AdminScreen, TheSkinWrapsRoundToNone) {
  Tap({"PreviousBall"});
  EXPECT_TRUE(game.Sees("Pumpkin"));
  Tap({"NextBall"});
  EXPECT_EQ(AdminSettingsView::instance->skinIndex(), 0);
}

TEST_F(AdminScreen, EndlessSolutionsCostNoHint) {
  // The label tells the present state, so tapping OFF switches the setting on.
  Tap({"∞ Solutions OFF", "Close"});
  game.StartLevel(1000);
  const int hints = Game().playerData->solutions;
  Game().HintButtonTapped(false);
  EXPECT_TRUE(Game().isPlayingSolution);
  EXPECT_EQ(Game().playerData->solutions, hints);
}

TEST_F(AdminScreen, GravelAndCameraSwitch) {
  // Each call really cuts the sand, so the second one needs the fresh level that Play loads.
  const auto throwsCrumbs = [] { return Game().CutRoundedLine({5, 30}, {15, 30}, 3, true); };
  const auto eye = [] { return CameraScript::instance->camera().object().position(); };
  Tap({});
  Play();
  game.Wait(2);
  const Vec3 straight = eye();
  EXPECT_TRUE(throwsCrumbs());

  Tap({"Gravel ON", "Tilt Camera OFF"});
  Play();
  // The same two seconds as before, so that both eye positions are taken at the same moment of a
  // level.
  game.Wait(2);
  EXPECT_NE(eye(), straight);
  EXPECT_FALSE(throwsCrumbs());
}

TEST_F(AdminScreen, TheChosenToolFollowsTheFinger) {
  Tap({"Tutorial off", "Tutorial hand"});
  Play();
  SceneObject& tool = *Game().object().Find("TutorialHand/Picture");
  Input& input = game.engine().input();
  const Vec2 finger{200, 400};
  // Lands 50 pixels off on both axes, so the tool must have moved to be at the finger later.
  input.FingerDown(0, {250, 450});
  game.RunFrames();
  input.FingerMoved(0, finger);
  game.RunFrames(2);
  EXPECT_TRUE(tool.active());
  EXPECT_EQ(tool.Get<SpriteRenderer>()->texture(),
            game.engine().renderer().LoadTexture("Tutorial/pickaxe"));
  EXPECT_LT(glm::distance(tool.xy(), Vec2(CameraScript::instance->camera().ScreenToWorld(finger))),
            0.5f);

  input.FingerUp(0, finger);
  game.RunFrames();
  EXPECT_FALSE(tool.active());
}

TEST_F(AdminScreen, HoldingTheTitleShowsTheFrameRate) {
  Tap({});
  const SceneObject& title = *AdminSettingsView::instance->object().Find("Container/Dialog/Banner");
  const Vec2 point = title.Get<UiRect>()->ScreenPosition();
  // The state carries over between rounds: 2.4 seconds is too short, 2.6 switches the display on,
  // 6.0 switches it off. A hold that fired again every 2.5 seconds would switch twice in the last
  // round and leave it on.
  for (const auto& [seconds, shown] : {std::pair{2.4, false}, {2.6, true}, {6.0, false}}) {
    game.engine().input().FingerDown(0, point);
    game.Wait(seconds);
    game.engine().input().FingerUp(0, point);
    game.Wait(1);
    EXPECT_EQ(OptimizeFPS::instance->showsFPS(), shown) << seconds;
  }
}

}  // namespace
