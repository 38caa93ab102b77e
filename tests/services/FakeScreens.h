/*
 * Stands in for the publisher's screens: a call draws nothing and leaves its arguments in public
 * fields. A test reads those fields to learn what the player would see. It then plays the player
 * by calling the stored callbacks, which run back into the code that showed the screen.
 */
#pragma once

#include <optional>
#include <vector>

#include "services/PublisherScreens.h"

// Notes what is up. A screen's callback is set while it is; answer with std::exchange.
struct FakeScreens : PublisherScreens {
  static constexpr float kBannerHeight = 72.0f;

  void ShowFullScreenAd(AdKind kind, std::function<void()> onCloseTapped) override {
    ad = kind;
    closeAd = std::move(onCloseTapped);
  }
  void SetAdProgress(float played, float inAll) override { adSecondsLeft = inAll - played; }
  // Leaves closeAd as it was, so ad is what tells whether an ad is up, and a test can still send a
  // late tap.
  void HideFullScreenAd() override { ad.reset(); }
  float ShowBanner() override {
    banner = true;
    return kBannerHeight;
  }
  void HideBanner() override { banner = false; }
  void ShowCrossPromo(std::function<void()> onTapped) override { crossPromo = std::move(onTapped); }
  void HideCrossPromo() override { crossPromo = nullptr; }
  void ShowConsentBanner(std::function<void(bool)> onAnswer) override {
    consentBanner = std::move(onAnswer);
  }
  void ShowConsentSettings(bool allowed, std::function<void(bool)> onClosed) override {
    consentSwitch = allowed;
    consentSettings = std::move(onClosed);
  }
  void ShowRatingPrompt(std::function<void(RatingAnswer)> onAnswer) override {
    ratingPrompt = std::move(onAnswer);
  }
  void ShowCohortMenu(std::span<const std::string_view> choices, std::string_view current,
                      std::function<void(std::string_view)> onChosen) override {
    // Copies the views, not the characters, so the caller's strings must outlive what a test reads
    // here.
    cohortChoices.assign(choices.begin(), choices.end());
    currentCohort = current;
    cohortMenu = std::move(onChosen);
  }

  std::optional<AdKind> ad;
  float adSecondsLeft = 0.0f;
  std::function<void()> closeAd;
  bool banner = false;
  std::function<void()> crossPromo;
  std::function<void(bool)> consentBanner;
  bool consentSwitch = false;
  std::function<void(bool)> consentSettings;
  std::function<void(RatingAnswer)> ratingPrompt;
  std::vector<std::string_view> cohortChoices;
  std::string_view currentCohort;
  std::function<void(std::string_view)> cohortMenu;
};
