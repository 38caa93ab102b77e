#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "data/DataFixture.h"

namespace {

namespace fs = std::filesystem;

struct DatabaseFiles : DataFixture {
  fs::path InDataFolder(std::string_view name) { return platform.folder.path() / name; }

  // Leaves the data folder as a version from before the player database did.
  void MakeOldInstall(const std::string& progressTable) {
    Quit();
    fs::remove(InDataFolder("PlayerDB.db"));
    ContentFile().ExecuteScript(progressTable);
  }
};

TEST_F(DatabaseFiles, TheSameVersionKeepsEverything) {
  EXPECT_EQ(db->GetAppConfigInt("packaged", 0), 1);
  AddStage(1, 1, 1);
  db->DidSolveLevel(101);
  Restart();
  EXPECT_EQ(db->GetNumberOfSolvedLevels(1), 1);
  EXPECT_FALSE(platform->preferences.HasKey("my_levels"));
  EXPECT_THAT(log.problems(), IsEmpty());
}

TEST_F(DatabaseFiles, AnUpdateReplacesTheContentButForDrafts) {
  AddStage(1, 1, 1);
  db->DidSolveLevel(101);
  db->UpdateVersion("levels", "2024-01-01 00:00:00");
  platform->preferences.SetString("my_levels", "2024-01-01 00:00:00");
  for (const int id : {7, 8}) {
    db->InsertNewLevel(id, 0, 0, LevelState::Ready);
    db->UpdateLevelData(id, "it's mine", id == 8);
    db->UpdateSolution(id, "hint", "", 0);
  }
  ASSERT_TRUE(Files::Replace(InDataFolder("LocalDBtemp.db"), "old"));

  Restart("1.3.0");
  EXPECT_FALSE(db->GetLevelForID(101));
  EXPECT_FALSE(db->GetLevelForID(8));
  EXPECT_TRUE(db->IsDraft(7));
  EXPECT_EQ(db->GetLevelForID(7).value().leveldata, "it's mine");
  EXPECT_EQ(db->GetLevelSolution(7).value().solution, "hint");
  EXPECT_TRUE(db->IsLevelSolved(101));
  // Level 101 came from the server after the package was made, so it is asked for again.
  EXPECT_EQ(db->GetVersion("levels"), LocalDB::kNeverSynced);
  EXPECT_FALSE(platform->preferences.HasKey("my_levels"));
  EXPECT_FALSE(fs::exists(InDataFolder("LocalDBtemp.db")));
  EXPECT_EQ(platform->preferences.GetString("recent_levels"),
            Dates::Format(platform.clock.Now() - std::chrono::days(365)));
}

TEST_F(DatabaseFiles, AChangedPackageIsAnUpdateOnce) {
  db->InsertNewLevel(7, 0, 0, LevelState::Ready);
  db->UpdateLevelData(7, "it's mine", false);
  db->DidSolveLevel(101);
  db->UpdateVersion("levels", "2024-01-01 00:00:00");
  Database(package.path() / "LocalDB006.db").ExecuteScript("UPDATE app_config SET val='2'");
  Restart();
  EXPECT_EQ(db->GetAppConfigInt("packaged", 0), 2);
  EXPECT_EQ(db->GetVersion("levels"), LocalDB::kNeverSynced);
  EXPECT_TRUE(db->IsDraft(7));
  EXPECT_TRUE(db->IsLevelSolved(101));

  AddStage(1, 1, 1);
  Restart();
  EXPECT_TRUE(db->GetLevelForID(101));
}

TEST_F(DatabaseFiles, AnUpdateSyncsAgainFromTheNewestChangeInThePackage) {
  Database(package.path() / "LocalDB006.db")
      .ExecuteScript(
          "INSERT INTO Level (id, last_change) VALUES (1, '2024-03-01 00:00:00'),"
          " (2, '2024-02-01 00:00:00');"
          "INSERT INTO LevelSolution (level_id, last_change) VALUES (1, '2024-02-01 00:00:00')");
  const std::pair<const char*, const char*> kinds[] = {
      {"levels", "2024-03-01 00:00:00"},
      {"levels_in_review", "2024-03-01 00:00:00"},
      {"solutions", "2024-01-01 00:00:00"},
      {"stages", LocalDB::kNeverSynced.data()},
      {"app_config", LocalDB::kNeverSynced.data()}};
  db->UpdateVersion("solutions", "2024-01-01 00:00:00");
  for (const char* name : {"levels", "levels_in_review", "stages", "app_config", "a mark"}) {
    db->UpdateVersion(name, "2024-06-01 00:00:00");
  }

  Restart("1.3.0");
  for (const auto& [name, time] : kinds) EXPECT_EQ(db->GetVersion(name), time) << name;
  EXPECT_FALSE(db->CheckDBVersion("a mark"));
}

TEST_F(DatabaseFiles, AnUpdateCutShortIsDoneAgainAtTheNextStart) {
  db->UpdateVersion("levels", "2024-06-01 00:00:00");
  // As if the game were killed before it could wind the sync times back.
  PlayerFile().ExecuteScript(
      "CREATE TRIGGER hold BEFORE DELETE ON Version BEGIN SELECT RAISE(ABORT, 'held'); END");
  Restart("1.3.0");
  EXPECT_EQ(platform->preferences.GetString("last_app_version"), "1.2.0");

  PlayerFile().ExecuteScript("DROP TRIGGER hold");
  Restart();
  EXPECT_EQ(db->GetVersion("levels"), LocalDB::kNeverSynced);
  EXPECT_EQ(platform->preferences.GetString("last_app_version"), "1.3.0");
}

TEST_F(DatabaseFiles, AFailedCopyKeepsTheOldContentAndIsTriedAgain) {
  AddStage(1, 1, 1);
  fs::create_directories(InDataFolder("LocalDB006.db.new/in the way"));
  log.Clear();
  Restart("1.3.0");
  EXPECT_TRUE(db->GetLevelForID(101));
  EXPECT_TRUE(log.Contains("LocalDB006.db: Copy Fail"));
  EXPECT_FALSE(log.Contains("copied from"));

  fs::remove_all(InDataFolder("LocalDB006.db.new"));
  Restart();
  EXPECT_FALSE(db->GetLevelForID(101));
}

TEST_F(DatabaseFiles, DamagedContentIsCopiedAfreshAndSyncedAnew) {
  AddStage(1, 1, 1);
  db->DidSolveLevel(101);
  db->UpdateVersion("levels", "2024-01-01 00:00:00");
  Quit();
  std::fstream(InDataFolder("LocalDB006.db")).seekp(4096) << std::string(8192, 'x');
  Restart();
  EXPECT_EQ(db->GetAppConfigInt("packaged", 0), 1);
  EXPECT_FALSE(db->GetLevelForID(101));
  EXPECT_TRUE(db->IsLevelSolved(101));
  EXPECT_EQ(db->GetVersion("levels"), "2019-01-01 00:00:00");
}

TEST_F(DatabaseFiles, ADamagedPlayerFileIsSetAsideAndTheProgressAskedForAgain) {
  platform->preferences.SetString("last_login", "2024-06-01 00:00:00");
  Quit();
  ASSERT_TRUE(Files::Replace(InDataFolder("PlayerDB.db"), "what is left of my progress"));
  Restart();
  db->DidSolveLevel(101);
  EXPECT_TRUE(db->IsLevelSolved(101));
  EXPECT_EQ(Files::Read(InDataFolder("PlayerDB.db.damaged")), "what is left of my progress");
  EXPECT_FALSE(platform->preferences.HasKey("last_login"));
}

TEST_F(DatabaseFiles, WithoutAnyDatabaseEverythingReadsAsMissing) {
  Quit();
  for (const char* name : {"LocalDB006.db", "PlayerDB.db"}) {
    fs::remove(InDataFolder(name));
    fs::remove(package.path() / name);
  }
  Restart();
  EXPECT_TRUE(log.Contains("Could not load DataBase"));
  db->DidSolveLevel(101);
  EXPECT_EQ(db->FindNextLevelInfo(101).level_id, 101);
  EXPECT_TRUE(log.Contains("MySQL error: "));
}

TEST_F(DatabaseFiles, AFolderThatCannotKeepTheFilesPlaysOnCopiesInMemory) {
  AddStage(1, 1, 1);
  Quit();
  for (const char* name : {"LocalDB006.db", "PlayerDB.db"}) {
    fs::remove(InDataFolder(name));
    fs::create_directories(InDataFolder(name) / "in the way");
  }
  Restart();
  EXPECT_EQ(db->GetAppConfigInt("packaged", 0), 1);
  db->DidSolveLevel(101);
  EXPECT_TRUE(db->IsLevelSolved(101));
  EXPECT_FALSE(db->SavesProgress());
  EXPECT_TRUE(log.Contains("Progress cannot be saved in"));
  EXPECT_FALSE(log.Contains("MySQL error"));

  ASSERT_THAT(listener.popups, IsEmpty()) << "the screens are not there yet";
  db->Tick();
  db->Tick();
  ASSERT_EQ(listener.popups.size(), 1);
  EXPECT_EQ(listener.popups[0].title, "<notSaved.title>");
  EXPECT_TRUE(fs::is_directory(InDataFolder("PlayerDB.db") / "in the way"));
}

// As far as this process can tell, the disk is full: no file may grow.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit full = before_;
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit before_{};
};

TEST_F(DatabaseFiles, AFullDiskLosesNothingThatWasStoredAndIsToldOnce) {
  constexpr int kFirst = 101, kLast = 120;
  AddStage(1, 1, kLast - kFirst + 1);
  std::vector<int> stored;
  const auto solve = [&](int level) {
    db->DidSolveLevel(level);
    if (db->IsLevelSolved(level)) stored.push_back(level);
    db->Tick();
  };
  for (int level = kFirst; level < kFirst + 5; ++level) solve(level);
  {
    const FullDisk full;
    for (int level = kFirst + 5; level <= kLast; ++level) solve(level);
  }
  ASSERT_EQ(stored.size(), 5);
  EXPECT_FALSE(db->SavesProgress());
  EXPECT_EQ(listener.popups.size(), 1);
  EXPECT_TRUE(log.Contains("MySQL error"));

  Restart();
  EXPECT_TRUE(db->SavesProgress());
  std::vector<int> solved;
  for (int level = kFirst; level <= kLast; ++level) {
    if (db->IsLevelSolved(level)) solved.push_back(level);
  }
  EXPECT_EQ(solved, stored);
  solve(kLast);
  EXPECT_TRUE(db->IsLevelSolved(kLast));
}

TEST_F(DatabaseFiles, AnOldInstallsProgressMovesColumnByColumn) {
  MakeOldInstall(
      "CREATE TABLE LevelStats (uploaded, stars, time_spent, solved_times, restarts, p3, p2, p1,"
      " solution_unlocked, solved, unlocked, level_id, extra);"
      "INSERT INTO LevelStats VALUES (12, 11, 8, 10, 9, 7, 6, 5, 4, 3, 2, 1, 'ignored')");
  Restart("1.3.0");
  EXPECT_EQ(db->GetLevelStats(1), (LevelStats{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_FALSE(ContentFile().HasTable("LevelStats"));
}

TEST_F(DatabaseFiles, AFailedMigrationCopiesNothingAndKeepsTheOldFile) {
  MakeOldInstall("CREATE TABLE LevelStats (level_id); INSERT INTO LevelStats VALUES (1), (2)");
  Database(package.path() / "PlayerDB.db")
      .ExecuteScript(
          "CREATE TRIGGER refuse BEFORE INSERT ON LevelStats WHEN NEW.level_id=2 "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Restart("1.3.0");
  EXPECT_FALSE(db->GetLevelStats(1));
  EXPECT_EQ(db->GetAppConfigInt("packaged", 0), 1);
  Database old(InDataFolder("LocalDB006.db.damaged"));
  EXPECT_EQ(old.Count("SELECT COUNT(*) FROM LevelStats"), 2);
}

TEST_F(DatabaseFiles, SettingsFallBackToTheirDefaults) {
  const std::pair<const char*, int> cases[] = {
      {" +12 ", 12}, {"-3", -3}, {"1.5", 7}, {"", 7}, {"99999999999", 7}};
  for (const auto& [text, value] : cases) {
    SetSetting("number", text);
    EXPECT_EQ(db->GetAppConfigInt("number", 7), value) << text;
  }
  ContentFile().ExecuteScript("INSERT INTO app_config VALUES ('null', NULL)");
  EXPECT_EQ(db->GetAppConfigString("null", "default"), "");
  EXPECT_EQ(db->GetAppConfigString("absent", "default"), "default");

  EXPECT_FALSE(db->IsUpdateAvailable());
  const std::pair<const char*, bool> versions[] = {
      {"1.10", true}, {"1.2.0.0", true}, {"1.2.0", false}, {"1.2", false}, {"soon", false}};
  for (const auto& [text, newer] : versions) {
    SetSetting("app_store_version", text);
    EXPECT_EQ(db->IsUpdateAvailable(), newer) << text;
  }
}

TEST_F(DatabaseFiles, TextsAreKeptByLanguage) {
  db->UpdateLocalization("Level", "zh-Hant", "關卡");
  db->UpdateLocalization("Level", "sv", "Bana");
  db->UpdateLocalization("Other", "en; DROP TABLE Level", "x");
  EXPECT_EQ(db->GetLocalizationForKey("Level").value().In("sv"), "Bana");
  EXPECT_EQ(ContentFile().First<std::string>("SELECT zhHant FROM Localization"), "關卡");
  EXPECT_FALSE(db->GetLocalizationForKey("Other"));
}

TEST_F(DatabaseFiles, MaintenanceDropsWhatIsOutOfReach) {
  AddStage(1, 1, 1, "", 2);
  AddStage(2, 2, 1, R"({"release_date": "2024-06-01"})", 2);
  AddStage(3, 3, 1, R"({"release_date": "2024-05-01"})", 2);
  AddStage(64, 1, 1);
  for (const int id : {5, 1177}) db->UpdateLevel({.id = id});
  for (const int id : {5, 101, 201, 301, 1177, 6401}) db->UpdateSolution(id, "hint", "", 1);
  const auto hints = [&] { return ContentFile().All<int>("SELECT level_id FROM LevelSolution"); };

  db->RemoveLevelsNotLive();
  EXPECT_THAT(hints(), ElementsAre(101, 201, 301, 1177));
  EXPECT_FALSE(db->GetLevelForID(5) || db->GetLevelForID(6401));
  db->RemoveSomeSolutions();
  EXPECT_THAT(hints(), ElementsAre(101, 201));
  EXPECT_THAT(log.problems(), IsEmpty());
}

}  // namespace
