/*
 * Decides whether an ad request reaches the provider, and answers the caller at once when it does
 * not. A request for a full-screen ad is first checked for an obstacle; if it goes through, the
 * provider's completion callback updates the display conditions and then runs the caller's. A
 * banner asked for before the ads are initialised waits until a Tick finds them ready.
 */
#include "services/ads/AdsManager.h"

#include <utility>

#include "platform/Platform.h"
#include "services/PublisherProvider.h"
#include "services/Tessalune.h"

namespace {
constexpr std::string_view kTag = "OmbrelAds";
constexpr std::string_view kFirstInterstitialKey = "Tessalune.Interstitial.FirstAppLaunch";
}  // namespace

// The members must stay declared in this order: FreshConditions reads platform_ and startTime_, so
// both need their values before conditions_ is built.
AdsManager::AdsManager(Platform& platform, PublisherProvider& provider)
    : platform_(platform),
      provider_(provider),
      startTime_(platform.clock.Elapsed()),
      conditions_(FreshConditions({})) {}

void AdsManager::Tick() {
  if (waitingBanner_ && provider_.AreAdsInitialized()) {
    // The exchange empties the member before the call, so one request is passed on once and later
    // Ticks find nothing.
    provider_.ShowBanner(std::exchange(waitingBanner_, nullptr));
  }
}

void AdsManager::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions) {
  if (const char* obstacle = WhyNoInterstitial(ignoreConditions)) {
    OmbrelLog::Log(kTag, obstacle);
    return onComplete();
  }
  OmbrelLog::Log(kTag, "Displaying an interstitial ad ...");
  provider_.ShowInterstitial([this, onComplete = std::move(onComplete)] {
    platform_.preferences.SetInt(kFirstInterstitialKey, 0);  // only its presence counts
    // Updated before onComplete, so that a callback which asks for another ad is judged by the new
    // times.
    conditions_.InterstitialDisplayed(RunningTime());
    onComplete();
  });
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> onComplete) {
  if (const char* obstacle = WhyNoRewardedVideo()) {
    OmbrelLog::Log(kTag, obstacle);
    return onComplete(false);
  }
  OmbrelLog::Log(kTag, "Displaying a rewarded video ad ...");
  provider_.ShowRewardedVideo([this, onComplete = std::move(onComplete)](bool watchedToEnd) {
    // Counts even when the player left the video early.
    conditions_.RewardedVideoDisplayed(RunningTime());
    onComplete(watchedToEnd);
  });
}

void AdsManager::ShowBanner(std::function<void(float)> onDisplayed) {
  if (provider_.AreAdsInitialized()) return provider_.ShowBanner(std::move(onDisplayed));
  OmbrelLog::Log(kTag, "Banner will show after the mediation init");
  // A second request made while waiting replaces the first, whose callback then never runs.
  waitingBanner_ = std::move(onDisplayed);
}

void AdsManager::HideBanner() {
  // Without this, a later Tick would show a banner that the game has already hidden.
  waitingBanner_ = nullptr;
  if (provider_.AreAdsInitialized()) provider_.HideBanner();
}

const char* AdsManager::WhyNoInterstitial(bool ignoreConditions) const {
  if (!provider_.AreAdsInitialized()) {
    return "Can't display interstitial because AdsManager is not initialized.";
  }
  // ignoreConditions skips this check alone; the ads must still be initialised and one loaded.
  if (!ignoreConditions && !conditions_.AreMet(RunningTime())) {
    return "Interstitial ad display conditions not met.";
  }
  return provider_.IsInterstitialLoaded() ? nullptr : "Interstitial ad is not loaded yet.";
}

const char* AdsManager::WhyNoRewardedVideo() const {
  if (!provider_.AreAdsInitialized()) {
    return "Can't display rewarded video because AdsManager is not initialized.";
  }
  return provider_.IsRewardedVideoLoaded() ? nullptr : "Rewarded video ad is not loaded yet.";
}

InterstitialAdDisplayConditions AdsManager::FreshConditions(
    const InterstitialTiming& timing) const {
  return {timing, platform_.preferences.HasKey(kFirstInterstitialKey), RunningTime()};
}

double AdsManager::RunningTime() const { return platform_.clock.Elapsed() - startTime_; }
