#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What an ad and consent SDK has to supply to stand behind Tessalune. When an interstitial may be
// shown, and how analytics travel, is settled above it.
//
// Main thread only. No callback handed in is empty, and each may be called at once or later.
class PublisherProvider {
 public:
  virtual ~PublisherProvider() = default;

  virtual void Tick() = 0;  // once a frame

  // ---- Ads. None is asked for before they are initialised, nor a full-screen one unless loaded.

  virtual bool AreAdsInitialized() const = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;
  // These two call back exactly once.
  virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
  virtual void ShowRewardedVideo(std::function<void(bool watchedToEnd)> onClosed) = 0;
  virtual void ShowBanner(std::function<void(float height)> onDisplayed) = 0;
  virtual void HideBanner() = 0;

  // ---- Cohorts

  virtual std::optional<std::string> PlayerCohort() const = 0;
  virtual void SetPlayerCohort(std::string_view name) = 0;
  virtual void ShowCohortDebugMenu() = 0;

  // ---- Consent

  virtual void RequestConsentApplicability(std::function<void(bool applies)> answer) = 0;
  virtual bool AreAnalyticsAllowed() const = 0;
  virtual void ShowConsentBannerIfNeeded() = 0;
  virtual void ShowConsentSettings(std::function<void()> onClosed) = 0;

  // ---- Promotion

  virtual void ShowCrossPromo(std::function<void(bool shown)> onResult) = 0;
  virtual void HideCrossPromo() = 0;
  virtual void TryToShowAppRater() = 0;
};
