#include "data/Database.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <map>

#include "platform/Files.h"
#include "util/Log.h"

namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
constexpr int kLockPatience = 1000;  // milliseconds; only a second copy of the game can hold a lock

// Results that leave the file as it was before the statement.
bool MeansLostWrite(int code) {
  switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      return true;
    default:
      return false;
  }
}

void Bind(SQLite::Statement& statement, int index, std::string_view text) {
  statement.bind(index, std::string(text));
}
void Bind(SQLite::Statement& statement, int index, auto number) { statement.bind(index, number); }

}  // namespace

struct Database::Connection {
  // `location` is a file, or an address of SQLite's when `flags` allow one.
  Connection(const std::string& location, int flags) : database(Open(location, flags)) {
    if (opened) this->location = location;
  }

  SQLite::Database Open(const std::string& file, int flags) {
    try {
      return SQLite::Database(file, flags, kLockPatience);
    } catch (const SQLite::Exception& error) {
      Log::Error("Could not open {}: {}", file, error.what());
      opened = false;
      return SQLite::Database(":memory:", kOpenFlags);
    }
  }

  SQLite::Statement& Compiled(std::string_view sql) {
    const auto known = statements.find(sql);
    if (known != statements.end()) return known->second;
    const std::string text(sql);
    return statements.try_emplace(text, database, text).first->second;
  }

  // A failure such as a full disk ends the transaction; its remaining steps must not run alone.
  bool LostTransaction() const {
    return inTransaction && sqlite3_get_autocommit(database.getHandle());
  }

  void Report(const SQLite::Exception& error) {
    Log::Error("MySQL error: {}", error.what());
    lostWrite = lostWrite || MeansLostWrite(error.getExtendedErrorCode());
  }

  bool opened = true;
  SQLite::Database database;
  std::string location = ":memory:";
  bool inTransaction = false;
  bool lostWrite = false;
  std::map<std::string, SQLite::Statement, std::less<>> statements;
};

Database::Database(const std::filesystem::path& file)
    : connection_(std::make_unique<Connection>(file.string(), kOpenFlags)) {}

Database::Database(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

Database::Database(Database&&) noexcept = default;

Database::~Database() = default;

std::unique_ptr<Database> Database::CopyInMemory(const std::filesystem::path& file) {
  // Each copy is shared by the connections that open its name, so that another can attach it.
  static std::atomic<int> copies = 0;
  Database copy(std::make_unique<Connection>(
      fmt::format("file:/pobrix-copy-{}?vfs=memdb", ++copies), kOpenFlags | SQLITE_OPEN_URI));
  // A folder where nothing can be written takes no journal beside the file either, so the second
  // way reads the file alone. Unlike a page by page copy, this one leaves WAL mode behind, which
  // memory cannot keep.
  for (const bool immutable : {false, true}) {
    try {
      SQLite::Database from(Files::ReadOnlyDatabaseUri(file, immutable),
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
      SQLite::Statement vacuum(from, "VACUUM INTO ?");
      vacuum.bind(1, copy.connection_->location);
      vacuum.exec();
      break;
    } catch (const SQLite::Exception&) {
      continue;
    }
  }
  return std::make_unique<Database>(std::move(copy));
}

bool Database::CanWrite() {
  SQLite::Database& database = connection_->database;
  if (!connection_->opened || sqlite3_db_readonly(database.getHandle(), "main") != 0) return false;
  if (database.tryExec("BEGIN IMMEDIATE") != SQLITE_OK) return false;
  database.tryExec("ROLLBACK");
  return true;
}

bool Database::LostAWrite() const { return connection_->lostWrite; }

bool Database::Attach(const Database& other, std::string_view schema) {
  return ExecuteNonQuery(fmt::format("ATTACH DATABASE ? AS {}", schema),
                         {other.connection_->location});
}

bool Database::ExecuteNonQuery(std::string_view sql, Values values) {
  return ExecuteNonQuery(sql, std::span(values));
}

bool Database::ExecuteNonQuery(std::string_view sql, std::span<const Value> values) {
  return ForEachRow(sql, values, [](const Row&) {});
}

bool Database::ExecuteScript(const std::string& statements) {
  try {
    connection_->database.exec(statements);
    return true;
  } catch (const SQLite::Exception& error) {
    connection_->Report(error);
    return false;
  }
}

bool Database::Transaction(const std::function<bool()>& steps) {
  if (!ExecuteNonQuery("BEGIN")) return false;
  connection_->inTransaction = true;
  const bool kept = steps() && ExecuteNonQuery("COMMIT");
  connection_->inTransaction = false;
  if (!kept) connection_->database.tryExec("ROLLBACK");
  return kept;
}

bool Database::ForEachRow(std::string_view sql, std::span<const Value> values,
                          const std::function<void(const Row&)>& visit) {
  if (connection_->LostTransaction()) return false;
  try {
    SQLite::Statement& statement = connection_->Compiled(sql);
    statement.tryReset();
    int index = 0;
    for (const Value& value : values) {
      std::visit([&](auto held) { Bind(statement, ++index, held); }, value.held);
    }
    while (statement.executeStep()) visit(Row(statement));
    return true;
  } catch (const SQLite::Exception& error) {
    connection_->Report(error);
    connection_->statements.erase(std::string(sql));  // lets go of any lock it still holds
    return false;
  }
}

bool Database::HasTable(std::string_view name) {
  return Count("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?", {name}) > 0;
}

bool Database::IsDamaged(std::span<const std::string_view> tables) {
  SQLite::Database& database = connection_->database;
  if (!connection_->opened) return false;
  try {
    return database.execAndGet("PRAGMA quick_check(1)").getString() != "ok" ||
           !std::ranges::all_of(tables, [&](std::string_view table) {
             return database.tableExists(std::string(table));
           });
  } catch (const SQLite::Exception& error) {
    // A file that cannot be read, or only by another process at the moment, may well be sound.
    return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
  }
}

std::optional<int> Database::Row::Find(std::string_view column) const {
  for (int index = 0; index < statement_.getColumnCount(); ++index) {
    if (statement_.getColumnName(index) == column) return index;
  }
  return std::nullopt;
}

void Database::Row::Read(int index, int& value) const {
  value = statement_.getColumn(index).getInt();
}

void Database::Row::Read(int index, float& value) const {
  value = static_cast<float>(statement_.getColumn(index).getDouble());
}

void Database::Row::Read(int index, std::string& value) const {
  value = statement_.getColumn(index).getString();
}
