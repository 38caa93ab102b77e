/*
 * Keeps the studio's data in one SQLite file and hands rows out as JSON. The constructor opens the
 * file and, inside a transaction, fills a new one from the shipped content. After that, callers
 * put their work into Transact and call the query methods from within it; these share the one
 * connection and take no lock themselves. Values go in through Prepare and Bind and come back
 * through Read. The single row in Changes is the shared counter from which NextChange draws its
 * times.
 */
#include "studio/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace Studio {
namespace {

constexpr const char* kFileName = "Studio.db";
// How long a statement waits while another process holds the write lock, before it throws.
constexpr int kBusyTimeoutMs = 10'000;

constexpr const char* kSchema = R"(
  -- The one row holds the time of the latest change, and of the latest to app_config.
  CREATE TABLE Changes (latest TEXT NOT NULL, app_config TEXT NOT NULL);

  CREATE TABLE Account (
    id INTEGER PRIMARY KEY,
    username TEXT NOT NULL DEFAULT '',
    admin_level INTEGER NOT NULL DEFAULT 0,
    email TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    googleplay_id TEXT UNIQUE,
    last_active TEXT NOT NULL);  -- when the progress last changed

  CREATE TABLE LevelStats (
    user_id INTEGER, level_id INTEGER, unlocked INTEGER, solved INTEGER, solution_unlocked INTEGER,
    time_spent INTEGER, restarts INTEGER, solved_times INTEGER, stars INTEGER, last_change TEXT,
    PRIMARY KEY (user_id, level_id));

  CREATE TABLE Report (date TEXT, user_id INTEGER, path TEXT, fields TEXT);

  CREATE TABLE app_config (prop TEXT PRIMARY KEY, val TEXT);

  CREATE TABLE Stage (
    id INTEGER PRIMARY KEY, title TEXT, last_change TEXT, state INTEGER, theme_index INTEGER,
    stagedata TEXT, required_score_to_unlock INTEGER, picker_id INTEGER, sort_order REAL);

  CREATE TABLE Level (
    id INTEGER PRIMARY KEY, stage_id INTEGER, sort_order REAL, creator INTEGER, last_change TEXT,
    state INTEGER, leveldata TEXT, difficulty INTEGER,
    cloned_from INTEGER NOT NULL DEFAULT 0,
    shared INTEGER NOT NULL DEFAULT 0,  -- 1 from its first submission on
    live_stage INTEGER);                -- where it was last live; NULL if players never had it

  CREATE TABLE LevelSolution (level_id INTEGER PRIMARY KEY, solution TEXT, last_change TEXT);
  CREATE TABLE Screenshot (level_id INTEGER PRIMARY KEY, jpeg BLOB);

  CREATE TABLE Rating (
    level_id INTEGER, user_id INTEGER, rating INTEGER, PRIMARY KEY (level_id, user_id));

  CREATE TABLE Comment (
    id INTEGER PRIMARY KEY, level_id INTEGER, user_id INTEGER, username TEXT, comment TEXT,
    date TEXT);
)";

// How a shipped table is read, and how each row is written: its columns, then its time.
struct Import {
  const char* select;
  const char* insert;
};
// Each insert takes the selected columns in order and then one more parameter, the row's time.
// Stage selects 8 columns, so its time is the 9th; Level selects 7, so its time is ?8. Level uses
// ?2 twice, because a shipped level was last live in the stage it is in. Change a select and its
// insert together.
constexpr Import kImports[] = {
    {"SELECT id, title, state, theme_index, stagedata, required_score_to_unlock, picker_id,"
     " sort_order FROM Stage",
     "INSERT INTO Stage (id, title, state, theme_index, stagedata, required_score_to_unlock,"
     " picker_id, sort_order, last_change) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"},
    {"SELECT id, ifnull(stage_id, 0), ifnull(sort_order, 0), ifnull(creator, 0), state, leveldata,"
     " ifnull(difficulty, 0) FROM Level",
     "INSERT INTO Level (id, stage_id, sort_order, creator, state, leveldata, difficulty,"
     " last_change, shared, live_stage) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 1, ?2)"},
    {"SELECT level_id, ifnull(solution, '') FROM LevelSolution",
     "INSERT INTO LevelSolution VALUES (?, ?, ?)"},
};

// The JSON type picks the SQLite type. SQLiteCpp copies text and blobs when it binds them, so the
// value may be a temporary, as it is in Create. An array or object ends in the last branch, where
// get() throws.
void Bind(SQLite::Statement& statement, int index, const Json& value) {
  if (value.is_null()) {
    statement.bind(index);
  } else if (value.is_string()) {
    statement.bind(index, value.get_ref<const std::string&>());
  } else if (value.is_binary()) {
    statement.bind(index, value.get_binary().data(), static_cast<int>(value.get_binary().size()));
  } else if (value.is_number_float()) {
    statement.bind(index, value.get<double>());
  } else {
    statement.bind(index, value.get<std::int64_t>());
  }
}

// SQLite numbers parameters from 1, hence the increment before use. A parameter that is used
// twice, such as ?1 in "VALUES (?1, ?1)", takes one value only.
SQLite::Statement Prepare(SQLite::Database& database, const char* sql, Store::Values values) {
  SQLite::Statement statement(database, sql);
  int index = 0;
  for (const Json& value : values) Bind(statement, ++index, value);
  return statement;
}

// Text and blobs both end up as a string. A blob keeps its bytes, zeros included, so a picture
// that was bound as binary comes back as a string of raw bytes.
Json Read(const SQLite::Column& column) {
  if (column.isNull()) return nullptr;
  if (column.isInteger()) return column.getInt64();
  if (column.isFloat()) return column.getDouble();
  return column.getString();
}

// Throws if the text is not a time, since value() is called on an empty optional.
WallTime ParseUtc(std::string_view time) { return Dates::Parse(time, Dates::Zone::Utc).value(); }
std::string FormatUtc(WallTime time) { return Dates::Format(time, Dates::Zone::Utc); }

// create_directories is true only if it made the folder, so one that was already there keeps its
// permissions.
std::unique_ptr<SQLite::Database> Open(const fs::path& folder) {
  // It will hold password hashes.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  auto database = std::make_unique<SQLite::Database>(
      (folder / kFileName).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  // With a write-ahead log, readers in one process go on while another writes. NORMAL syncs less
  // often: a power cut may cost the last commits but does not corrupt the file.
  database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  return database;
}

}  // namespace

fs::path ShippedContent() { return Resources::PackagedFolder() / "LocalDB006.db"; }

Store::Store(const fs::path& folder, const fs::path& shipped, const Clock& clock)
    : clock_(clock), database_(Open(folder)) {
  // The check and the filling share one transaction. If two processes start on an empty folder,
  // the second waits for the lock and then finds the table. A failed import is rolled back, tables
  // and all, so the next start tries again.
  Transact([&] {
    if (!database_->tableExists("Changes")) Create(shipped);
  });
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the whole
// type to delete it.
Store::~Store() = default;

// The mutex keeps this process's threads apart, the IMMEDIATE transaction other processes. It
// takes the write lock at the start, so what `work` reads cannot change before it writes. If
// `work` throws, the transaction's destructor rolls back. The mutex is not recursive: `work` must
// not call Transact.
void Store::Transact(const std::function<void()>& work) {
  const std::scoped_lock lock(mutex_);
  SQLite::Transaction transaction(*database_, SQLite::TransactionBehavior::IMMEDIATE);
  work();
  transaction.commit();
}

void Store::Run(const char* sql, Values values) { Prepare(*database_, sql, values).exec(); }

Json Store::Rows(const char* sql, Values values) {
  SQLite::Statement statement = Prepare(*database_, sql, values);
  Json rows = Json::array();
  while (statement.executeStep()) {
    Json& row = rows.emplace_back();
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      // Columns with the same name overwrite each other, so a join needs aliases.
      row[statement.getColumnName(i)] = Read(statement.getColumn(i));
    }
  }
  return rows;
}

std::optional<Json> Store::Row(const char* sql, Values values) {
  Json rows = Rows(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::make_optional<Json>(std::move(rows.front()));
}

// Null stands both for no row and for a NULL in the column. Use Row where the difference matters.
Json Store::Value(const char* sql, Values values) {
  SQLite::Statement statement = Prepare(*database_, sql, values);
  return statement.executeStep() ? Read(statement.getColumn(0)) : Json();
}

// Reads and then writes, so it relies on the caller's transaction to keep times unique. If the
// latest is 12:00:05 and the clock says the same, two calls give 12:00:06 and 12:00:07.
std::string Store::NextChange() {
  const std::string time = After(LatestChange());
  Run("UPDATE Changes SET latest = ?", {time});
  return time;
}

std::string Store::LatestChange() { return Value("SELECT latest FROM Changes"); }

std::string Store::Now() const { return FormatUtc(clock_.Now()); }

std::string Store::After(std::string_view time) const {
  return FormatUtc(std::max(clock_.Now(), ParseUtc(time) + 1s));
}

// The shipped rows are dated from the beginning on, so they never push the changes past the clock.
void Store::Create(const fs::path& shipped) {
  if (!fs::is_regular_file(shipped)) {
    throw std::runtime_error("The game's content is missing: " + shipped.string());
  }
  SQLite::Database content(shipped.string());
  database_->exec(kSchema);

  // Time runs on through all three tables, one second per row, so no two rows share one. The first
  // gets 00:00:01, because syncs ask for changes later than kBeginning, not equal to it. 10,000
  // rows take up less than three hours of that first day.
  WallTime time = ParseUtc(kBeginning);
  for (const Import& import : kImports) {
    SQLite::Statement from(content, import.select);
    SQLite::Statement to(*database_, import.insert);
    while (from.executeStep()) {
      const int columns = from.getColumnCount();
      for (int i = 0; i < columns; ++i) Bind(to, i + 1, Read(from.getColumn(i)));
      to.bind(columns + 1, FormatUtc(time += 1s));
      to.exec();
      // Makes the statement ready to run again. The old bindings stay, but the next row overwrites
      // every one of them.
      to.reset();
    }
  }

  SQLite::Statement settings(content, "SELECT prop, ifnull(val, '') FROM app_config");
  while (settings.executeStep()) {
    Run("INSERT INTO app_config VALUES (?, ?)",
        {Read(settings.getColumn(0)), Read(settings.getColumn(1))});
  }
  // Both columns start one second after the last imported row, so the first NextChange is later
  // than everything shipped.
  Run("INSERT INTO Changes VALUES (?1, ?1)", {FormatUtc(time + 1s)});
}

}  // namespace Studio
