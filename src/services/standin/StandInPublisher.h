#pragma once

#include "services/PublisherProvider.h"
#include "services/PublisherScreens.h"
#include "services/Services.h"
#include "services/standin/AppRater.h"

// A publisher with no network behind it. Its ads are placeholders, and its rewarded video is always
// loaded so that skips, free solutions and skins stay within the player's reach.
class StandInPublisher final : public PublisherProvider {
 public:
  StandInPublisher(Platform& platform, const ServicesDef& def);

  void Tick() override;

  bool AreAdsInitialized() const override { return initialized_; }
  bool IsInterstitialLoaded() const override { return def_.ads && !playing_; }
  bool IsRewardedVideoLoaded() const override { return !playing_; }
  void ShowInterstitial(std::function<void()> onClosed) override;
  void ShowRewardedVideo(std::function<void(bool)> onClosed) override;
  void ShowBanner(std::function<void(float)> onDisplayed) override;
  void HideBanner() override;

  std::optional<std::string> PlayerCohort() const override;
  void SetPlayerCohort(std::string_view name) override;
  void ShowCohortDebugMenu() override;

  void RequestConsentApplicability(std::function<void(bool)> answer) override;
  bool AreAnalyticsAllowed() const override { return consent_.value_or(true); }
  void ShowConsentBannerIfNeeded() override;
  void ShowConsentSettings(std::function<void()> onClosed) override;

  void ShowCrossPromo(std::function<void(bool)> onResult) override;
  void HideCrossPromo() override;
  void TryToShowAppRater() override { rater_.TryToShow(); }

 private:
  struct FullScreenAd {
    double startTime = 0.0;
    std::function<void(bool watchedToEnd)> onClosed;
    bool closeTapped = false;
  };

  void Play(PublisherScreens::AdKind kind, std::function<void(bool)> onClosed);
  void AdvanceAd();
  bool IsConsentApplicable() const { return !def_.analyticsUrl.empty(); }
  void SetConsent(bool allowed);

  Platform& platform_;
  const ServicesDef def_;
  AppRater rater_;
  bool initialized_ = false;  // from the first tick on, when the screens exist
  std::optional<FullScreenAd> playing_;
  std::string cohort_;           // one of Cohort::kChoices
  std::optional<bool> consent_;  // none until the player has answered
};
