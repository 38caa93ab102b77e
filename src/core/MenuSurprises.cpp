// GameManager: what solving the main menu's level brings, the easter egg or Halloween's choice.

#include "core/GameManager.h"
#include "elements/ball/BallScript.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "services/TQAnalyticsManager.h"
#include "ui/LocalizationManager.h"
#include "ui/PopupView.h"
#include "ui/UIManager.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

constexpr float kRewardDelay = 1.2f;  // seconds
constexpr float kParticlesDelay = 0.2f;
constexpr double kSecondsPerMinute = 60.0;
constexpr const char* kTreatTaken = "HalloweenTreat2020";  // the preference and the event

// Read from the configuration at each call, 3 if it is not set there. The popup's text and the
// reward itself both ask here.
int EasterEggSolutions() { return Game().localDB->GetAppConfigInt("easter_egg_reward", 3); }

// Runs when a popup is accepted, so solving the menu alone does not yet add solutions.
void EasterEggReward() {
  Game().playerData->AddSolutions(EasterEggSolutions());
  TQAnalyticsManager::instance->LogCustomEvent("SolvedMainMenu");
}

Routine ShowEasterEggReward(float delay) {
  co_await Seconds(delay);
  const std::string reward = WithNumber(
      Localized("menu_solved.reward", "Your reward is {0} new solutions!"), EasterEggSolutions());
  const PopupDef popup{
      .title = Localized("Congrats", "Congratulations"),
      .body = Localized("menu_solved.body", "You found our easter egg!") + "\n" + reward,
      .acceptText = Localized("OK"),
      .acceptAction = EasterEggReward,
      .illustration = "EasterEgg",
  };
  PopupView::instance->Setup(popup);
}

// ---- Halloween

Routine HalloweenParticles(float delay) {
  co_await Seconds(delay);
  // The ball is looked up after the wait, because the menu may have been rebuilt meanwhile and a
  // pointer taken earlier would lead to a destroyed ball. In a level without balls only a log line
  // remains.
  if (const BallScript* ball = Game().FindBall(0)) {
    Game().AddToLevel("GoalParty", ball->object().position());
  } else {
    Log::Debug("ball not found");
  }
}

void LogChoice(const char* event) {
  TQAnalyticsManager::instance->LogCustomEvent(event);
  TQAnalyticsManager::instance->LogToDB(event);
}

// The player may have started a level while the question was on its way.
void RedressMenu() {
  // The reload is forced, since the menu may well be the last level built and would then keep its
  // old look. Outside the menu nothing is rebuilt, and the flags show at the next build.
  if (UIManager::state == GameState::mainView) Game().SetupMainMenu(true);
}

void HalloweenTrickConfirmed() {
  GameManager& game = Game();
  // Asked before the flag is set, so the particles come only when the trick starts and not when it
  // is chosen again.
  if (!game.halloweenTrick) game.StartRoutine(HalloweenParticles(kParticlesDelay));
  game.halloweenTrick = true;
  game.halloweenTreat = false;
  // The configured minutes become seconds: with the default, 60 * 60 = 3600, so a trick begun at
  // 100 ends at 3700. ChooseLook compares this with the clock at each build. Choosing again starts
  // the time afresh.
  game.halloweenTrickExpireTime =
      game.time().now +
      game.localDB->GetAppConfigInt("halloween_trick_expire_time", 60) * kSecondsPerMinute;
  RedressMenu();
}

void TrickButtonTapped() {
  // The choice is logged at the tap, but the trick begins only when the popup is accepted.
  LogChoice("HalloweenTrick2020");
  PopupView::instance->Setup({
      .title = Localized("Pumpkins invaded your app!"),
      .acceptText = Localized("OK"),
      .acceptAction = HalloweenTrickConfirmed,
      .illustration = "Pumpkin",
      .animated = false,
  });
}

void TreatButtonTapped() {
  Log::Debug("treat button tapped");
  GameManager& game = Game();
  if (!game.halloweenTreat) game.StartRoutine(HalloweenParticles(kParticlesDelay));
  // With 0 ChooseLook sees no end to wait for, so a trick broken off here cannot run out later.
  game.halloweenTrickExpireTime = 0;
  game.halloweenTrick = false;
  game.halloweenTreat = true;

  Preferences& preferences = game.platform().preferences;
  // The gift is offered once for these preferences; later choices only bring the menu back to its
  // usual look.
  if (preferences.GetInt(kTreatTaken) != 0) return RedressMenu();
  // Stored before the popup opens, so the offer does not come back even if the popup is never
  // accepted.
  preferences.SetInt(kTreatTaken, 1);
  LogChoice(kTreatTaken);
  PopupView::instance->Setup({
      .title = Localized("Here you are"),
      .body = Localized("1 new solution for free!"),
      .acceptText = Localized("OK"),
      .acceptAction = EasterEggReward,
      .illustration = "Pumpkin",
      .animated = false,
  });
}

void TrickOrTreat() {
  PopupView::instance->Setup({
      .title = "Trick or Treat?",
      .acceptText = "Trick",
      .declineText = "Treat",
      .acceptAction = TrickButtonTapped,
      .declineAction = TreatButtonTapped,
      .illustration = "Pumpkin",
  });
}

Routine ShowHalloweenReward(float delay) {
  co_await Seconds(delay);
  TrickOrTreat();
}

}  // namespace

void GameManager::MainMenuSolved() {
  // Leaves before DidSolveLevel, so a solve at Halloween does not use up the first solve that the
  // easter egg waits for, and the question can come again each time.
  if (GameGlobals::halloween) return StartRoutine(ShowHalloweenReward(kRewardDelay));
  // Called whatever the app's market is, so the solve is noted even where no reward follows.
  const bool firstSolve = localDB->DidSolveLevel(GameGlobals::mainMenuLevelID);
  if (firstSolve && !IsChinaApp()) StartRoutine(ShowEasterEggReward(kRewardDelay));
}

void GameManager::ResetHalloweenTrick() {
  // Moves the end to the present instead of clearing the flags, so that the next ChooseLook finds
  // the time up and does the change to the treat itself. An end already past, or 0, is left as it
  // is.
  if (halloweenTrick && halloweenTrickExpireTime > time().now)
    halloweenTrickExpireTime = time().now;
}

}  // namespace Pobrix
