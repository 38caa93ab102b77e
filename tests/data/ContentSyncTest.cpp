#include "data/DataFixture.h"
#include "records/StringCompressor.h"

namespace {

constexpr const char* kNever = "2019-01-01 00:00:00";
constexpr const char* kSyncTime = "2024-06-01 08:00:00";

struct ContentSync : DataFixture {
  void AnswerChanges(std::string_view path, std::string_view members) {
    server.Answer(path,
                  fmt::format(R"({{"status": 1, "last_sync": "{}", {}}})", kSyncTime, members));
  }

  void AnswerHint(int level_id, std::string_view solution) {
    server.Answer("get_solution.php",
                  fmt::format(R"({{"solutions": [{{"level_id": {}, "solution": "{}"}}]}})",
                              level_id, solution));
  }

  void SyncAll() {
    db->SyncAppConfig();
    db->SyncStages(db->GetVersion("stages"));
    db->SyncLevels(db->GetVersion("levels"));
    db->SyncSolutions(db->GetVersion("solutions"), 100);
    Settle();
  }
};

TEST_F(ContentSync, AsksForChangesSinceTheStoredTimesAndStoresThem) {
  AnswerChanges("sync_app_config.php", R"("app_config": [["a", "1"], ["it's", "b"], ["short"]])");
  AnswerChanges("sync_stages.php", R"("stages": [{"id": "1", "title": "Dunes", "state": "2",
      "theme_index": 4, "required_score_to_unlock": 9, "picker_id": 1, "sort_order": "1.5"}])");
  AnswerChanges("sync_levels.php", R"("levels": [{"no": "id"}, 7, {"id": 101, "stage_id": "1",
      "sort_order": 2.5, "creator": 3, "state": 2, "leveldata": "{'x'}", "difficulty": 2}])");
  AnswerChanges("sync_solutions.php", R"("solutions": [{"level_id": 101, "solution": "{}"},
      {"level_id": 102, "solution": "packed"}])");
  SyncAll();

  EXPECT_EQ(db->GetAppConfigString("it's", ""), "b");
  EXPECT_EQ(db->GetAppConfigInt("packaged", 0), 0);
  const Rows::Stage stage = db->GetStages(1).at(0);
  EXPECT_EQ(
      std::tie(stage.title, stage.theme_index, stage.required_score_to_unlock, stage.sort_order),
      std::tuple("Dunes", 4, 9, 1.5f));
  const Rows::Level level = db->GetStageLevels(1).at(0);
  EXPECT_EQ(std::tie(level.leveldata, level.creator, level.difficulty, level.uploaded),
            std::tuple("{'x'}", 3, 2, 1));
  EXPECT_EQ(db->GetLevelSolution(101)->solution, StringCompressor::CompressString("{}"));
  EXPECT_EQ(db->GetLevelSolution(102)->solution, "packed");
  EXPECT_FALSE(db->IsStageLocked(1));
  EXPECT_THAT(listener.notes, testing::IsSupersetOf({"config 1", "stages"}));

  db->isWizard = true;
  SyncAll();
  const std::string first = fmt::format("last_sync={}", kNever);
  const std::string next = fmt::format("last_sync={}", kSyncTime);
  for (const char* path : {"sync_app_config.php", "sync_stages.php"}) {
    EXPECT_THAT(Posts(path), ElementsAre(first + "&user_id=12", next + "&user_id=12"));
  }
  EXPECT_THAT(Posts("sync_levels.php"),
              ElementsAre("user_id=12&" + first, "user_id=12&kelm_editor=1&" + next));
  EXPECT_THAT(Posts("sync_solutions.php"),
              ElementsAre(first + "&user_id=12&limit=100",
                          "kelm_editor=1&" + next + "&user_id=12&limit=100"));
}

TEST_F(ContentSync, ABadReplyDamagesNothing) {
  AddStage(1, 1, 1, "{}");
  db->UpdateLevelData(101, "record", 1);
  db->UpdateSolution(101, "hint", "", 1);
  const char* replies[] = {
      R"({"error": 3, "status": 1, "last_sync": "2024-06-01", "app_config": [], "levels": []})",
      R"({"status": 0, "last_sync": "2024-06-01", "app_config": [], "levels": []})",
      R"({"status": 1, "last_sync": "2024-06-01", "app_config": 5, "stages": {}, "levels": "x"})",
      R"({"status": 1, "last_sync": [], "stages": [{"id": 1, "state": [], "stagedata": {}}],
          "levels": [{"id": 101, "leveldata": 5}], "solutions": [{"level_id": 101}]})",
  };
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    server.HandleOthers([=](const auto&) { return LoopbackServer::Reply{.text = reply}; });
    SyncAll();
    EXPECT_EQ(db->GetAppConfigInt("packaged", 0), 1);
    EXPECT_EQ(db->GetStages(1).at(0).stagedata, "{}");
    EXPECT_EQ(db->GetStageLevels(1).at(0).leveldata, "record");
    EXPECT_EQ(db->GetLevelSolution(101)->solution, "hint");
    EXPECT_EQ(PlayerFile().Count("SELECT COUNT(*) FROM Version"), 0);
  }
}

TEST_F(ContentSync, OneRefusedRowIsSkippedButAnInterruptionKeepsTheOldTime) {
  AnswerChanges("sync_levels.php", R"("levels": [{"id": 1}, {"id": 2}, {"id": 3}])");
  AnswerChanges("sync_app_config.php", R"("app_config": [["a", "1"]])");
  const auto refuse = [&](std::string_view how) {
    ContentFile().ExecuteScript(fmt::format(
        "DROP TRIGGER IF EXISTS a; CREATE TRIGGER a BEFORE INSERT ON Level WHEN NEW.id=2 {0};"
        "DROP TRIGGER IF EXISTS b; CREATE TRIGGER b BEFORE INSERT ON app_config {0}",
        fmt::format("BEGIN SELECT RAISE({}, 'refused'); END", how)));
  };
  refuse("ROLLBACK");
  SyncAll();
  EXPECT_FALSE(db->GetLevelForID(1) || db->GetLevelForID(3));
  EXPECT_EQ(db->GetVersion("levels"), kNever);
  EXPECT_EQ(db->GetAppConfigInt("packaged", 0), 1);

  refuse("ABORT");
  SyncAll();
  EXPECT_TRUE(db->GetLevelForID(1) && db->GetLevelForID(3));
  EXPECT_EQ(db->GetVersion("levels"), kSyncTime);
}

TEST_F(ContentSync, NoSyncOverwritesADraftOrItsHint) {
  for (const int id : {7, 8, 9}) db->InsertNewLevel(id, 0, 0, LevelState::Ready);
  db->UpdateLevelState(8, LevelState::InReview, 0);
  db->UpdateLevel({.id = 9, .creator = 99});
  for (const int id : {7, 8}) db->UpdateSolution(id, "recorded", "", 0);
  const char* rows = R"("level_id": 7, "solution": "older",
      "levels": [{"id": 7, "leveldata": "older"}, {"id": 8, "leveldata": "newer"},
                 {"id": 9, "leveldata": "newer"}],
      "solutions": [{"level_id": 7, "solution": "older"}, {"level_id": 8, "solution": "newer"}])";
  for (const char* path : {"sync_levels.php", "sync_solutions.php", "wizards/sync_my_levels.php",
                           "wizards/sync_solution.php", "wizards/get_specific_level.php"}) {
    AnswerChanges(path, rows);
  }
  db->SyncMyLevels();
  db->SyncSolution(7);
  db->GetSpecificLevel(7);
  SyncAll();
  EXPECT_EQ(db->GetLevelForID(7)->leveldata, "");
  EXPECT_EQ(db->GetLevelSolution(7)->solution, "recorded");
  EXPECT_EQ(db->GetLevelForID(8)->leveldata, "newer");
  EXPECT_EQ(db->GetLevelSolution(8)->solution, "newer");
  EXPECT_EQ(db->GetLevelForID(9)->leveldata, "newer");

  db->UpdateLevel({.id = 7, .leveldata = "restored", .uploaded = 1});
  EXPECT_EQ(db->GetLevelForID(7)->leveldata, "restored");
}

TEST_F(ContentSync, MissingHintsAreFetchedInTrackOrderIfAllowed) {
  AddStage(2, 1, 4);
  AddStage(1, 2, 2);
  for (const int id : {101, 102, 202, 203}) db->UnlockLevel(id);
  SolveLevels(201, 201);
  db->UpdateSolution(202, "hint", "", 1);
  server.Answer("get_solutions.php", R"({"solutions": [{"level_id": 203, "solution": "x"}]})");
  SetSetting("download_solutions_quietly", "0");
  db->DownloadMissingSolutionsForUnlockedUnsolvedLevels(2);
  db->GetSolutionQuietly(101);
  EXPECT_THAT(listener.notes, IsEmpty());

  db->isWizard = true;
  db->DownloadMissingSolutionsForUnlockedUnsolvedLevels(2);
  EXPECT_THAT(Posts("get_solutions.php"), ElementsAre("user_id=12&level_ids=(203,101)"));
  EXPECT_TRUE(db->GetLevelSolution(203));

  AnswerHint(101, "x");
  db->GetSolutionQuietly(101);
  EXPECT_THAT(Posts("get_solution.php"), ElementsAre("user_id=12&level_id=101"));
  EXPECT_THAT(listener.notes, ElementsAre("started 101", "downloaded", "editor levels"));
}

TEST_F(ContentSync, AHintPlaysOnlyIfReadableAndOnTheLevelThatAsked) {
  const auto ask = [&](std::string_view answer, int playerMovesTo) {
    AnswerHint(5, answer);
    player->EnterNewLevel(5);
    db->GetSolutionCritical(5);
    player->EnterNewLevel(playerMovesTo);
    platform.Settle();
    return std::exchange(listener.notes, {});
  };
  EXPECT_THAT(ask("garbage", 5), ElementsAre("started 5", "failed 5 critical"));
  EXPECT_THAT(ask("", 5), ElementsAre("started 5", "failed 5 critical"));
  EXPECT_THAT(ask("{}", 5), ElementsAre("started 5", "failed 5 critical"));
  EXPECT_FALSE(db->GetLevelSolution(5));
  const std::string hint = StringCompressor::CompressString(R"({"sectionList":[{}]})");
  EXPECT_THAT(ask(hint, 6), ElementsAre("started 5"));
  EXPECT_TRUE(db->GetLevelSolution(5));
  EXPECT_THAT(ask(hint, 5), ElementsAre("started 5", "play 5"));
}

TEST_F(ContentSync, AServerOnThisMachineNeedsNoNetwork) {
  platform.device.online = false;
  db->GetSolutionCritical(5);
  EXPECT_THAT(Posts("get_solution.php"), ElementsAre("user_id=12&level_id=5"));
  EXPECT_THAT(listener.notes, ElementsAre("started 5"));
}

TEST_F(ContentSync, OfflineEveryOtherHintRequestIsTriedAnyway) {
  platform.device.online = false;
  // With an unknown scheme the request fails without leaving the machine.
  db.emplace("12", "nowhere://studio.invalid/", *platform, *player, listener);
  for (int request = 0; request < 4; ++request) {
    db->GetSolutionCritical(1402);
    platform.Settle();
  }
  EXPECT_THAT(
      listener.notes,
      ElementsAre("failed 1402 critical offline", "started 1402", "L1402 Critical Download Started",
                  "L1402 Critical Download Failed", "failed 1402 critical",
                  "failed 1402 critical offline", "started 1402", "failed 1402 critical"));
}

}  // namespace
