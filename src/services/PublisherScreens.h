#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "util/Singleton.h"

// What the stand-in publisher needs drawn. The screens only show things and report taps: timing,
// outcomes and storage are the stand-in's. It finds them through `instance`, and without one it
// carries on unseen.
//
// Showing what is already up replaces its callback; hiding what is not up does nothing. A callback
// may show the next screen, so take it out of its member before calling it.
class PublisherScreens : public Singleton<PublisherScreens> {
 public:
  enum class AdKind { RewardedVideo, Interstitial };
  enum class RatingAnswer { Rate, Later, Never };

  virtual ~PublisherScreens() = default;

  // ---- These stay up until they are hidden.

  // Covers everything, takes every touch, and says plainly that it is a placeholder.
  virtual void ShowFullScreenAd(AdKind kind, std::function<void()> onCloseTapped) = 0;
  // Right after the above, and then every frame.
  virtual void SetAdProgress(float secondsPlayed, float secondsInAll) = 0;
  virtual void HideFullScreenAd() = 0;

  // A strip along the bottom edge. Returns its height in pixels.
  virtual float ShowBanner() = 0;
  virtual void HideBanner() = 0;

  // A small "more games" card that leaves the screen around it usable.
  virtual void ShowCrossPromo(std::function<void()> onTapped) = 0;
  virtual void HideCrossPromo() = 0;

  // ---- These close themselves on the player's answer, and then report it, once.

  // Asks whether usage statistics may be sent.
  virtual void ShowConsentBanner(std::function<void(bool allowed)> onAnswer) = 0;
  // The same choice as a switch that starts at `allowed`.
  virtual void ShowConsentSettings(bool allowed, std::function<void(bool allowed)> onClosed) = 0;
  virtual void ShowRatingPrompt(std::function<void(RatingAnswer)> onAnswer) = 0;
  // The names last for the whole run. Closing the menu without a choice reports nothing.
  virtual void ShowCohortMenu(std::span<const std::string_view> choices, std::string_view current,
                              std::function<void(std::string_view choice)> onChosen) = 0;
};
