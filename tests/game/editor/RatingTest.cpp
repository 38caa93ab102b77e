/*
 * Tests the request for a rating that appears when a level has been completed. Complete prepares
 * the level's state and the score, shows the completion view and lets it settle, and the tests
 * then look for the rating widget and count its full stars. The second test has a server whose
 * answer can be changed while the game runs.
 */
#include "editor/publish/LevelRatingRequest.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "game/TestGame.h"
#include "support/LoopbackServer.h"
#include "ui/hud/LevelCompleteView.h"

using LevelState = LocalDB::LevelState;

namespace {

constexpr int kLevel = 20000;

// The view may hold several of these widgets, and the running one is the one on show. Null means
// that no rating is offered, so FullStars may only be called once one is.
LevelRatingRequest* ShownWidget() {
  for (auto* widget :
       LevelCompleteView::instance->object().GetAllInChildren<LevelRatingRequest>()) {
    if (widget->running()) return widget;
  }
  return nullptr;
}

auto FullStars() {
  return std::ranges::count(ShownWidget()->object().GetAllInChildren<Image>(), "UI/Star",
                            &Image::picture);
}

// State and score must be in place before the view is shown. The wait gives the view time to bring
// up its widget.
void Complete(TestGame& game, LevelState state, int score) {
  Game().localDB->UpdateLevel({.id = kLevel, .stage_id = -1, .state = state});
  Game().playerData->SetScore(score);
  Game().deepLinkLevelID = kLevel;
  LevelCompleteView::instance->Show(kLevel);
  game.Settle();
  game.Wait(1.5);
}

TEST(LevelRating, IsOfferedToThoseWhoMayJudge) {
  // A score of 6 is offered the rating where 5 is not, even to a tester. Anyone may rate a level
  // in review, but a live or ready one takes a tester, and a new one is not offered at all.
  const struct {
    LevelState state;
    int score;
    bool tester;
    bool offered;
  } cases[] = {{LevelState::InReview, 6, false, true}, {LevelState::InReview, 5, true, false},
               {LevelState::Live, 6, false, false},    {LevelState::Live, 6, true, true},
               {LevelState::Ready, 6, true, true},     {LevelState::New, 6, true, false}};
  TestGame game;
  for (const auto& each : cases) {
    Game().localDB->isBetaTester = each.tester;
    Complete(game, each.state, each.score);
    EXPECT_EQ(ShownWidget() != nullptr, each.offered) << "case " << &each - cases;
  }
}

TEST(LevelRating, ShowsTheServersRatingUntilAStarIsTapped) {
  LoopbackServer server;
  // Atomic because the server's handler reads it while the test changes it. A negative value makes
  // the reply an error.
  std::atomic<int> rating = 3;
  server.HandleOthers([&](const auto&) {
    return LoopbackServer::Reply{
        .text = fmt::format(R"({{"error":{},"rating":{}}})", int{rating < 0}, rating.load())};
  });
  TestGame game({.serverUrl = server.url(), .serverSecret = "00"});
  game.Settle();
  Complete(game, LevelState::InReview, 6);
  EXPECT_EQ(FullStars(), 3);

  game.Tap("Star5");
  EXPECT_EQ(FullStars(), 5);
  game.Settle();
  EXPECT_EQ(server.requests("wizards/set_level_rating.php").at(0).Field("rating"), "5");

  // An error must leave the tapped 5 stars alone, whereas 0 is a valid answer and empties them.
  // Resuming the app is what makes the widget ask again.
  for (const auto& [answer, shown] : {std::pair{-1, 5}, {0, 0}}) {
    rating = answer;
    game.engine().scene().SendAppPause(false);
    game.Settle();
    EXPECT_EQ(FullStars(), shown);
  }
}

}  // namespace
