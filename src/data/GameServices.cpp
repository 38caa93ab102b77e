/*
 * Signs one local player in and keeps their best scores in the preferences. Authenticate either
 * reuses a stored agreement, reports that a prompt is needed, or asks through the prompt. Scores
 * are accepted only after it has succeeded in this run, because the signed-in flag itself is not
 * stored.
 */
#include "data/GameServices.h"

#include <fmt/core.h>

#include "data/WWWFormWithChecksum.h"
#include "platform/Preferences.h"

namespace {

constexpr std::string_view kAgreedKey = "game_services_agreed";
constexpr std::string_view kAskedKey = "game_services_asked";
constexpr std::size_t kIdDigitsInName = 4;

std::string ScoreKey(std::string_view leaderboard) {
  return fmt::format("game_services_score_{}", leaderboard);
}

}  // namespace

// The id is a hash of the machine's id alone, so it needs no storage to stay the same.
GameServices::GameServices(Preferences& preferences, std::string_view machineId, Prompt prompt)
    : preferences_(preferences),
      userId_(MD5Tool::md5(fmt::format("game services {}", machineId))),
      prompt_(std::move(prompt)) {}

void GameServices::Authenticate(SignInInteractivity interactivity,
                                std::function<void(SignInStatus)> done) {
  auto answer = [this, done](bool accepted) {
    if (accepted) {
      authenticated_ = true;
      preferences_.SetInt(kAgreedKey, 1);
    }
    done(accepted ? SignInStatus::Success : SignInStatus::Canceled);
  };
  // Goes through answer, not straight to done, so that authenticated_ is set for this run too.
  if (preferences_.HasKey(kAgreedKey)) return answer(true);

  if (interactivity == SignInInteractivity::NoPrompt ||
      (interactivity == SignInInteractivity::CanPromptOnce && preferences_.HasKey(kAskedKey))) {
    return done(SignInStatus::UiSignInRequired);
  }
  // Stored before the prompt opens, so CanPromptOnce does not ask again even if no answer ever
  // comes.
  preferences_.SetInt(kAskedKey, 1);
  prompt_(std::move(answer));
}

std::string GameServices::userName() const {
  return "Digger " + userId_.substr(0, kIdDigitsInName);
}

bool GameServices::ReportScore(int score, std::string_view leaderboard) {
  if (!authenticated_) return false;
  // A lower or equal score leaves the stored one alone, and the call still returns true.
  if (score > BestScore(leaderboard)) preferences_.SetInt(ScoreKey(leaderboard), score);
  return true;
}

int GameServices::BestScore(std::string_view leaderboard) const {
  return preferences_.GetInt(ScoreKey(leaderboard));
}
