/*
 * Brings the game up, keeps its data in step with the server and drives it from frame to frame.
 * Creation makes the player's data, the database and the empty roots of a level, which the later
 * callbacks use without checking; the first frame then syncs and moves from the loading state to
 * the main menu. From there on, frames carry touches and the camera's target, while fixed steps
 * carry level skips and the recording and playback of solutions.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <array>

#include "core/CameraScript.h"
#include "core/scenery/BoardFrame.h"
#include "core/scenery/SolutionScript.h"
#include "core/scenery/TutorialHand.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/UIManager.h"
#include "ui/skins/SkinsView.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

constexpr double kResyncAfter = 600.0;  // seconds
constexpr int kSolutionsPerSync = 100;
constexpr float kMusicVolume = 0.6f;

// Everywhere else a rewarded video earns a free hint.
constexpr std::array kCountriesWithoutFreeSolutions{
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR",
    "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK",
    "SI", "ES", "SE", "GB", "US", "CA", "AU", "NO", "CH", "KR", "JP"};

}  // namespace

GameManager::GameManager(LocalDBListener& listener) : listener_(listener) {}

GameManager::~GameManager() = default;

bool GameManager::IsChinaApp() { return Tessalune::IsChinaApp(); }

void GameManager::OnCreate() {
  UIManager::StateDidChange(GameState::loading);
  // Has to exist before InitLocalDB, which hands the database a reference to it.
  playerData = std::make_unique<PlayerData>(platform().preferences);
  InitLocalDB();
  themePack = ThemePack::Load(platform().resources);
  // SetTheme reads from themePack, so the pack must be loaded by now.
  SetTheme(0);

  SceneObject& gameLevel = scene().Create("GameLevel");
  soilParent = gameLevel.AddChild("Soil");
  obstaclesParent = gameLevel.AddChild("Obstacles");
  ballsParent = gameLevel.AddChild("Balls");
  basketsParent = gameLevel.AddChild("Baskets");

  frame_ = scene().Find("BoardFrame")->Get<BoardFrame>();
  solutionArrow = object().AddChild("SolutionArrow").Add<SolutionScript>();
  tutHand_ = object().AddChild("TutorialHand").Add<TutorialHand>();
  marker_ = AddFingerMarker(object());
  // Silent until a cut throws crumbs: SandLoop starts it and fades its volume.
  sandLoopSource_ = object().Add<AudioSource>(AudioSourceDef{.clip = "Dig", .loop = true});
  musicSource = object().Add<AudioSource>(AudioSourceDef{
      .clip = "Music", .volume = kMusicVolume, .loop = true, .group = AudioGroup::Music});
}

void GameManager::OnFirstFrame() {
  Log::Debug("Game Manager start");
  SyncAllData();
  UIManager::StateDidChange(GameState::mainView);
  PlayMusic();
  lastInterstitialTime_ = time().now;
  cohort_ = Tessalune::GetPlayerCohort();
  Log::Debug("cohort:{}", cohort_.value_or(""));
  localDB->UpdateForCohortAtStart();
  CheckCountry();
}

void GameManager::OnFrame() {
  // Comes before the check for the skins view, so the database keeps ticking while that view is
  // open; touches and the camera's target wait.
  localDB->Tick();
  if (SkinsView::instance->active()) return;
  for (const Touch& touch : engine().input().touches()) HandleTouch(touch);
  CameraScript::instance->SetTargetY(GetLowestBallPos());
}

void GameManager::OnStep() {
  if (UIManager::state != GameState::gameView || SkinsView::instance->active()) return;
  // Reading the request also clears it, so one call to SkipLevel skips one level. The step ends
  // there, and nothing is recorded or played for the level being left.
  if (std::exchange(skipLevelInNextFrame_, false)) return SkipLevelNow();
  if (isRecordingSolution) RecordStep();
  if (isPlayingSolution) PlayStep();
}

void GameManager::OnAppPause(bool paused) {
  // lastSync_ stays empty until a sync has gone past the server check, so a game without a server
  // does not sync again on resuming.
  if (paused || !lastSync_) return;
  const double sinceSync = time().real - *lastSync_;
  Log::Debug("App resumed, {:.0f} secs since the last sync", sinceSync);
  // Coming back 9 minutes after the last sync does nothing; after 11 minutes everything is synced
  // again.
  if (sinceSync > kResyncAfter) SyncAllData();
}

void GameManager::SyncAllData() {
  Log::Debug("Sync all data");
  LocalDB& db = *localDB;
  db.CheckUnlockStages();
  // Offline too: a kill may have come between storing a solve and counting it.
  playerData->SetScore(db.GetNumberOfSolvedLevels(Rows::kAllTracks));
  // What stands above needs only the local database; the rest talks to the server.
  if (!GameGlobals::server_backend) return;

  db.SyncAppConfig();
  db.SyncStages(db.GetVersion("stages"));
  db.SyncLevels(db.GetVersion("levels"));
  db.SyncSolutions(db.GetVersion("solutions"), kSolutionsPerSync);
  db.DownloadMissingSolutionsForUnlockedUnsolvedLevels(
      db.GetAppConfigInt("whale_download_limit", 25));
  db.SignIn();
  lastSync_ = time().real;
}

void GameManager::DidSyncAppConfig(int status) {
  // Only status 1 sets up the A/B tests, so they do not start from a config that failed to arrive.
  if (status == 1) TQAnalyticsManager::instance->SetupABTesting();
}

void GameManager::InitLocalDB() {
  // A player with no stored id goes by "0".
  const std::string user_id = platform().preferences.GetString("user_id", "0");
  Log::Debug("••• InitLocalDB() Read user_id from prefs:{} •••", user_id);
  localDB = std::make_unique<LocalDB>(user_id, GameGlobals::server_url_release, platform(),
                                      *playerData, listener_);
  Log::Debug("localDB setup ok");
}

void GameManager::CheckCountry() {
  std::string country = OmbrelGDPRUtils::GetLocale();
  // The list is in capitals and the match is exact, so "de" has to become "DE" to be found.
  for (char& letter : country) letter = static_cast<char>(std::toupper(letter));
  // A listed country turns the free hint off, and any text that is not on the list leaves it on.
  // The China app has it on whatever the country.
  freeSolutionsRV =
      IsChinaApp() || std::ranges::count(kCountriesWithoutFreeSolutions, country) == 0;
  Log::Debug("country:{} freeSolutionsRV:{}", country, freeSolutionsRV);
}

}  // namespace Pobrix
