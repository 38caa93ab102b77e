/*
 * Checks which skins can be worn, how free ones are won, and that a skin changes the ball's looks
 * but not its play. The tests set up what is owned through preferences or by solving levels, tap
 * their way through the skins page, and read the outcome from preferences and player data. Which
 * tap is used matters: the fixture's Tap waits for the screen to settle, while game.Tap comes back
 * without that wait and lets a test act while the roulette still turns.
 */
#include "elements/Looks.h"
#include "elements/ball/EyeScript.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/pickers/PickerTest.h"
#include "platform/Preferences.h"
#include "services/Tessalune.h"
#include "ui/skins/SkinIcon.h"
#include "ui/skins/SkinsView.h"
#include "util/TQRandom.h"

namespace {

class Skins : public PickerTest {
 protected:
  // The relaunch makes the game take up the list, and tidy it, as it would on a normal start.
  void StartWith(std::string_view owned) {
    game.preferences().SetString("skins", owned);
    game.Relaunch();
  }

  std::string Owned() { return game.preferences().GetString("skins"); }
  int Offer() { return game.preferences().GetInt("skinsOffer"); }

  void ShowOffer() {
    SkinsView::instance->ShowOffer();
    game.Wait(1.5);
  }
};

TEST_F(Skins, OnlyAnOwnedSkinCanBeWornAndUnreadableIdsArePassedOver) {
  EXPECT_EQ(Owned(), "0");
  // The letter, the empty entry and the number too big for an int drop out, and the missing 0 is
  // added at the end.
  StartWith("1,x,,10,99999999999");
  EXPECT_EQ(Owned(), "1,10,0");
  Tap("Skins");
  Tap("Fox");
  EXPECT_EQ(Game().playerData->skinID(), 0);
  Swipe(-12, 16);
  EXPECT_TRUE(Shows("Sports"));
  Tap("Basketball");
  EXPECT_EQ(Game().playerData->skinID(), 10);
  Tap("Left");
  Tap("Cat");
  Tap("Back");
  EXPECT_TRUE(TestGame::ball().eyes) << "the menu's ball wears it at once";
}

TEST_F(Skins, TheRouletteCannotBeLeftAndEndsOnALockedSkinOfThePage) {
  // This leaves 7 and 8 as the locked skins of the first page, hence the [78] below.
  StartWith("0,1,2,3,4,5,6");
  ShowOffer();
  game.Tap("Free skin");
  // A button may be gone while the roulette turns, but one that is still there must have no
  // effect.
  for (const char* name : {"Free skin", "Right", "Cat", "Back"}) {
    if (CanTap(name)) game.Tap(name);
  }
  EXPECT_EQ(Owned(), "0,1,2,3,4,5,6");
  game.Wait(4);
  EXPECT_THAT(Owned(), testing::MatchesRegex("0,1,2,3,4,5,6,[78]"));
  EXPECT_EQ(Game().playerData->skinID(), 0);
  EXPECT_EQ(Offer(), 0);
  EXPECT_FALSE(CanTap("Free skin"));
  Tap("Back");
  EXPECT_FALSE(SkinsView::instance->active());
}

TEST_F(Skins, AnOfferOpensAPageWithAPrizeAndKeepsUntilItIsWon) {
  // Nothing is left on the first page, and 17 is the one to win on the page that opens.
  StartWith("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16");
  ShowOffer();
  EXPECT_TRUE(Shows("Sports"));
  game.Relaunch();
  Tap("Skins");
  Tap("Free skin");
  EXPECT_EQ(Offer(), 2) << "the first page has nothing left to win";
  Tap("Right");
  game.Tap("Free skin");
  EXPECT_THAT(Owned(), testing::EndsWith(",17")) << "the last one needs no roulette";
}

TEST_F(Skins, TheTwentyFifthLevelEarnsOneAndClosingGoesOnToTheNext) {
  Tessalune::SetPlayerCohort("VideoSkins");
  // One level more than the 25 that earn the skin, so that closing has a next level to go to.
  TestTracks::Install(game, {{.levels = 26}});
  TestTracks::Solve(1, 24);
  game.StartLevel(TestTracks::LevelId(1, 25));
  ASSERT_TRUE(TestTracks::Win(game));
  game.Wait(3);
  Tap("Video skin");
  EXPECT_EQ(Owned(), "0");
  game.Wait(8);
  EXPECT_THAT(Owned(), testing::MatchesRegex("0,[1-8]"));
  Tap("Back");
  EXPECT_EQ(UIManager::state, GameState::gameView);
  EXPECT_EQ(Game().level.id, TestTracks::LevelId(1, 26));
}

TEST_F(Skins, EachHasItsArtAndPlaysExactlyAsThePlainBall) {
  std::optional<std::pair<Vec2, std::uint32_t>> plain;
  for (int skin = 0; skin < kMemberCount<Skin>; ++skin) {
    SCOPED_TRACE(SkinPicture(skin));
    EXPECT_TRUE(game.app().platform().resources.Exists(SkinPicture(skin) + ".png"));
    game.Relaunch();
    Game().playerData->SetSkinID(skin);
    game.LoadLevel(TestGame::Level({{.startPos = {10, 50}, .basketPos = {30, 14}}}));
    game.Dig({{10, 50}, {10, 36}, {30, 28}});
    game.Wait(1);
    EXPECT_FALSE(TestGame::ball().renderer().mesh()->submeshes.at(1).empty());
    // The random seed is compared along with the resting place, so a skin that draws extra random
    // numbers fails even if the ball ends up in the same spot.
    const std::pair outcome{TestGame::ball().object().xy(), TQRandom::GetSeed()};
    // The first skin, 0, has nothing to compare with and passes against itself. Each later one
    // must match the one before it.
    EXPECT_EQ(outcome, plain.value_or(outcome));
    plain = outcome;
  }
}

TEST_F(Skins, AnAnimalBlinksAndShutsItsEyesOnAHardLanding) {
  Game().playerData->SetSkinID(static_cast<int>(Skin::Panda));
  game.LoadLevel(TestGame::Level({{.startPos = {10, 60}, .basketPos = {30, 14}}}));
  const SpriteRenderer& eye =
      *TestGame::ball().eyes->object().GetAllInChildren<SpriteRenderer>()[0];
  game.Wait(1.5);  // it lands in its pocket
  const TexturePtr open = Looks::Picture(eye.object(), "Skins/Parts/EyeOpen");
  EXPECT_TRUE(game.WaitUntil([&] { return eye.texture() != open; }, 5.2));
  EXPECT_TRUE(game.WaitUntil([&] { return eye.texture() == open; }, 0.25));

  // Opens a shaft of 28 units below the ball, for a long fall.
  game.Dig({{10, 30}, {10, 58}});
  int shutFrames = 0;
  EXPECT_TRUE(game.WaitUntil(
      [&] {
        // An open eye sets the count back to zero, so this takes 25 shut frames in a row and short
        // blinks do not add up.
        shutFrames = eye.texture() == open ? 0 : shutFrames + 1;
        return shutFrames > 24;
      },
      4));
}

}  // namespace
