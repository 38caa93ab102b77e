/*
 * Drives the main menu, its hidden and seasonal prizes, the settings, the credits and incoming
 * links through a running game. The menu is itself a level: its buttons follow bodies, and a ball
 * in its cup can bring up a popup. Tests tap controls by name, dig in the menu's sand or open
 * links, then read UIManager::state, the visible controls and the player's data. Relaunch starts
 * the game again on the same saved data, which is how tests tell what lasts from what is paid only
 * once.
 */
#include "core/CameraScript.h"
#include "editor/LevelEditor.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UiSystem.h"
#include "game/TestGame.h"
#include "ui/PopupView.h"
#include "ui/menu/MainView.h"
#include "ui/settings/CreditsView.h"
#include "ui/settings/SettingsView.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using Strokes = std::vector<LevelSource::Stroke>;

constexpr glm::ivec2 kTall{390, 844};

bool Shows(TestGame& game, std::string_view control) {
  return std::ranges::count(game.engine().ui().VisibleControls(), control, &VisibleControl::name);
}

bool PopupShows() { return PopupView::instance->active(); }

// Projects the obstacle's position onto the screen and measures how far the button's picture is
// from it. The index is the obstacle's place in the menu level, and the button must be a child of
// the view's Container.
float PixelsFromBody(std::string_view button, int index) {
  const Vec2 body =
      CameraScript::instance->camera().WorldToScreen({TestGame::obstacle(index).object().xy(), 0});
  const SceneObject* picture = MainView::instance->object().Find("Container")->Find(button);
  return glm::distance(body, picture->Get<UiRect>()->ScreenPosition());
}

Strokes LevelFileStrokes() {
  return LevelSource::Read(POBRIX_LEVELS_FOLDER "/menu/1177-main-menu.json").strokes;
}

// A shortcut for tests that are about the prize and not about the digging. The obstacles are
// switched off so that none can block or push the ball, and the sand round the cup is dug before
// the ball is set 1.5 above it, so that it drops freely.
void PutBallInCup(TestGame& game) {
  const Vec2 cup = Game().basketsParent->child(0).xy();
  for (const Handle<SceneObject>& each : Game().obstaclesParent->ChildHandles()) {
    each->SetActive(false);
  }
  game.Dig({cup + Vec2(-1, 3), cup + Vec2(1, 3), cup + Vec2(1, 0), cup + Vec2(-1, 0)});
  game.ball().object().SetXY(cup + Vec2(0, 1.5f));
}

TEST(MainMenu, ItsBodiesRestUnderTheirButtonsAtEveryWindowShape) {
  // Declared before the game, so it also hears the start-up and outlives the game.
  const LogCapture log;
  TestGame game;
  for (const glm::ivec2& size : {kTall, {768, 1024}, {1280, 720}, {540, 960}}) {
    SCOPED_TRACE(size.x);
    game.engine().SetScreenSize(size);
    game.Wait(4);
    EXPECT_LT(PixelsFromBody("Play", MainView::kPlay), 1);
    // The tall window has a resting height of its own; the other three shapes share one.
    EXPECT_NEAR(game.obstacle(MainView::kPlay).object().xy().y, size == kTall ? 44.5 : 36.5, 0.4);
    for (const Body* body : Game().obstaclesParent->GetAllInChildren<Body>()) {
      // A body that is still awake after 4 seconds would mean that the menu never settles at this
      // shape.
      EXPECT_TRUE(!body->running() || body->sleeping()) << body->object().name();
    }
    EXPECT_TRUE(Shows(game, "Settings"));
  }
  EXPECT_THAT(log.problems(), IsEmpty());
}

TEST(MainMenu, PlayStillWorksWithAllTheSandDugAway) {
  TestGame game;
  // Digs 18 strokes across the full width, from y = 4 to 72, so the bodies lose their support and
  // fall with their buttons.
  for (float y = 4; y < 74; y += 4) game.Dig({{0.5f, y}, {39.5f, y}});
  game.Wait(6);
  EXPECT_LT(game.obstacle(MainView::kPlay).object().xy().y, 25);
  EXPECT_LT(PixelsFromBody("Play", MainView::kPlay), 2);
  game.Tap("Play");
  EXPECT_EQ(UIManager::state, GameState::gameView);
}

TEST(MainMenu, TheInsaneButtonComesWithTheScoreAndIsAnnouncedOnce) {
  TestGame game;
  // The score is set behind the menu's back, so a trip to the settings and back makes the main
  // view appear again with the new score.
  const auto comeBackWith = [&](int score) {
    Game().playerData->SetScore(score);
    game.Tap("Settings");
    game.Tap("Close");
    game.Wait(1);
  };
  comeBackWith(179);
  EXPECT_FALSE(Shows(game, "Insane"));
  comeBackWith(180);
  // At 180 the button is there, but tapping it does not yet leave the main view.
  game.Tap("Insane");
  EXPECT_EQ(UIManager::state, GameState::mainView);
  comeBackWith(200);
  game.Tap("OK");
  comeBackWith(201);
  // No OK is tapped this time: the announcement made at 200 must not come back and cover the
  // button.
  game.Tap("Insane");
  EXPECT_EQ(UIManager::state, GameState::insaneView);
}

TEST(MainMenu, OptionalButtonsAreOnlyForThoseTheyServe) {
  TestGame game({.services = {.cohort = "none"}});
  EXPECT_FALSE(Shows(game, "Skins"));
  EXPECT_FALSE(Shows(game, "Editor"));
  Game().localDB->isWizard = true;
  // Setting the flag does not bring the button by itself here, so the view is told to show it.
  MainView::instance->ShowLevelEditorButtonForWizards();
  game.Wait(2);
  EXPECT_LT(PixelsFromBody("Editor", MainView::kEditor), 1);
  game.Tap("Editor");
  EXPECT_EQ(UIManager::state, GameState::levelEditorMenuView);
}

TEST(EasterEgg, CanBeDugForAtEveryShapeAndPaysOnce) {
  const Strokes tall = {
      {1, {{26, 54}, {3, 54}, {3, 49}, {26, 49}, {26, 44}, {3, 44}, {3, 39}, {26, 39}}},
      {2, {{37, 70}, {37, 24}, {35, 18}, {35, 13}}},
      {2, {{20, 79}, {31, 75}, {37, 71}}}};
  for (const glm::ivec2& size : {kTall, {540, 960}, {1280, 720}}) {
    SCOPED_TRACE(size.x);
    TestGame game({.size = size});
    // The hand-made strokes suit the tall window; the other shapes use the strokes stored with the
    // menu level.
    game.Play(size == kTall ? tall : LevelFileStrokes());
    ASSERT_TRUE(game.WaitUntil(PopupShows, 15));
    game.Wait(1);
    EXPECT_THAT(game.engine().ui().VisibleTexts(), Contains(HasSubstr("is 3 new solutions")));
    game.Tap("OK");
    EXPECT_EQ(Game().playerData->solutions, GameGlobals::solutionsFromStart + 3);
    // The prize adds solutions but must not count as a solved level.
    EXPECT_EQ(Game().playerData->score, 0);

    game.Relaunch();
    PutBallInCup(game);
    EXPECT_FALSE(game.WaitUntil(PopupShows, 6));
    // Shows that the missing popup is due to the prize being spent and not to the ball missing the
    // cup.
    EXPECT_TRUE(game.ball().inBasket());
  }
}

TEST(EasterEgg, IsNotInTheChinaBuild) {
  TestGame game({.services = {.china = true}});
  PutBallInCup(game);
  EXPECT_FALSE(game.WaitUntil(PopupShows, 6));
  // The ball still has to land; otherwise the missing popup would prove nothing.
  EXPECT_TRUE(game.ball().inBasket());
}

// Brings up the question and taps one of its answers. A failed ASSERT leaves only this helper, and
// the calling test goes on.
void AnswerHalloween(TestGame& game, std::string_view answer) {
  PutBallInCup(game);
  ASSERT_TRUE(game.WaitUntil(PopupShows, 8));
  game.Wait(1);
  game.Tap(answer);
}

TEST(Halloween, TheTitleCanBeTippedOffTheCup) {
  TestGame game({.halloween = true});
  // The obstacles stay active here, unlike in PutBallInCup, so the strokes themselves must clear
  // the way for the ball.
  game.Play({{1,
              {{20, 61},
               {38, 61},
               {38, 47},
               {24, 47},
               {24, 42},
               {38, 42},
               {38, 37},
               {14, 37},
               {14, 32},
               {38, 32},
               {38, 27},
               {14, 27}}},
             {4, {{2, 60}, {2, 47}, {12, 47}, {12, 42}, {2, 42}, {2, 37}, {12, 37}}},
             {3, {{24, 47}, {15, 47}}},
             {3, {{19, 66}, {19, 46}, {21, 46}, {21, 66}}}});
  EXPECT_TRUE(game.WaitUntil(PopupShows, 15));
}

TEST(Halloween, ATrickDarkensTheLevelsUntilTheSettingsAreOpened) {
  TestGame game({.halloween = true});
  AnswerHalloween(game, "Trick");
  game.Tap("OK");
  game.Tap("Play");
  EXPECT_EQ(Game().backgroundColor1, kBlack);
  // Goes back to the menu first, since it is opening the settings there that must lift the
  // darkness.
  ViewScript::HomeButtonTapped();
  game.RunFrames();
  game.Tap("Settings");
  game.Tap("Close");
  EXPECT_NE(Game().backgroundColor1, kBlack);
}

TEST(Halloween, TheTreatPaysOnceAnInstallation) {
  TestGame game({.halloween = true});
  AnswerHalloween(game, "Treat");
  game.Tap("OK");
  game.Relaunch();
  // The question is asked again after the relaunch, but the same answer now brings no second popup
  // and no further solutions.
  AnswerHalloween(game, "Treat");
  EXPECT_FALSE(PopupShows());
  EXPECT_NE(Game().backgroundColor1, kBlack);
  EXPECT_EQ(Game().playerData->solutions, GameGlobals::solutionsFromStart + 3);
}

TEST(Settings, SwitchesActAtOnceAndOutlastTheRun) {
  TestGame game;
  game.Tap("Settings");
  game.Tap("Sound");
  // Checked before the other switches are touched, so that Sound is seen to mute the effects and
  // leave the music alone.
  EXPECT_TRUE(game.engine().audio().muted(AudioGroup::Effects));
  EXPECT_FALSE(game.engine().audio().muted(AudioGroup::Music));
  for (const char* name : {"Music", "Vibrate", "Contrast"}) game.Tap(name);
  EXPECT_FALSE(Game().musicSource->playing());

  game.Relaunch();
  // Fetched after the relaunch, so that it is the new run's view and shows what was read back from
  // storage.
  const SettingsView& settings = *SettingsView::instance;
  EXPECT_FALSE(settings.soundOn() || settings.musicOn() || settings.vibrateOn());
  EXPECT_TRUE(settings.contrastOn());
  EXPECT_TRUE(game.engine().audio().muted(AudioGroup::Effects));
  game.Tap("Settings");
  EXPECT_FALSE(Shows(game, "Admin") || Shows(game, "SignIn"));
  game.Tap("MUSIC OFF");
  EXPECT_TRUE(Game().musicSource->playing());
}

TEST(Credits, RiseAndComeRoundWhenDraggedDown) {
  TestGame game;
  game.Tap("Settings");
  game.Tap("Credits");
  const UiRect& text =
      *CreditsView::instance->object().Find("Container/Dialog/Window/Roll/Text")->Get<UiRect>();
  game.Wait(3);
  const float y = text.anchoredPosition().y;
  game.Wait(1);
  // The text rises by about 30 units a second.
  EXPECT_NEAR(text.anchoredPosition().y - y, 30, 1);
  game.Drag({{270, 750}, {270, 200}});
  // A drag down alone would lower the text; ending above 200 means the roll has come round to its
  // other end.
  EXPECT_GT(text.anchoredPosition().y, 200);
}

TEST(DeepLinks, BadOnesDoNothing) {
  TestGame game;
  // Covers missing, zero, malformed, overflowing and unknown ids. A repeated key spoils the link
  // even when both values agree, and a bad campaign spoils one whose level is good. All go to the
  // same game, so none may leave anything open for the next.
  for (const char* query :
       {"", "?level_id=", "?level_id=0", "?level_id=10x0", "?level_id=99999999999", "?level_id=77",
        "?level_id=1000&level_id=1000", "?level_id=1000&a=%zz&a=%zz", "?campaign_id=&level_id=1000",
        "?campaign_id=x&level_id=1000", "?campaign_id=3"}) {
    game.OpenLink(std::string("pobrix://open") + query);
    EXPECT_EQ(UIManager::state, GameState::mainView) << query;
    EXPECT_FALSE(PopupShows()) << query;
  }
}

TEST(DeepLinks, ABrokenEscapeStaysAsItStandsAndTheRestOfTheLinkWorks) {
  // %41 decodes to A and a plus sign to a space, while %zz, a lone % and the cut-off %4 are kept
  // as they are.
  EXPECT_EQ(GameManager::GetParams("pobrix://open?a=%zz%41&b%=100%&c=%4&d=%+1"),
            (GameManager::QueryString{{"a", "%zzA"}, {"b%", "100%"}, {"c", "%4"}, {"d", "% 1"}}));
  TestGame game;
  // %31 is the digit 1, so the value reads 1000; the broken escape in the other parameter does not
  // stop it.
  game.OpenLink("pobrix://open?ref=50%off&level_id=%31000");
  EXPECT_EQ(UIManager::state, GameState::gameView);
  EXPECT_EQ(Game().deepLinkLevelID, 1000);
}

TEST(DeepLinks, ALevelOpensForPlayOrForItsCreatorInTheEditor) {
  // Given at launch rather than to a running game. The link also has an escaped underscore in the
  // key, a parameter without a value and a fragment, none of which may hide the level.
  TestGame game({.link = "pobrix://open?campaign_id=3&flag&level%5Fid=1000#top"});
  EXPECT_EQ(UIManager::state, GameState::gameView);
  EXPECT_EQ(Game().deepLinkLevelID, 1000);
  EXPECT_FALSE(LevelEditor::instance->levelEditorEnabled);

  // With a user id set and a new level inserted, the link opens the editor; a link to an ordinary
  // level must then leave it again.
  Game().localDB->user_id = "42";
  Game().localDB->InsertNewLevel(9001, 0, 0, LocalDB::LevelState::New);
  game.OpenLink("pobrix://open?level_id=9001");
  EXPECT_TRUE(LevelEditor::instance->IsEditing());
  game.OpenLink("pobrix://open?level_id=1000");
  EXPECT_FALSE(LevelEditor::instance->levelEditorEnabled);
}

TEST(DeepLinks, ALaterStartOnTheSameFolderHandsItsLinkToTheRunningGame) {
  TestGame game;
  const std::filesystem::path& folder = game.app().platform().dataFolder;
  // The first claim on the folder must yield the inbox itself; std::get throws if it yields
  // anything else.
  game.app().ReceiveLinks(std::get<LinkInbox>(LinkInbox::Claim(folder, "")));
  game.RunFrames();
  // The second claim finds the folder taken and passes its link on, and the running game has one
  // second to act on it.
  EXPECT_TRUE(std::holds_alternative<LinkInbox::HandedOver>(
      LinkInbox::Claim(folder, "pobrix://open?level_id=1000")));
  EXPECT_TRUE(game.WaitUntil([] { return UIManager::state == GameState::gameView; }, 1));
  EXPECT_EQ(Game().deepLinkLevelID, 1000);
}

TEST(DeepLinks, ACampaignReleasesItsStageFromAnyScreen) {
  TestGame game;
  LocalDB& db = *Game().localDB;
  db.UpdateStage({.id = 141,
                  .state = LocalDB::LevelState::Live,
                  .stagedata = R"({"release_date":"2030-01-01 00:00:00"})",
                  .picker_id = Rows::kMainTrack,
                  .sort_order = 50});
  db.InsertNewLevel(9001, 141, 0, LocalDB::LevelState::Live);
  game.Tap("Settings");
  // NO comes first, because a release cannot be refused once it has been granted.
  for (const bool accept : {false, true}) {
    game.OpenLink("pobrix://open?campaign_id=2");
    game.Wait(1);
    game.Tap(accept ? "YES" : "NO");
    EXPECT_EQ(db.GetStageForID(141)->IsReleased(false), accept);
  }
  // Accepting also leaves the settings, from which both links were opened, and moves on to the
  // stages.
  EXPECT_EQ(UIManager::state, GameState::stageView);
  EXPECT_FALSE(SettingsView::instance->active());
}

}  // namespace
