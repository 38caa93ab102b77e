#pragma once

#include <functional>

#include "services/ads/InterstitialAdDisplayConditions.h"

class PublisherProvider;
struct Platform;

// Stands between the game's requests for ads and the provider that has them. No callback handed in
// may be empty.
class AdsManager {
 public:
  AdsManager(Platform& platform, PublisherProvider& provider);

  void Tick();

  void SetTiming(const InterstitialTiming& timing) { conditions_ = FreshConditions(timing); }
  void CountGame() { conditions_.GamePlayed(); }

  void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions);
  void ShowRewardedVideo(std::function<void(bool watchedToEnd)> onComplete);
  void ShowBanner(std::function<void(float height)> onDisplayed);
  void HideBanner();

 private:
  // Each is null when nothing stands in the way.
  const char* WhyNoInterstitial(bool ignoreConditions) const;
  const char* WhyNoRewardedVideo() const;

  InterstitialAdDisplayConditions FreshConditions(const InterstitialTiming& timing) const;
  double RunningTime() const;

  Platform& platform_;
  PublisherProvider& provider_;
  const double startTime_;
  InterstitialAdDisplayConditions conditions_;
  std::function<void(float)> waitingBanner_;  // asked for before the ads were initialised
};
