/*
 * Turns what the player does into publisher events, server posts and stored counters, and chooses
 * the interstitial timing. The first frame settles the day since install and then the timing; each
 * level start checks the day again. A flag remembers whether a level is running, and the calls
 * that end or restart one do nothing but log without it. Preferences hold the days, counters and
 * joined test timing between runs.
 */
#include "services/TQAnalyticsManager.h"

#include <algorithm>
#include <array>

#include "data/LocalDB.h"
#include "platform/Platform.h"
#include "services/Cohort.h"
#include "services/Tessalune.h"
#include "util/Log.h"

namespace {

constexpr std::chrono::sys_days kDayZero = std::chrono::year(2018) / 10 / 31;
constexpr std::array kRetentionDays{1, 7};  // since install; each has events of its own
constexpr float kTotalTimeFactor = 1.7f;

constexpr std::string_view kLastDayKey = "lastDay";
constexpr std::string_view kInstallDayKey = "installDay";
constexpr std::string_view kFirstVersionKey = "first_app_version";
constexpr std::string_view kFirstAdKey = "InterstitialAds_c1";
constexpr std::string_view kBetweenAdsKey = "InterstitialAds_c2";
constexpr std::string_view kGamesPerAdKey = "InterstitialAds_c3";

// The defaults are the usual timing, so a test or a reset names only the figures that differ.
struct AdTiming {
  int first = 60;    // seconds
  int between = 60;  // seconds
  int games = 15;
};

struct AdTest {
  std::string_view cohort;
  AdTiming timing;
};

constexpr AdTiming kUsualTiming;
constexpr std::array kAdTests{
    AdTest{Cohort::kAdFrequencyTest6, {.first = 90, .between = 90}},
    AdTest{Cohort::kAdFrequencyTest7, {.first = 60, .between = 45}},
    AdTest{Cohort::kAdFrequencyTest8, {.first = 120, .between = 60}},
};
constexpr int kRetiredTestBetween = 30;  // whoever still has it stored gets the usual delays
constexpr std::string_view kVersionWithOwnTiming = "1.0.10";

// Days on the local calendar, so the hour that summer time takes or gives does not count.
int DayNumber(WallTime now) {
  // The local clock's reading is treated as a plain time point so that it can be subtracted from
  // day zero: 2 November 2018 gives 2 at any hour.
  const WallTime onTheWall(Dates::OnLocalClock(now).time_since_epoch());
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::days>(onTheWall - kDayZero).count());
}

std::string LevelText(int levelNumber) { return fmt::format("{:05}", levelNumber); }

// Flags are written as "True" and "False", where fmt would give lower case; other values take
// fmt's default form.
std::string TextOf(const EventProperty& property) {
  if (const bool* flag = std::get_if<bool>(&property.value)) return *flag ? "True" : "False";
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, property.value);
}

// The first key alone decides whether a timing is stored. With 30 stored between ads, both delays
// go back to 60 and only the stored number of games is kept.
std::optional<AdTiming> StoredTiming(const Preferences& preferences) {
  if (!preferences.HasKey(kFirstAdKey)) return std::nullopt;
  const AdTiming stored{.first = preferences.GetInt(kFirstAdKey),
                        .between = preferences.GetInt(kBetweenAdsKey),
                        .games = preferences.GetInt(kGamesPerAdKey)};
  return stored.between == kRetiredTestBetween ? AdTiming{.games = stored.games} : stored;
}

// Stored, so that the player keeps it when the test is over.
std::optional<AdTiming> JoinAdTest(Preferences& preferences) {
  // Only the cohorts in kAdTests match; players in other tests, or in none, get nothing here and
  // nothing is stored.
  const auto test =
      std::ranges::find(kAdTests, Tessalune::GetPlayerCohort().value_or(""), &AdTest::cohort);
  if (test == kAdTests.end()) return std::nullopt;
  preferences.SetInt(kGamesPerAdKey, test->timing.games);
  preferences.SetInt(kBetweenAdsKey, test->timing.between);
  preferences.SetInt(kFirstAdKey, test->timing.first);  // last, as it vouches for the others
  return test->timing;
}

// Version 1.0.10 reads Ads_d1 to Ads_d3, the others Ads_c1 to Ads_c3. Nothing is stored, so a
// later call sees changed settings.
AdTiming RemoteTiming(const LocalDB& localDB, std::string_view appVersion) {
  const std::string prefix = appVersion == kVersionWithOwnTiming ? "Ads_d" : "Ads_c";
  return {.first = localDB.GetAppConfigInt(prefix + "1", kUsualTiming.first),
          .between = localDB.GetAppConfigInt(prefix + "2", kUsualTiming.between),
          .games = localDB.GetAppConfigInt(prefix + "3", kUsualTiming.games)};
}

}  // namespace

// The database is held by reference and must outlive this object. The function is kept and asked
// anew each time, so the flag's current value counts.
TQAnalyticsManager::TQAnalyticsManager(LocalDB& localDB, std::function<bool()> freeSolutionsRV)
    : localDB_(localDB), freeSolutionsRV_(std::move(freeSolutionsRV)) {}

void TQAnalyticsManager::OnFirstFrame() {
  UpdateCurrentDay();
  SetupABTesting();
}

// ---- Days

void TQAnalyticsManager::UpdateCurrentDay() {
  Preferences& preferences = platform().preferences;
  const int today = DayNumber(platform().clock.Now());
  // On a first run the last day becomes today, so the comparison below finds no new day. The
  // version is written only here and so stays the first one.
  if (!preferences.HasKey(kLastDayKey)) {
    preferences.SetInt(kLastDayKey, today);
    preferences.SetString(kFirstVersionKey, platform().info.appVersion);
  }
  // Tested apart from the last day: a player who has only that one stored counts as installed
  // today.
  if (!preferences.HasKey(kInstallDayKey)) {
    preferences.SetInt(kInstallDayKey, today);
    LogCustomEvent("First Time App Launched");
  }
  LogCustomEvent("App Launched");

  // Installed on day 100 and back on day 107 gives 7, which reports both NewDay and NewDay7.
  day_ = today - preferences.GetInt(kInstallDayKey);
  Log::Debug("day:{} level:{}", day_, PlayerLevel());
  if (today == preferences.GetInt(kLastDayKey)) return;
  // Stored before reporting, so further calls on the same day don't report it again.
  preferences.SetInt(kLastDayKey, today);
  ReportNewDay();
}

void TQAnalyticsManager::ReportNewDay() {
  const int level = PlayerLevel();
  Log::Debug("NewDay:{}", day_);
  LogCustomEvent("NewDay", {{"level", level}, {"day", day_}});
  // The day must match exactly: a player who skips day 1 and returns on day 2 sends no NewDay1.
  if (std::ranges::count(kRetentionDays, day_) == 0) return;
  LogCustomEvent(fmt::format("NewDay{}", day_), {{"level", level}});
  // A phone would also send this to a design-event service. The desktop game has none, and the
  // publisher has the same figure from the event above.
  Log::Debug("Design event: D{}-level {}", day_, level);
}

// ---- A/B tests

void TQAnalyticsManager::SetupABTesting() {
  // A timing stored earlier wins over the current cohort, and a test wins over the remote
  // settings. Swapping the first two would let a new cohort overwrite what the player already has.
  std::optional<AdTiming> timing = StoredTiming(platform().preferences);
  if (!timing) timing = JoinAdTest(platform().preferences);
  if (!timing) timing = RemoteTiming(localDB_, platform().info.appVersion);
  Tessalune::SetInterstitialAdsDisplayConditions(timing->first, timing->between, timing->games, -1);
}

bool TQAnalyticsManager::HasADefaultSkipButton() const {
  using namespace Cohort;
  // The button is withheld from four cohorts, and from everyone while the free solutions flag is
  // set.
  return !Tessalune::IsInCohort({kSkip1, kSkip2, kSolution1, kSolution2}) && !freeSolutionsRV_();
}

// ---- Levels

void TQAnalyticsManager::LevelStart(int levelNumber) {
  if (levelStarted_) return Log::Debug("level already started?!?");
  levelStarted_ = true;
  // A game left open past midnight notices the new day here.
  UpdateCurrentDay();
  Log::Debug("log event: LevelStart {}", LevelText(levelNumber));
  Tessalune::OnGameStarted(LevelText(levelNumber));
}

void TQAnalyticsManager::LevelCompleted(int levelNumber) {
  if (!IsLevelStarted("LevelCompleted")) return;
  levelStarted_ = false;
  Log::Debug("log event: LevelCompleted {}", LevelText(levelNumber));
  Tessalune::OnGameFinished(true, 1.0f, LevelText(levelNumber));
  // The level in this event comes from the stored score, not from the number passed in.
  LogCustomEvent("LevelCompleted", {{"level", PlayerLevel()}, {"day", day_}});
  IncrementGamePlayedAndLogEvent();
}

// Skipping counts as a game played; leaving for the menu, below, doesn't.
void TQAnalyticsManager::LevelSkipped() {
  if (AbandonLevel("LevelSkipped")) IncrementGamePlayedAndLogEvent();
}

void TQAnalyticsManager::LevelSkippedToMenu() { AbandonLevel("LevelSkippedToMenu"); }

// The level stays started, since a restart is reported as a lost game and a new one at once, and
// counts as one game played. A negative time leaves only the log line.
void TQAnalyticsManager::LevelRestart(float timeSpent) {
  if (!IsLevelStarted("LevelRestart")) return;
  Log::Debug("log event: LevelRestart");
  if (timeSpent < 0.0f) return;
  Tessalune::OnGameFinished(false, 0.0f);
  Tessalune::OnGameStarted();
  IncrementGamePlayedAndLogEvent();
}

void TQAnalyticsManager::AllLevelsCompleted(int levels, int totalTimeSpent) {
  // Seconds are scaled, cut to whole minutes and raised by one: 100 s gives 170 s, or 2 minutes,
  // and so 3. Zero gives 1.
  const int minutes = static_cast<int>(totalTimeSpent * kTotalTimeFactor / 60.0f) + 1;
  LogCustomEvent("AllLevelsCompleted",
                 {{"day", day_}, {"levels", levels}, {"total_time_spent", minutes}});
}

void TQAnalyticsManager::IncrementGamePlayedAndLogEvent() {
  Increment("gameNumber");
  LogCustomEvent("Game Played");
}

// ---- Ads

void TQAnalyticsManager::didShowInterstitialAd() {
  Increment("adNumber");
  LogCustomEvent("FS Shown");
  LogToDB("FS Shown");
}

void TQAnalyticsManager::didShowRewardedVideo(std::string rvType) {
  Increment("rvNumber");
  LogCustomEvent("RV Shown");
  LogToDB("RV Shown", {{"rv_type", std::move(rvType)}});
}

// ---- Sending

void TQAnalyticsManager::LogCustomEvent(std::string_view name, const EventProperties& properties) {
  Tessalune::TrackCustomEvent(name, properties);
}

// Adds the event, the cohort if there is one, the first version and then the properties to the
// user's form. Without a stored first version, the running one is sent.
void TQAnalyticsManager::LogToDB(std::string eventName, const EventProperties& properties) {
  WWWFormWithChecksum form = localDB_.UserForm();
  form.AddField("event", std::move(eventName));
  if (const auto cohort = Tessalune::GetPlayerCohort()) form.AddField("cohort", *cohort);
  form.AddField("first_app_version",
                platform().preferences.GetString(kFirstVersionKey, platform().info.appVersion));
  for (const EventProperty& property : properties) form.AddField(property.name, TextOf(property));
  localDB_.Post("log_event.php", form);
}

void TQAnalyticsManager::LogException(std::string msg) {
  localDB_.Post("log_exception.php", localDB_.UserForm().AddField("msg", std::move(msg)));
}

// Nothing on the desktop attributes installs to campaigns, so the token goes to the log only.
void TQAnalyticsManager::LogAttributionEvent(std::string_view /*name*/, std::string_view token) {
  Log::Debug("Attribution event: {}", token);
}

// ---- Helpers

bool TQAnalyticsManager::IsLevelStarted(std::string_view caller) const {
  if (!levelStarted_) Log::Debug("{} – but level not started?!?", caller);
  return levelStarted_;
}

// Ends a running level as lost, for both ways of skipping. The result tells LevelSkipped whether
// there is a game to count.
bool TQAnalyticsManager::AbandonLevel(std::string_view caller) {
  if (!IsLevelStarted(caller)) return false;
  levelStarted_ = false;
  Log::Debug("log event: {}", caller);
  Tessalune::OnGameFinished(false, 0.0f);
  return true;
}

void TQAnalyticsManager::Increment(std::string_view counter) {
  platform().preferences.SetInt(counter, platform().preferences.GetInt(counter) + 1);
}

// The score counts from zero and levels from one, so a score of 4 means level 5.
int TQAnalyticsManager::PlayerLevel() const { return platform().preferences.GetInt("score") + 1; }
