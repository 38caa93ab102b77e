#pragma once

struct InterstitialTiming {
  int first = 30;         // seconds of running time before the first interstitial ever
  int between = 30;       // seconds after one interstitial before the next
  int games = 3;          // that allow the next one sooner
  int afterRewarded = 5;  // seconds after a rewarded video
};

enum class InterstitialAdConditionState {
  FirstInterstitialReadyToShow,
  FirstInterstitialTooEarly,
  InterstitialTooEarlyAndNotEnoughGamesPlayed,
  EnoughGamesWerePlayed,
  RewardedVideoWasPlayedRecently,
  InterstitialReadyToShow,
};

// When an interstitial may interrupt the player. `now` is real seconds since the app started.
class InterstitialAdDisplayConditions {
 public:
  // Starts as if an interstitial and a rewarded video had both just ended.
  InterstitialAdDisplayConditions(const InterstitialTiming& timing, bool firstInterstitialDisplayed,
                                  double now);

  InterstitialAdConditionState State(double now) const;
  bool AreMet(double now) const;

  void GamePlayed() { ++gamesPlayedSinceLastInterstitial_; }
  void InterstitialDisplayed(double now);
  void RewardedVideoDisplayed(double now);

 private:
  InterstitialTiming timing_;
  bool firstInterstitialDisplayed_;  // on this device, ever
  int gamesPlayedSinceLastInterstitial_ = 0;
  double lastInterstitialTime_;
  double lastRewardedVideoTime_;
};
