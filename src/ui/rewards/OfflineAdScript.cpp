/*
 * Shows a house ad over the whole screen and tells the caller when the player leaves it. Show
 * keeps the callback and starts the countdown, which puts the close button in the place of the
 * timer when it ends. A tap on the close button and a tap on the ad both end in CloseButtonTapped,
 * which hides the view and runs the callback.
 */
#include "ui/rewards/OfflineAdScript.h"

#include "core/GameManager.h"
#include "services/Tessalune.h"
#include "ui/LocalizationManager.h"
#include "ui/SafeZone.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/PromotedGame.h"

namespace {
constexpr int kDefaultDuration = 5;
constexpr float kCountLength = 0.9f;  // seconds
}  // namespace

void OfflineAdScript::Show(std::function<void()> onComplete) {
  Show();
  onComplete_ = std::move(onComplete);
  Tessalune::TrackCustomEvent("OfflineAdShown");
  StartRoutine("Countdown",
               Countdown(Game().localDB->GetAppConfigInt("offline_ad_duration", kDefaultDuration)));
}

void OfflineAdScript::Build(SceneObject& container) {
  Kit::AddDimmer(container, 1.0f);
  const auto follow = [this] { OKButtonTapped(); };
  SceneObject& column = Kit::AddColumn(container, {}, 20.0f);
  Kit::AddLabel(column, Localized("From the makers of Pobrix"), Kit::Sized({320.0f, 28.0f}),
                TextStyles::kButton.WithSize(18.0f));
  PromotedGame::AddPoster(column, Kit::Sized({320.0f, 320.0f})).Add<Button>(ButtonDef{follow});
  Kit::AddButton(column, "OK", Kit::Sized(Metrics::kButton),
                 {.label = Localized("Get it"), .icon = "Icons/Download", .onClick = follow});

  SceneObject& bar = AddWidget<SafeZone>(container, "SafeZone", Place::Fill()).AddTopPanel(0.0f);
  const Place corner =
      Place::Inside(Anchor::kTopRight, Metrics::kRoundButton, Vec2(Metrics::kMargin));
  closeButton_ = Kit::AddIconButton(bar, "Close", corner, "Icons/Close", [this] {
                   CloseButtonTapped();
                 }).object();
  timer_ = AddWidget<RoundedRect>(bar, "Timer",
                                  Place::At(Anchor::kTopRight, Vec2(44.0f), corner.position),
                                  {.color = WithAlpha(kWhite, 0.15f), .radius = kPill})
               .object();
  timerText_ = Kit::AddLabel(*timer_, "", Place::Fill(), TextStyles::kButton);
}

// The poster and the button both lead here and work during the countdown too, so a player who
// follows the ad does not have to wait for the close button.
void OfflineAdScript::OKButtonTapped() {
  Tessalune::TrackCustomEvent("OfflineAdTapped");
  PromotedGame::OpenStorePage();
  CloseButtonTapped();
}

void OfflineAdScript::CloseButtonTapped() {
  Hide();
  // The callback is moved out before it runs, so a second close finds nothing to call, and a
  // callback that shows the ad again can store a new one.
  if (const auto onComplete = std::exchange(onComplete_, {})) onComplete();
}

Routine OfflineAdScript::Countdown(int seconds) {
  closeButton_->SetActive(false);
  timer_->SetActive(true);
  // With the default of 5, the numbers 5 to 1 stay for 0.9 seconds each, 4.5 seconds in all. A
  // duration of zero or less skips the loop and gives the close button at once.
  for (int counter = seconds; counter > 0; --counter) {
    timerText_->SetText(std::to_string(counter));
    co_await Seconds(kCountLength);
  }
  closeButton_->SetActive(true);
  timer_->SetActive(false);
}
