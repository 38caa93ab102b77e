/*
 * Paces interstitials from three facts: the time of the last one, the time of the last rewarded
 * video and the games played since. State ranks the rules and names the one that decides, and
 * AreMet reduces that to yes or no. The owner must report each ad shown and pass times from one
 * clock, since only differences and the running time are compared.
 */
#include "services/ads/InterstitialAdDisplayConditions.h"

#include <fmt/core.h>

#include <array>

#include "services/Tessalune.h"

using enum InterstitialAdConditionState;

namespace {

constexpr std::string_view kTag = "AdDisplayConditions";
// AreMet indexes this by the enum's value, so the order must match InterstitialAdConditionState.
constexpr std::array kStateNames{
    "FirstInterstitialReadyToShow",
    "FirstInterstitialTooEarly",
    "InterstitialTooEarlyAndNotEnoughGamesPlayed",
    "EnoughGamesWerePlayed",
    "RewardedVideoWasPlayedRecently",
    "InterstitialReadyToShow",
};

}  // namespace

InterstitialAdDisplayConditions::InterstitialAdDisplayConditions(const InterstitialTiming& timing,
                                                                 bool firstInterstitialDisplayed,
                                                                 double now)
    : timing_(timing),
      firstInterstitialDisplayed_(firstInterstitialDisplayed),
      lastInterstitialTime_(now),
      lastRewardedVideoTime_(now) {
  OmbrelLog::Log(kTag, fmt::format("Interstitial ads display conditions set to : first {} s, "
                                   "between {} s, {} games, after a video {} s "
                                   "(first interstitial: {})",
                                   timing.first, timing.between, timing.games, timing.afterRewarded,
                                   firstInterstitialDisplayed));
}

InterstitialAdConditionState InterstitialAdDisplayConditions::State(double now) const {
  // Tested first, so a recent video holds back even the first interstitial and one earned by
  // games. With the default 5, a video at 100 blocks at 104 but no longer at 105.
  if (now - lastRewardedVideoTime_ < timing_.afterRewarded) return RewardedVideoWasPlayedRecently;
  if (!firstInterstitialDisplayed_) {
    // Measured from the start of the app, and games played do not shorten it.
    return now < timing_.first ? FirstInterstitialTooEarly : FirstInterstitialReadyToShow;
  }
  // With the defaults and the last interstitial at 100, one is ready at 130 whatever the game
  // count; at 120 it takes 3 games.
  if (now - lastInterstitialTime_ >= timing_.between) return InterstitialReadyToShow;
  if (gamesPlayedSinceLastInterstitial_ >= timing_.games) return EnoughGamesWerePlayed;
  return InterstitialTooEarlyAndNotEnoughGamesPlayed;
}

bool InterstitialAdDisplayConditions::AreMet(double now) const {
  const InterstitialAdConditionState state = State(now);
  OmbrelLog::Log(kTag, kStateNames[static_cast<std::size_t>(state)]);
  return state == FirstInterstitialReadyToShow || state == EnoughGamesWerePlayed ||
         state == InterstitialReadyToShow;
}

void InterstitialAdDisplayConditions::InterstitialDisplayed(double now) {
  firstInterstitialDisplayed_ = true;
  // The count starts over, so games played before this ad cannot earn the next.
  gamesPlayedSinceLastInterstitial_ = 0;
  lastInterstitialTime_ = now;
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed(double now) {
  OmbrelLog::Log(kTag, fmt::format("Rewarded Videos Delay Fullscreen is enabled. Delaying the next "
                                   "interstitial by {}...",
                                   timing_.afterRewarded));
  lastRewardedVideoTime_ = now;
}
