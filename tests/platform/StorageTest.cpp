/*
 * Checks what is kept on disk: preferences, whole-file replacement, the choice of data folder and
 * the lookup of resources. Each test gets a temporary folder of its own and a log capture that
 * also shows whether problems were reported. Preferences are closed and opened again, in a scope,
 * by a restart or after a killed process, to tell what reached the disk from what was held in
 * memory. Other tests compare the names left in the folder.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>

#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class StorageTest : public testing::Test {
 protected:
  // The order of a directory listing is unspecified, so lists of several names are compared
  // without regard to it.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename());
    }
    return names;
  }

  // The path below is built from this folder, so the folder has to be declared first.
  const Files::TemporaryFolder folder;
  const fs::path file = folder.path() / "file";
  LogCapture log;
};

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesAcrossRuns) {
  TestPlatform platform;
  // Setting the same key again replaces the type along with the value, so reading it as a string
  // gives the default. Likewise the float 2.0 does not pass for an integer, and "007" keeps its
  // zeros.
  platform->preferences.SetString("retyped", "old");
  platform->preferences.SetInt("retyped", -5);
  platform->preferences.SetFloat("whole", 2.0f);
  platform->preferences.SetString("digits", "007");
  // The key holds a quote and the start of an SQL comment, which would break a statement that was
  // pasted together from text.
  platform->preferences.SetString("'; --", "a\0é"s);
  platform->preferences.SetInt("deleted", 1);
  platform->preferences.DeleteKey("deleted");

  // The first round reads the values in the run that set them, the second after a restart.
  for (int run = 0; run < 2; ++run, platform.Restart()) {
    EXPECT_EQ(platform->preferences.GetInt("retyped"), -5);
    EXPECT_EQ(platform->preferences.GetString("retyped", "none"), "none");
    EXPECT_EQ(platform->preferences.GetFloat("whole"), 2.0f);
    EXPECT_EQ(platform->preferences.GetInt("whole", 9), 9);
    EXPECT_EQ(platform->preferences.GetString("digits"), "007");
    EXPECT_EQ(platform->preferences.GetString("'; --"), "a\0é"s);
    EXPECT_FALSE(platform->preferences.HasKey("deleted"));
  }

  platform->preferences.DeleteAll();
  platform.Restart();
  EXPECT_FALSE(platform->preferences.HasKey("whole"));
  EXPECT_THAT(log.problems(), IsEmpty());
}

TEST_F(StorageTest, PreferencesSurviveAKill) {
  // Death tests run this in a child process. SIGKILL leaves no time for a destructor, so the value
  // 2500 is found afterwards only if SetInt had already handed it to the file system.
  const auto playAndBeKilled = [&] {
    Preferences preferences(file);
    for (int coins = 1; coins <= 2500; ++coins) preferences.SetInt("coins", coins);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(playAndBeKilled(), testing::KilledBySignal(SIGKILL), "");

  EXPECT_EQ(Preferences(file).GetInt("coins"), 2500);
}

TEST_F(StorageTest, PreferencesAndTheirJournalsAreTheOwnersAlone) {
  // This mask lets group and others read new files, so the privacy checked here has to come from
  // Preferences. The mask belongs to the whole process and is put back at the end.
  const mode_t usual = umask(022);
  const fs::perms shared = fs::perms::group_all | fs::perms::others_all;
  const auto expectPrivate = [&] {
    for (const char* suffix : {"", "-wal", "-shm"}) {
      SCOPED_TRACE(suffix);
      EXPECT_EQ(fs::status(file.string() + suffix).permissions() & shared, fs::perms::none);
    }
  };
  {
    // The check runs while the database is open, because SQLite removes its -wal and -shm files
    // when the last connection closes.
    Preferences preferences(file);
    preferences.SetInt("coins", 5);
    expectPrivate();
  }
  // As an earlier version left it.
  fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  {
    Preferences preferences(file);
    preferences.SetInt("coins", 6);
    expectPrivate();
  }
  umask(usual);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideEachTime) {
  // The temporary is destroyed at the end of the statement, which closes the database before its
  // bytes are read.
  Preferences(file).SetInt("coins", 5);
  const std::string sound = Files::Read(file).value();
  const std::size_t half = sound.size() / 2;
  // Plain garbage, a file cut in half, and one of full length with a ruined second half. The rows
  // build on each other: every copy set aside stays, so the next needs a higher number.
  const std::pair<std::string, std::string> cases[] = {
      {std::string(500, '?'), "file.damaged"},
      {sound.substr(0, half), "file.damaged-2"},
      {sound.substr(0, half) + std::string(half, '?'), "file.damaged-3"},
  };
  for (const auto& [damaged, aside] : cases) {
    SCOPED_TRACE(aside);
    ASSERT_TRUE(Files::Replace(file, damaged));
    {
      Preferences preferences(file);
      // The damaged file gives no old value, so the default comes back; the new database then has
      // to store 6 for the next opening.
      EXPECT_EQ(preferences.GetInt("coins", -1), -1);
      preferences.SetInt("coins", 6);
    }
    EXPECT_EQ(Preferences(file).GetInt("coins"), 6);
    EXPECT_TRUE(Files::Read(folder.path() / aside) == damaged);
  }
  EXPECT_EQ(log.Count("set aside"), 3);
}

TEST_F(StorageTest, PreferencesThatCannotBeSavedLastTheRun) {
  Preferences preferences(folder.path() / "no/such/folder");
  // The folder does not exist, so the value lives in memory alone, and the loss is announced once.
  preferences.SetInt("coins", 5);
  EXPECT_EQ(preferences.GetInt("coins"), 5);
  EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("will not be saved")));
}

TEST_F(StorageTest, AFailedReplaceLeavesNoTrace) {
  // A directory cannot be replaced by a file, so the replacement fails, and a draft left behind
  // would show in the list of names.
  fs::create_directory(file);
  EXPECT_FALSE(Files::Replace(file, "bytes"));
  EXPECT_EQ(Files::Read(file), std::nullopt);
  EXPECT_THAT(FileNames(), ElementsAre("file"));
}

TEST_F(StorageTest, AReplaceClearsTheDraftOfOneThatWasKilled) {
  // Just the first is the target's name followed by a dot and six characters. The suffixes
  // "damaged" and "old" have other lengths, and the last name belongs to another file.
  for (const char* name : {"file.Xy12zW", "file.damaged", "file.old", "other.Xy12zW"}) {
    ASSERT_TRUE(Files::Replace(folder.path() / name, "left"));
  }
  ASSERT_TRUE(Files::Replace(file, "bytes"));
  EXPECT_THAT(FileNames(),
              UnorderedElementsAre("file", "file.damaged", "file.old", "other.Xy12zW"));
}

TEST_F(StorageTest, ADatabaseIsSetAsideWithItsJournal) {
  ASSERT_TRUE(Files::Replace(file, "") && Files::Replace(file.string() + "-wal", ""));
  // The journal becomes "file.damaged-wal", with its suffix still at the end, because SQLite finds
  // a journal by the database's name plus "-wal". The second call finds nothing left to move.
  EXPECT_TRUE(Files::SetAside(file));
  EXPECT_FALSE(Files::SetAside(file));
  EXPECT_THAT(FileNames(), UnorderedElementsAre("file.damaged", "file.damaged-wal"));
}

TEST_F(StorageTest, TheDataFolderFollowsTheXdgRules) {
  const ScopedVariable home("HOME", "/home/ann");
  // The XDG rules have relative paths ignored, so such a setting counts like an unset one, which
  // nullptr stands for.
  for (const auto& [setting, expected] : {std::pair("/data", "/data/pobrix"),
                                          {"relative", "/home/ann/.local/share/pobrix"},
                                          {nullptr, "/home/ann/.local/share/pobrix"}}) {
    const ScopedVariable data("XDG_DATA_HOME", setting);
    EXPECT_EQ(Files::DefaultDataFolder(), expected);
  }
}

TEST_F(StorageTest, NoResourceNameLeavesTheContentFolder) {
  const fs::path content = folder.path() / "content";
  fs::create_directories(content / "Sand");
  ASSERT_TRUE(Files::Replace(file, "secret") && Files::Replace(content / "Sand/Dune.png", "dune"));
  const Resources resources(content);

  EXPECT_EQ(resources.Read("Sand/Dune.png"), "dune");
  // An absolute name would replace the content folder when joined to it. The null byte would end
  // the name early in a C call, which would then find Dune.png.
  const std::string names[] = {"../file", "Sand/../../file", file, "Sand/Dune.png\0.wav"s,
                               "Sand",    "Absent.png",      ""};
  for (const std::string& name : names) {
    EXPECT_EQ(resources.Read(name), std::nullopt) << name;
    EXPECT_EQ(resources.Find(name), std::nullopt) << name;
  }
  // Read and Find both fail on every name, yet the seven names give seven problems and not
  // fourteen.
  EXPECT_THAT(log.problems(), SizeIs(std::size(names))) << "each is logged once";
}

}  // namespace
