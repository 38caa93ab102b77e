/*
 * Forwards the game's calls to what the current Services object offers: ad requests to the
 * AdsManager, game events to the EventReporter, and cohorts, consent and promotion straight to the
 * provider. Services is looked up anew on each call, so no state is kept here. Callbacks pass
 * through OrNothing on the way down, which lets the layers below run them without a check.
 * OmbrelLog::Log is the exception that also works while there is no Services object.
 */
#include "services/Tessalune.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Platform.h"
#include "services/PublisherProvider.h"
#include "services/Services.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/EventReporter.h"
#include "util/Log.h"

namespace {

constexpr std::string_view kLogsKey = "LogsDisplaySetting";
constexpr std::string_view kLogsEnabled = "EnableLogs";

// Turns a call made too early or too late into a logic_error instead of a null dereference.
Services& services() {
  if (!Services::instance) throw std::logic_error("Tessalune needs a Services object");
  return *Services::instance;
}

PublisherProvider& provider() { return services().provider(); }

// Calling an empty std::function throws bad_function_call, so an empty one is swapped for a
// callable that takes the same arguments and ignores them.
template <class... Args>
std::function<void(Args...)> OrNothing(std::function<void(Args...)> callback) {
  if (callback) return callback;
  return [](Args...) {};
}

}  // namespace

namespace Tessalune {

std::optional<std::string> GetPlayerCohort() { return provider().PlayerCohort(); }

// A player without a cohort matches nothing, and an empty list gives false.
bool IsInCohort(std::initializer_list<std::string_view> anyOf) {
  const std::optional<std::string> cohort = GetPlayerCohort();
  return cohort && std::ranges::count(anyOf, *cohort) > 0;
}

void SetPlayerCohort(std::string_view cohortName) { provider().SetPlayerCohort(cohortName); }

bool IsChinaApp() { return services().china(); }

void OnGameStarted(std::string_view levelNumber, const EventProperties& properties) {
  services().events().GameStarted(levelNumber, properties);
}

void OnGameFinished(bool levelComplete, float score, std::string_view levelNumber,
                    const EventProperties& properties) {
  services().events().GameFinished(levelComplete, score, levelNumber, properties);
  services().ads().CountGame();
}

void TrackCustomEvent(std::string_view eventName, const EventProperties& properties) {
  services().events().Custom(eventName, properties);
}

void SetInterstitialAdsDisplayConditions(int first, int between, int games, int afterRewarded) {
  // An afterRewarded of -1 leaves the member's default in place: (60, 90, 4, -1) yields first 60,
  // between 90, games 4 and afterRewarded 5.
  InterstitialTiming timing{.first = first, .between = between, .games = games};
  if (afterRewarded != -1) timing.afterRewarded = afterRewarded;
  services().ads().SetTiming(timing);
}

bool IsInterstitialAvailable() {
  return provider().AreAdsInitialized() && provider().IsInterstitialLoaded();
}

void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions) {
  services().ads().ShowInterstitial(OrNothing(std::move(onComplete)), ignoreConditions);
}

bool IsRewardedVideoAvailable() { return provider().IsRewardedVideoLoaded(); }

void ShowRewardedVideo(std::function<void(bool)> onComplete) {
  services().ads().ShowRewardedVideo(OrNothing(std::move(onComplete)));
}

void ShowBanner(std::function<void(float)> onBannerDisplayed) {
  services().ads().ShowBanner(OrNothing(std::move(onBannerDisplayed)));
}

void HideBanner() { services().ads().HideBanner(); }

void ShowCrossPromo(std::function<void()> onSuccess, std::function<void()> onFailure) {
  // The wrapper owns both callbacks, so they are still there if the provider answers after this
  // function has returned.
  provider().ShowCrossPromo([onSuccess = OrNothing(std::move(onSuccess)),
                             onFailure = OrNothing(std::move(onFailure))](bool shown) {
    shown ? onSuccess() : onFailure();
  });
}

void HideCrossPromo() { provider().HideCrossPromo(); }

void TryToShowAppRater() { provider().TryToShowAppRater(); }

void ShowGDPRBanner() { provider().ShowConsentBannerIfNeeded(); }

void RequestGdprApplicability(std::function<void(bool)> callback) {
  provider().RequestConsentApplicability(OrNothing(std::move(callback)));
}

void ShowGDPRSettings(std::function<void()> onSettingsClosed) {
  provider().ShowConsentSettings(OrNothing(std::move(onSettingsClosed)));
}

void ShowCohortDebugMenu() { provider().ShowCohortDebugMenu(); }

}  // namespace Tessalune

void OmbrelLog::EnableLogs() {
  services().platform().preferences.SetString(kLogsKey, kLogsEnabled);
  Log("OmbrelLog", "Enabling Logs");
}

void OmbrelLog::Log(std::string_view tag, std::string_view message) {
  // The instance is tested first because services() throws without one; a line logged that early
  // goes out at Debug.
  if (Services::instance && services().platform().preferences.GetString(kLogsKey) == kLogsEnabled) {
    ::Log::Info("{}: {}", tag, message);
  } else {
    ::Log::Debug("{}: {}", tag, message);
  }
}

std::string OmbrelGDPRUtils::GetLocale() { return services().platform().info.country; }
