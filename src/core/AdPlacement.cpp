// GameManager: where banners, interstitials and the house ad go.

#include "core/GameManager.h"
#include "platform/Platform.h"
#include "services/Cohort.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/OptimizeFPS.h"
#include "ui/UIManager.h"
#include "ui/rewards/OfflineAdScript.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

// All in seconds.
constexpr double kHouseAdInterval = 60.0;
constexpr double kShortestCountedAd = 2.0;
constexpr float kUnwantedBannerStay = 2.0f;
constexpr double kBannerPollInterval = 0.25;

constexpr std::string_view kHideBannerRoutine = "HideBannerInASec";

// One release could keep banners out of the first stage by a remote setting.
constexpr std::string_view kVersionWithQuietFirstStage = "1.0.10";

void HideBannerNow(std::string_view miniLogLine) {
  OptimizeFPS::instance->AddToMiniLog(miniLogLine);
  Tessalune::HideBanner();
}

}  // namespace

// Prefers an interstitial. Without one the house ad may fill in, once more than 60 seconds have
// passed since the last ad, outside China and unless the remote setting turns it off. Either way
// physics is paused until the ad closes.
void GameManager::PlaceAd(bool afterLevel) {
  if (Tessalune::IsInterstitialAvailable()) {
    startShowInterstitialTime_ = time().real;
    if (afterLevel) {
      lastInterstitialTime_ = time().now;
      Log::Debug("•••Tessalune.ShowInterstitial()");
    }
    PausePhysics();
    Tessalune::ShowInterstitial([this] {
      // The level restarts only after an ad that counted, but physics resumes regardless, or the
      // game would stay frozen.
      if (CountInterstitial()) RestartLevelNow();
      ResumePhysics();
    });
  } else if (time().now > lastInterstitialTime_ + kHouseAdInterval && !IsChinaApp() &&
             localDB->GetAppConfigInt("offline_ads_v2", 1) == 1) {
    PausePhysics();
    lastInterstitialTime_ = time().now;
    OfflineAdScript::instance->Show([this] {
      // Set again on closing, so the interval runs from the end of the ad, not from its start.
      lastInterstitialTime_ = time().now;
      RestartLevelNow();
      ResumePhysics();
    });
  }
}

void GameManager::BackButtonTapped() {
  // Back brings up an interstitial only until one has counted; from then on it goes straight back.
  if (shownAds_ > 0 || !Tessalune::IsInterstitialAvailable()) {
    return UIManager::instance->BackButtonTapped();
  }
  startShowInterstitialTime_ = time().real;
  Tessalune::ShowInterstitial([this] {
    CountInterstitial();
    UIManager::instance->BackButtonTapped();
  });
}

// The publisher also reports an ad closed that it never showed: only its length tells.
bool GameManager::CountInterstitial() {
  lastInterstitialTime_ = time().now;
  const double shownFor = time().real - startShowInterstitialTime_;
  Log::Debug("•••InterstitialClosed after {} secs", shownFor);
  if (shownFor <= kShortestCountedAd) return false;
  ++shownAds_;
  TQAnalyticsManager::instance->didShowInterstitialAd();
  return true;
}

void GameManager::PlaceBanner() {
  // All three must hold; where the setting is absent, its default of 1 leaves banners on.
  const bool quiet = platform().info.appVersion == kVersionWithQuietFirstStage &&
                     level.stage_id == 1 && localDB->GetAppConfigInt("Ads_d4", 1) == 0;
  if (!quiet && (levelData->bannerAd || level.state == LocalDB::LevelState::Live)) {
    ShowBannerAd();
  } else {
    HideBannerAd();
  }
}

void GameManager::ShowBannerAd() {
  if (localDB->GetAppConfigInt("disable_banners", 0) == 1 ||
      Tessalune::IsInCohort({Cohort::kNoBannerAd})) {
    return;
  }
  // One request at a time: while a banner loads or shows, a second call only logs.
  if (bannerAdState_ != BannerAdState::hidden) {
    return Log::Debug("Banner is already {}",
                      bannerAdState_ == BannerAdState::loading ? "loading" : "showing");
  }
  // A hide still waiting from an earlier banner would otherwise take this new one away.
  StopRoutine(kHideBannerRoutine);
  bannerAdState_ = BannerAdState::loading;
  OptimizeFPS::instance->AddToMiniLog("ShowBanner()");
  Tessalune::ShowBanner([this](float) { BannerWillShow(); });
}

// While a banner is loading this does nothing; BannerWillShow decides about it on arrival. When
// the state is already hidden, the publisher is told to hide all the same.
void GameManager::HideBannerAd() {
  if (bannerAdState_ == BannerAdState::hidden) HideBannerNow("HideBanner - please");
  if (bannerAdState_ == BannerAdState::showing) {
    Log::Debug("•••HideBannerAd");
    bannerAdState_ = BannerAdState::hidden;
    HideBannerNow("HideBanner()");
  }
}

void GameManager::BannerWillShow() {
  OptimizeFPS::instance->AddToMiniLog("Banner Appears");
  Log::Debug("•••callback: BannerWillShow");
  // The level may have changed while the banner loaded, so the current one decides whether it goes
  // after 2 seconds.
  if (!levelData->bannerAd) StartRoutine(kHideBannerRoutine, HideBannerInASec(kUnwantedBannerStay));
  if (bannerAdState_ == BannerAdState::loading) bannerAdState_ = BannerAdState::showing;
}

Routine GameManager::HideBannerInASec(float duration) {
  Log::Debug("•••HideBannerInASec:{}", duration);
  co_await Seconds(duration);
  // A banner still loading is not hidden yet: the routine looks again every quarter second until
  // the state changes.
  while (bannerAdState_ == BannerAdState::loading) {
    Log::Debug("•••HideBannerInASec - banner is loading");
    co_await Seconds(kBannerPollInterval);
  }
  // HideBannerAd may have got there first during the wait.
  if (bannerAdState_ == BannerAdState::hidden) co_return;
  bannerAdState_ = BannerAdState::hidden;
  HideBannerNow("HideBanner()");
  Log::Debug("•••HideBannerInASec: HideBanner() now!");
}

}  // namespace Pobrix
