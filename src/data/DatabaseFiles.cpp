/*
 * Puts the player and content databases into the data folder from the package, and opens them.
 * InstallDatabases settles the player file first, since old progress may still sit in the content
 * file. A new content file is built beside the old one, given the designer's drafts, and renamed
 * into place after the sync times in the player file are wound back to match it. If either file
 * cannot be opened for play, both are loaded into memory instead.
 */
#include "data/DatabaseFiles.h"

#include <algorithm>

#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "util/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kContentTables[] = {"Level", "Stage", "LevelSolution", "app_config",
                                               "Localization"};
constexpr std::string_view kPlayerTables[] = {"LevelStats", "Version", "LevelFeedback",
                                              "CollectedCoin"};

// The kinds of content whose sync times bound what the next sync asks for, and the table of each.
struct SyncedKind {
  std::string_view name;
  std::string_view table;
};
// Kinds that share a table get the same bound. A kind missing from this list loses its row in
// Version when the times are wound back.
constexpr SyncedKind kSyncedKinds[] = {{"stages", "Stage"},
                                       {"levels", "Level"},
                                       {"levels_in_review", "Level"},
                                       {"solutions", "LevelSolution"},
                                       {"solutions_in_review", "LevelSolution"}};

// A write then costs no wait for the disk, and still survives the game being killed.
constexpr const char* kCheapWrites = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";

// SQLite would replay a leftover journal into whatever file next has the name.
void RemoveJournals(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    fs::remove(file.string() + suffix, ignored);
  }
}

// Stops at the first row that fails, so callers wrap it in a transaction that drops the rows
// already written.
bool WriteAll(Database& database, const auto& records) {
  return std::ranges::all_of(records, [&](const auto& row) { return WriteRow(database, row); });
}

// The unsaved work of a designer.
struct Drafts {
  Drafts() = default;
  // Reads the rows into memory, since the content file is closed and may be moved or replaced
  // before WriteTo runs.
  Drafts(Database&& content, int designer)
      : levels(content.All<Rows::Level>(
            fmt::format("SELECT * FROM Level WHERE {}", kDraftCondition), {designer})),
        hints(content.All<Rows::LevelSolution>(
            fmt::format("SELECT * FROM LevelSolution WHERE level_id IN "
                        "(SELECT id FROM Level WHERE {})",
                        kDraftCondition),
            {designer})) {}

  bool WriteTo(Database& content) const {
    return content.Transaction(
        [&] { return WriteAll(content, levels) && WriteAll(content, hints); });
  }

  std::vector<Rows::Level> levels;
  std::vector<Rows::LevelSolution> hints;
};

// All or nothing.
bool CopyProgressFromLocalDBToPlayerDB(Database& from, Database& to) {
  std::vector<LevelStats> rows;
  // ForEachRow instead of All, which cannot tell a failed read from an empty table. A read that
  // breaks off must fail the move.
  const bool read = from.ForEachRow("SELECT * FROM LevelStats", {}, [&](const Database::Row& row) {
    ReadRow(row, rows.emplace_back());
  });
  if (!read || !to.Transaction([&] { return WriteAll(to, rows); })) return false;
  Log::Debug("••• LevelStats copied: {}\n", rows.size());
  return true;
}

// False if the content file holds progress that could not be moved to the player file.
bool InstallPlayerFile(DBInfo& player, const DBInfo& content,
                       const std::function<void()>& forgetProgress) {
  // Installs from before the player database kept their progress among the content.
  if (!player.Exists() && content.Exists()) {
    Log::Debug("This user has an oldstyle localdb");
    Database old(content.persistentPath);
    if (old.HasTable("LevelStats")) {
      const auto migrate = [&](Database& to) { return CopyProgressFromLocalDBToPlayerDB(old, to); };
      // A failed move leaves no player file, as the copy is prepared under another name. The plain
      // copy can then be made, and the false returned has the caller set the content file aside
      // with the progress in it.
      if (player.CopyToPersistent(false, migrate)) return true;
      forgetProgress();
      player.CopyToPersistent(false);
      return false;
    }
  }
  // Existence is checked first because opening a missing file would create it. The connection is a
  // temporary that closes with the condition, before the file is moved.
  if (player.Exists() && Database(player.persistentPath).IsDamaged(kPlayerTables)) {
    Log::Error("{} is damaged and is set aside", player.persistentPath.string());
    forgetProgress();
    Files::SetAside(player.persistentPath);
  }
  player.CopyToPersistent(false);
  return true;
}

// The syncs ask for what changed after their times, and a fresh copy of the package holds only
// what had changed up to its newest row. Settings carry no times, so theirs starts over, as does
// any other mark in the table.
bool WindBackSyncTimes(Database& player, Database& package) {
  std::vector<Database::Value> kinds;
  std::string placeholders;
  const bool wound = player.Transaction([&] {
    for (const auto& [name, table] : kSyncedKinds) {
      kinds.emplace_back(name);
      placeholders += placeholders.empty() ? "?" : ",?";
      // An empty table gives a NULL maximum, read as empty text. The kind's time is then deleted
      // and its sync starts over.
      const std::string newest =
          package.First<std::string>(fmt::format("SELECT max(last_change) FROM {}", table))
              .value_or("");
      // Here min keeps the earlier time: a stored time in May against a newest row in April
      // becomes the April one, while a stored March stays. Running this twice does no more than
      // once.
      const bool done = newest.empty()
                            ? player.ExecuteNonQuery("DELETE FROM Version WHERE name=?", {name})
                            : player.ExecuteNonQuery(
                                  "UPDATE Version SET last_change=min(last_change, ?) WHERE name=?",
                                  {newest, name});
      if (!done) return false;
    }
    return player.ExecuteNonQuery(
        fmt::format("DELETE FROM Version WHERE name NOT IN ({})", placeholders), kinds);
  });
  if (!wound) Log::Error("The sync times could not be wound back to the package's");
  return wound;
}

// Null unless the game can keep its data in the working copy.
std::unique_ptr<Database> OpenForPlay(const DBInfo& file,
                                      std::span<const std::string_view> tables) {
  if (!file.Exists()) return nullptr;
  auto database = std::make_unique<Database>(file.persistentPath);
  // CanWrite must come before IsDamaged, which reports a file that could not be opened as
  // undamaged.
  if (!database->CanWrite() || !database->ExecuteScript(kCheapWrites) ||
      database->IsDamaged(tables)) {
    return nullptr;
  }
  return database;
}

// What the folder holds, or else what the game ships with.
std::unique_ptr<Database> CopyInMemory(const DBInfo& file, std::span<const std::string_view> tables,
                                       bool fromPackage) {
  if (!fromPackage) {
    // An unreadable file gives an empty copy, which lacks the tables and so falls through to the
    // package.
    std::unique_ptr<Database> copy = Database::CopyInMemory(file.persistentPath);
    if (!copy->IsDamaged(tables)) return copy;
  }
  return Database::CopyInMemory(file.platform.resources.Find(file.filename).value_or(""));
}

}  // namespace

DBInfo::DBInfo(std::string_view filename, const Platform& platform)
    : platform(platform), filename(filename), persistentPath(platform.dataFolder / filename) {
  Log::Debug("persistentPath:{}", persistentPath.string());
}

// A check that fails counts as a missing file instead of throwing.
bool DBInfo::Exists() const {
  std::error_code ignored;
  return fs::exists(persistentPath, ignored);
}

// True also when an existing file is left alone, in which case `prepare` does not run.
bool DBInfo::CopyToPersistent(bool replaceExisting, const std::function<bool(Database&)>& prepare) {
  if (!replaceExisting && Exists()) {
    Log::Debug("{}: db was found in {}", filename, persistentPath.string());
    return true;
  }
  Log::Debug("{} was not in persistentPath, copy now!", filename);
  const std::string streamingPath = platform.resources.Find(filename).value_or(filename).string();
  const std::string bytes = platform.resources.Read(filename).value_or("");
  Log::Debug("{} db loaded", filename);
  if (bytes.empty()) {
    Log::Error("{}: Could not load DataBase from {}", filename, streamingPath);
    return false;
  }
  Log::Debug("{}: bytes:{}", filename, bytes.size());

  const fs::path fresh = persistentPath.string() + ".new";
  const auto fail = [&](std::string_view why) {
    Log::Error("{}: Copy Fail with Exception {}", filename, why);
    std::error_code ignored;
    fs::remove(fresh, ignored);
    return false;
  };
  // A start cut short may have left a journal for an earlier .new file, which must not be applied
  // to these bytes.
  RemoveJournals(fresh);
  if (!Files::Replace(fresh, bytes)) return fail("the copy could not be written");
  if (prepare) {
    // The block closes the copy before its file is renamed.
    Database copy(fresh);
    if (!prepare(copy)) return fail("the old file's rows could not be carried over");
  }
  RemoveJournals(persistentPath);
  std::error_code error;
  fs::rename(fresh, persistentPath, error);
  if (error) return fail(error.message());
  Log::Debug("{}: copied from {} to {}", filename, streamingPath, persistentPath.string());
  return true;
}

OpenDatabases InstallDatabases(const Platform& platform, bool appWasUpdated, int designer,
                               const std::function<void()>& forgetProgress) {
  DBInfo content(DBInfo::kContentFile, platform);
  DBInfo player(DBInfo::kPlayerFile, platform);
  const bool migrated = InstallPlayerFile(player, content, forgetProgress);

  const bool damaged =
      content.Exists() && Database(content.persistentPath).IsDamaged(kContentTables);
  if (damaged) Log::Warning("{} is damaged and is copied afresh", content.persistentPath.string());
  bool replace = appWasUpdated || damaged || !migrated;
  Drafts drafts;
  // The drafts are read while the old file is in place, since it may be set aside just below.
  if (replace && content.Exists()) drafts = Drafts(Database(content.persistentPath), designer);
  if (!migrated) {
    Log::Error("The progress in {} could not be moved; the file is set aside", content.filename);
    // If the file cannot be set aside, `replace` turns false, so that the copy below does not
    // overwrite the progress in it.
    replace = Files::SetAside(content.persistentPath);
  }

  // Before the new copy takes the old one's place, so that a start cut short does both again.
  const auto prepare = [&](Database& fresh) {
    if (replace && player.Exists()) {
      Database times(player.persistentPath);
      // Sync times newer than the fresh content would make the syncs skip the changes in between,
      // so a failure here abandons the new copy.
      if (!WindBackSyncTimes(times, fresh)) return false;
    }
    return drafts.WriteTo(fresh);
  };
  OpenDatabases databases;
  databases.contentIsCurrent = content.CopyToPersistent(replace, prepare);
  databases.player = OpenForPlay(player, kPlayerTables);
  databases.content = OpenForPlay(content, kContentTables);
  if (!databases.player || !databases.content) {
    Log::Error("Progress cannot be saved in {}, so this run's will be lost",
               platform.dataFolder.string());
    databases.player = CopyInMemory(player, kPlayerTables, false);
    databases.content = CopyInMemory(content, kContentTables, replace);
    // The times may not have been wound back yet if the replacement failed. If they were, this
    // leaves them as they are.
    if (replace) WindBackSyncTimes(*databases.player, *databases.content);
    databases.contentIsCurrent = false;
    databases.saved = false;
  }
  // Done last, because the fallback above may exchange both connections. OpenDatabases declares
  // player before content, so the content connection, which uses the other, is closed first.
  databases.content->Attach(*databases.player, "PlayerDB");
  return databases;
}
