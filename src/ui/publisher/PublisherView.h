#pragma once

#include "engine/widgets/Widget.h"
#include "services/PublisherScreens.h"

class FullScreenAd;

// Draws the stand-in publisher's screens, in front of the game's own.
class PublisherView : public Widget, public PublisherScreens {
 public:
  void ShowFullScreenAd(AdKind kind, std::function<void()> onCloseTapped) override;
  void SetAdProgress(float secondsPlayed, float secondsInAll) override;
  void HideFullScreenAd() override;
  float ShowBanner() override;
  void HideBanner() override;
  void ShowCrossPromo(std::function<void()> onTapped) override;
  void HideCrossPromo() override;

  void ShowConsentBanner(std::function<void(bool)> onAnswer) override;
  void ShowConsentSettings(bool allowed, std::function<void(bool)> onClosed) override;
  void ShowRatingPrompt(std::function<void(RatingAnswer)> onAnswer) override;
  void ShowCohortMenu(std::span<const std::string_view> choices, std::string_view current,
                      std::function<void(std::string_view)> onChosen) override;

 private:
  void OnCreate() override;

  // An empty full-screen object, in place of the last one of that name.
  SceneObject& Open(std::string_view name);
  void Close(std::string_view name);

  // For a button: closes the screen, then reports.
  template <class Callback, class... Args>
  std::function<void()> Answer(std::string_view name, Callback callback, Args... args);

  Handle<SceneObject> screens_;
  Handle<FullScreenAd> ad_;
};
