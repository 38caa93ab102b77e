/*
 * Runs the analytics and notification managers inside an engine, with a database on a loopback
 * server and a clock the tests move. Open starts a new run while preferences and data files carry
 * over, so opening twice plays a restart or an update; Pass moves the time and runs a frame.
 * Results are read from outside: events in the log, posts in the server's request list,
 * notifications on the device. Reading events empties the log, so the order of checks matters.
 */
#include <ctime>
#include <fstream>

#include "data/LocalDB.h"
#include "data/NotingListener.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "records/GameGlobals.h"
#include "services/ServicesFixture.h"
#include "services/TQAnalyticsManager.h"
#include "services/TQNotificationManager.h"
#include "support/LoopbackServer.h"
#include "support/ScopedVariable.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Managers : public ServicesFixture {
 protected:
  // The settings are global: without the reset in the destructor, later tests would still point at
  // this fixture's server.
  Managers() { GameGlobals::UseServer(server.url(), "secret"); }
  ~Managers() override { GameGlobals::ResetSettings(); }

  // A new run with both managers, past its first frame.
  void Open(const ServicesDef& def = {}) {
    // The managers in the engine's scene were handed *db, so the engine goes first, and both are
    // gone before Launch restarts the platform.
    engine.reset();
    db.reset();
    Launch(def);
    db.emplace("77", server.url(), *platform, player.emplace(platform->preferences), listener);
    SceneObject& object = engine.emplace(*platform, EngineDef{}).scene().Create("Managers");
    // The lambda reads the field when called, so a test can flip freeSolutionsRV after Open.
    analytics = &object.Add<TQAnalyticsManager>(*db, [this] { return freeSolutionsRV; });
    notifications = &object.Add<TQNotificationManager>(
        *db, [](std::string_view key, std::string_view) { return fmt::format("<{}>", key); });
    Pass(0s);
  }

  void Pass(std::chrono::seconds time) {
    Wait(static_cast<double>(time.count()));
    engine->RunFrame();
  }

  // What followed `prefix` in the log since it was last asked.
  std::vector<std::string> Logged(std::string_view prefix) {
    // Lines without the prefix are dropped as well, so a check such as log.Contains has to come
    // before this.
    std::vector<std::string> found;
    for (const std::string& line : log.lines()) {
      const std::size_t at = line.find(prefix);
      if (at != std::string::npos) found.push_back(line.substr(at + prefix.size()));
    }
    log.Clear();
    return found;
  }

  // Members are destroyed in reverse order, so the managers go before db, and db before the player
  // and listener it was given.
  LoopbackServer server;
  NotingListener listener;
  bool freeSolutionsRV = false;
  std::optional<PlayerData> player;
  std::optional<LocalDB> db;
  std::optional<Engine> engine;
  TQAnalyticsManager* analytics = nullptr;
  TQNotificationManager* notifications = nullptr;
};

class Analytics : public Managers {
 protected:
  std::vector<std::string> Events() { return Logged("Analytics event: "); }

  void ExpectTiming(int first, int between, int games) {
    // A conditions line left from an earlier setup would show up as a second element.
    log.Clear();
    analytics->SetupABTesting();
    EXPECT_THAT(
        Logged("conditions set to : "),
        ElementsAre(testing::StartsWith(fmt::format(
            "first {} s, between {} s, {} games, after a video 5 s", first, between, games))));
  }
};

TEST_F(Analytics, CountsTheDaysSinceInstall) {
  Open();
  EXPECT_THAT(Events(), ElementsAre("First Time App Launched {}", "App Launched {}"));
  EXPECT_EQ(analytics->day(), 0);

  platform->preferences.SetInt("score", 11);
  // The frame run here logs no NewDay: the one below stands after App Launched, so it belongs to
  // the next Open.
  Pass(24h);
  Open();
  EXPECT_TRUE(log.Contains("Design event: D1-level 12"));
  EXPECT_THAT(Events(), ElementsAre("App Launched {}", R"(NewDay {"level":12,"day":1})",
                                    R"(NewDay1 {"level":12})"));
  Pass(24h);
  analytics->UpdateCurrentDay();
  EXPECT_THAT(Events(), ElementsAre("App Launched {}", R"(NewDay {"level":12,"day":2})"));

  Pass(5 * 24h);
  // This call and the Open after it both fall on day 7 (2 + 5), and must report it once between
  // them.
  analytics->LevelStart(1);
  Open();
  EXPECT_EQ(log.Count("Design event: D7-level 12"), 1);
  EXPECT_EQ(log.Count("Analytics event: NewDay7"), 1);
  EXPECT_EQ(analytics->day(), 7);
}

TEST_F(Analytics, ADayEndsAtLocalMidnightInSummerToo) {
  {
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    Open();  // at 14:00
    EXPECT_EQ(platform->preferences.GetInt("installDay"), 2051);
    // 14:00 plus 10 h is midnight in summer time. With the winter offset Open would be at 13:00
    // and the day would end an hour later.
    Pass(10h - 1s);
    analytics->UpdateCurrentDay();
    EXPECT_EQ(analytics->day(), 0);
    Pass(1s);
    analytics->UpdateCurrentDay();
    EXPECT_EQ(analytics->day(), 1);
  }
  // Stands outside the block, once zone has put TZ back, so the C library takes up the restored
  // zone.
  tzset();
}

TEST_F(Analytics, PairsEachStartedLevelWithOneEnd) {
  const char* const failed = R"(game_finish {"level_complete":false,"score":0.0})";
  Open();
  Events();
  analytics->LevelStart(7);
  analytics->LevelStart(8);
  analytics->LevelRestart(-1.0f);
  // The log was emptied after Open, so this App Launched is a second one in the same run. Level 8
  // has no game_start because 7 is still open, and the restart with -1 logs nothing.
  EXPECT_THAT(Events(), ElementsAre("App Launched {}", R"(game_start {"level":"00007"})"));
  analytics->LevelRestart(0.0f);
  EXPECT_THAT(Events(), ElementsAre(failed, "game_start {}", "Game Played {}"));
  analytics->LevelCompleted(123456);
  EXPECT_THAT(Events(),
              ElementsAre(R"(game_finish {"level":"123456","level_complete":true,"score":1.0})",
                          R"(LevelCompleted {"level":1,"day":0})", "Game Played {}"));

  analytics->LevelStart(8);
  Events();
  analytics->LevelSkipped();
  EXPECT_THAT(Events(), ElementsAre(failed, "Game Played {}"));
  analytics->LevelStart(9);
  Events();
  analytics->LevelSkippedToMenu();
  EXPECT_THAT(Events(), ElementsAre(failed));

  analytics->LevelCompleted(9);
  analytics->LevelRestart(1.0f);
  analytics->LevelSkipped();
  analytics->LevelSkippedToMenu();
  EXPECT_THAT(Events(), IsEmpty());
  // The restart with 0, the completion and the skip counted one game each; leaving to the menu and
  // the calls without an open level added none.
  EXPECT_EQ(platform->preferences.GetInt("gameNumber"), 3);

  analytics->AllLevelsCompleted(500, 3600);
  EXPECT_THAT(Events(),
              ElementsAre(R"(AllLevelsCompleted {"day":0,"levels":500,"total_time_spent":103})"));
}

TEST_F(Analytics, AdTimingFollowsTheRemoteSettingsUnlessATestFixedIt) {
  Open();
  ExpectTiming(60, 60, 15);
  server.Answer("sync_app_config.php", R"({"error":0, "status":1, "last_sync":"2024-06-12 12:00:00",
      "app_config":[["Ads_c1","11"], ["Ads_c2","12"], ["Ads_c3","13"], ["Ads_d2","22"]]})");
  db->SyncAppConfig();
  platform.Settle();
  ExpectTiming(11, 12, 13);

  // This version reads the Ads_d settings in place of Ads_c: d2 gives 22, and with no d1 or d3
  // sent the others fall back to 60 and 15.
  platform.info.appVersion = "1.0.10";
  Open();
  db->SyncAppConfig();
  platform.Settle();
  ExpectTiming(60, 22, 15);

  Open({.cohort = "AdFrequencyTest7"});
  ExpectTiming(60, 45, 15);
  Open({.cohort = "AdFrequencyTest8"});
  ExpectTiming(60, 45, 15);

  // Stored values win over the cohort's 45 in turn: 4 games is taken as it is, but 30 s comes out
  // as 60 for both delays.
  platform->preferences.SetInt("InterstitialAds_c1", 30);
  platform->preferences.SetInt("InterstitialAds_c2", 30);
  platform->preferences.SetInt("InterstitialAds_c3", 4);
  ExpectTiming(60, 60, 4);
}

TEST_F(Analytics, TheSkipButtonIsTheDefaultOutsideItsTestsAndFreeSolutionCountries) {
  Open();
  for (const char* cohort : {"Skip1", "Skip2", "Solution1", "Solution2"}) {
    Tessalune::SetPlayerCohort(cohort);
    EXPECT_FALSE(analytics->HasADefaultSkipButton()) << cohort;
  }
  Tessalune::SetPlayerCohort("none");
  EXPECT_TRUE(analytics->HasADefaultSkipButton());
  freeSolutionsRV = true;
  EXPECT_FALSE(analytics->HasADefaultSkipButton());
}

TEST_F(Analytics, LogsToTheStudioWithItsFieldsInOrder) {
  const auto posted = [this](const char* path) {
    platform.Settle();
    // Throws if nothing was posted. Clearing afterwards makes the next post number 0 again.
    const std::string body = server.requests(path).at(0).body;
    server.ClearRequests();
    return body;
  };
  server.HandleOthers([](const auto&) { return LoopbackServer::Reply{.text = "{}"}; });
  platform.info.appVersion = "1.1.0";
  Open({.cohort = "Skip1"});
  analytics->didShowRewardedVideo("skin");
  EXPECT_EQ(posted("log_event.php"),
            "user_id=77&event=RV%20Shown&cohort=Skip1&first_app_version=1.1.0&rv_type=skin");

  platform.info.appVersion = "1.2.0";
  // After the update first_app_version stays at 1.1.0, and the cohort none drops the cohort field.
  Open({.cohort = "none"});
  analytics->LogToDB("odd", {{"z", 3}, {"a", true}, {"m", 0.5}});
  EXPECT_EQ(posted("log_event.php"),
            "user_id=77&event=odd&first_app_version=1.1.0&z=3&a=True&m=0.5");
  analytics->LogException("oops");
  EXPECT_EQ(posted("log_exception.php"), "user_id=77&msg=oops");
}

class Notifications : public Managers {
 protected:
  void Publish(int id, std::chrono::seconds fromNow, int track = Rows::kMainTrack) {
    const std::string date = Dates::Format(platform.clock.Now() + fromNow, Dates::Zone::Utc);
    db->UpdateStage({.id = id,
                     .state = Rows::LevelState::Live,
                     .stagedata = fmt::format(R"({{"release_date":"{}"}})", date),
                     .picker_id = track});
    notifications->ScheduleLocalNotifications();
  }

  std::vector<HeadlessDevice::Notification>& shown = platform.device.notifications;
};

TEST_F(Notifications, AComingStageIsAnnouncedOnceAtItsFirstDate) {
  Open();
  Publish(900, 1h);
  Open();
  // The date moves to 2 h, but the notification already scheduled for 1 h stands.
  Publish(900, 2h);
  Pass(1h - 1s);
  EXPECT_THAT(shown, IsEmpty());
  Pass(1s);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "<new_stage_release>");

  Open();
  notifications->ScheduleLocalNotifications();
  Pass(24h);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Notifications, OneThatFellDueWhileTheGameWasClosedComesAtTheNextStart) {
  // An id that is a string must not stop the start. The temporary stream closes with this
  // statement, so the file is complete before Open.
  std::ofstream(platform->dataFolder / "notifications.json") << R"([{"id": "damaged"}])";
  Open();
  Publish(900, 1h);
  // Moves the clock without Pass, so no frame runs when the notification falls due.
  platform.clock.Advance(48h);
  Open();
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Notifications, NoneForReleasedStagesTheInsaneTrackOrBetaTesters) {
  Open();
  Publish(900, 0s);
  Publish(901, -1h);
  Publish(902, 1h, Rows::kInsaneTrack);
  // Set this late so that the first three stages are turned down for their own reasons: due now,
  // past, or on the insane track.
  db->isBetaTester = true;
  Publish(903, 1h);
  Pass(2h);
  EXPECT_THAT(shown, IsEmpty());
}

}  // namespace
