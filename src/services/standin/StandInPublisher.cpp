/*
 * Plays the publisher's part with placeholder screens and stored choices. A request for an ad
 * fills playing_, Tick advances it, and AdvanceAd reports its end through the callback kept there,
 * so no ad ends unless Tick keeps being called. Cohort and consent are read from the preferences
 * at construction and written back when they change. Without screens an ad still runs its time,
 * while the other requests do nothing or are answered at once.
 */
#include "services/standin/StandInPublisher.h"

#include <algorithm>

#include "platform/Platform.h"
#include "services/Cohort.h"
#include "util/Log.h"

namespace {

constexpr float kAdSeconds = 3.0f;
constexpr std::string_view kDefaultCohort = Cohort::kFreeSkins;
constexpr std::string_view kCohortKey = "Tessalune_Cohort";
constexpr std::string_view kConsentKey = "Tessalune.Consent.Analytics";

PublisherScreens* screens() { return PublisherScreens::instance; }

bool IsCohortChoice(std::string_view name) {
  return std::ranges::count(Cohort::kChoices, name) > 0;
}

// A valid request wins over the stored cohort, and an unknown one is logged and passed over. The
// result is not stored, so a cohort asked for at the start leaves the player's own choice in the
// preferences.
std::string StartingCohort(const std::optional<std::string>& asked, const std::string& stored) {
  if (asked && IsCohortChoice(*asked)) return *asked;
  if (asked) Log::Warning("There is no cohort called \"{}\"", *asked);
  return IsCohortChoice(stored) ? stored : std::string(kDefaultCohort);
}

}  // namespace

StandInPublisher::StandInPublisher(Platform& platform, const ServicesDef& def)
    : platform_(platform),
      def_(def),
      rater_(platform, def.storeUrl),
      cohort_(StartingCohort(def.cohort, platform.preferences.GetString(kCohortKey))) {
  // A missing key has to leave consent_ empty. Read as 0 it would turn "not asked yet" into a
  // refusal, and the banner would not be shown.
  if (platform.preferences.HasKey(kConsentKey)) {
    consent_ = platform.preferences.GetInt(kConsentKey) != 0;
  }
}

void StandInPublisher::Tick() {
  initialized_ = true;
  if (playing_) AdvanceAd();
}

// ---- Ads

void StandInPublisher::ShowInterstitial(std::function<void()> onClosed) {
  Play(PublisherScreens::AdKind::Interstitial,
       [onClosed = std::move(onClosed)](bool) { onClosed(); });
}

void StandInPublisher::ShowRewardedVideo(std::function<void(bool)> onClosed) {
  Play(PublisherScreens::AdKind::RewardedVideo, std::move(onClosed));
}

// Call it only while no ad is playing: a second call replaces the first ad, whose callback is then
// lost.
void StandInPublisher::Play(PublisherScreens::AdKind kind, std::function<void(bool)> onClosed) {
  playing_ = FullScreenAd{.startTime = platform_.clock.Elapsed(), .onClosed = std::move(onClosed)};
  if (!screens()) return;
  // The ad ends in the next tick, so the game never reacts from inside the screen's own button.
  screens()->ShowFullScreenAd(kind, [this] {
    if (playing_) playing_->closeTapped = true;
  });
  screens()->SetAdProgress(0.0f, kAdSeconds);
}

// Needs an ad in playing_. Closed after 1.2 of the 3 seconds, the ad goes at the next tick and
// reports false; from 3 seconds on it reports true, even if the close button was tapped too.
void StandInPublisher::AdvanceAd() {
  const auto played = static_cast<float>(platform_.clock.Elapsed() - playing_->startTime);
  const bool over = played >= kAdSeconds;
  if (!over && !playing_->closeTapped) {
    if (screens()) screens()->SetAdProgress(played, kAdSeconds);
    return;
  }
  const auto onClosed = std::move(playing_->onClosed);  // it may ask for the next ad
  // Emptied before the callback runs, or an ad started by the callback would be wiped out here.
  playing_.reset();
  if (screens()) screens()->HideFullScreenAd();
  onClosed(over);
}

void StandInPublisher::ShowBanner(std::function<void(float)> onDisplayed) {
  if (def_.ads && screens()) onDisplayed(screens()->ShowBanner());
}

void StandInPublisher::HideBanner() {
  if (screens()) screens()->HideBanner();
}

// ---- Cohorts

std::optional<std::string> StandInPublisher::PlayerCohort() const {
  if (cohort_ == Cohort::kNone) return std::nullopt;
  return cohort_;
}

void StandInPublisher::SetPlayerCohort(std::string_view name) {
  if (!IsCohortChoice(name)) return;
  cohort_ = name;
  platform_.preferences.SetString(kCohortKey, cohort_);
}

void StandInPublisher::ShowCohortDebugMenu() {
  if (!screens()) return;
  // The result of find is used unchecked, which relies on cohort_ being one of the choices.
  // SetPlayerCohort keeps to that by ignoring other names.
  screens()->ShowCohortMenu(Cohort::kChoices, *std::ranges::find(Cohort::kChoices, cohort_),
                            [this](std::string_view choice) { SetPlayerCohort(choice); });
}

// ---- Consent

void StandInPublisher::RequestConsentApplicability(std::function<void(bool)> answer) {
  answer(IsConsentApplicable());
}

void StandInPublisher::ShowConsentBannerIfNeeded() {
  if (!IsConsentApplicable() || consent_.has_value() || !screens()) return;
  screens()->ShowConsentBanner([this](bool allowed) { SetConsent(allowed); });
}

void StandInPublisher::ShowConsentSettings(std::function<void()> onClosed) {
  // With nothing to ask, or nowhere to ask it, the callback runs at once so the caller is not left
  // waiting. Otherwise it runs after the answer is stored and can already read it.
  if (!IsConsentApplicable() || !screens()) return onClosed();
  screens()->ShowConsentSettings(AreAnalyticsAllowed(),
                                 [this, onClosed = std::move(onClosed)](bool allowed) {
                                   SetConsent(allowed);
                                   onClosed();
                                 });
}

void StandInPublisher::SetConsent(bool allowed) {
  consent_ = allowed;
  platform_.preferences.SetInt(kConsentKey, allowed);
}

// ---- Promotion

void StandInPublisher::ShowCrossPromo(std::function<void(bool)> onResult) {
  if (def_.moreGamesUrl.empty() || !screens()) return onResult(false);
  screens()->ShowCrossPromo([this] { platform_.device.OpenUrl(def_.moreGamesUrl); });
  // True means that the promotion is on screen, not that it was tapped.
  onResult(true);
}

void StandInPublisher::HideCrossPromo() {
  if (screens()) screens()->HideCrossPromo();
}
