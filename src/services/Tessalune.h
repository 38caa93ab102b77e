#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "services/EventProperties.h"

// The game's one way to the publisher: ads, cohorts, consent, promotion and analytics. Main thread
// only, and only while a Services object lives. Any callback may be empty.
namespace Tessalune {

// ---- The player and the build. Cohort.h has the names.

std::optional<std::string> GetPlayerCohort();
bool IsInCohort(std::initializer_list<std::string_view> anyOf);
void SetPlayerCohort(std::string_view cohortName);  // for this run and later ones
bool IsChinaApp();

// ---- Analytics

void OnGameStarted(std::string_view levelNumber = "", const EventProperties& properties = {});
// Also counts as a game played towards the next interstitial.
void OnGameFinished(bool levelComplete, float score, std::string_view levelNumber = "",
                    const EventProperties& properties = {});
void TrackCustomEvent(std::string_view eventName, const EventProperties& properties = {});

// ---- Ads

// Seconds before the first interstitial ever, seconds between two, games that allow one sooner, and
// seconds of peace after a rewarded video (-1 for the default). Restarts the clocks and the count.
void SetInterstitialAdsDisplayConditions(int first, int between, int games, int afterRewarded);

bool IsInterstitialAvailable();  // loaded; the conditions may still hold it back
// `onComplete` runs exactly once: when the ad closes, or inside this call when none is shown.
void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions = false);

bool IsRewardedVideoAvailable();
// Likewise. The video may outlast its caller, so capture a handle rather than `this`.
void ShowRewardedVideo(std::function<void(bool watchedToEnd)> onComplete);

// The callback runs when the banner appears: inside this call, later, or never if there is none.
void ShowBanner(std::function<void(float height)> onBannerDisplayed);
void HideBanner();

// ---- The publisher's own screens

void ShowCrossPromo(std::function<void()> onSuccess = {}, std::function<void()> onFailure = {});
void HideCrossPromo();
void TryToShowAppRater();
void ShowGDPRBanner();  // only if the player has yet to answer it
void RequestGdprApplicability(std::function<void(bool applies)> callback);
void ShowGDPRSettings(std::function<void()> onSettingsClosed = {});
void ShowCohortDebugMenu();

}  // namespace Tessalune

namespace OmbrelLog {
// Raises the publisher's lines from Debug to Info, in this run and later ones.
void EnableLogs();
void Log(std::string_view tag, std::string_view message);
}  // namespace OmbrelLog

namespace OmbrelGDPRUtils {
// The device's country, "SE"; empty when its locale names none.
std::string GetLocale();
}  // namespace OmbrelGDPRUtils
