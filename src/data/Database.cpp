#include "data/Database.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>

#include "util/Log.h"

namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
constexpr int kLockPatience = 1000;  // milliseconds; only a second copy of the game can hold a lock

void Report(const SQLite::Exception& error) { Log::Error("MySQL error: {}", error.what()); }

SQLite::Database Open(const std::filesystem::path& file) {
  try {
    return SQLite::Database(file.string(), kOpenFlags, kLockPatience);
  } catch (const SQLite::Exception& error) {
    Log::Error("Could not open {}: {}", file.string(), error.what());
    return SQLite::Database(":memory:", kOpenFlags);
  }
}

void Bind(SQLite::Statement& statement, int index, std::string_view text) {
  statement.bind(index, std::string(text));
}
void Bind(SQLite::Statement& statement, int index, auto number) { statement.bind(index, number); }

}  // namespace

struct Database::Connection {
  explicit Connection(const std::filesystem::path& file) : database(Open(file)) {}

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

  SQLite::Database database;
  bool inTransaction = false;
  std::map<std::string, SQLite::Statement, std::less<>> statements;
};

Database::Database(const std::filesystem::path& file)
    : connection_(std::make_unique<Connection>(file)) {}

Database::~Database() = default;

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
    Report(error);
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
    Report(error);
    connection_->statements.erase(std::string(sql));  // lets go of any lock it still holds
    return false;
  }
}

bool Database::HasTable(std::string_view name) {
  return Count("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?", {name}) > 0;
}

bool Database::IsDamaged(std::span<const std::string_view> tables) {
  SQLite::Database& database = connection_->database;
  try {
    return database.execAndGet("PRAGMA quick_check(1)").getString() != "ok" ||
           !std::ranges::all_of(tables, [&](std::string_view table) {
             return database.tableExists(std::string(table));
           });
  } catch (const SQLite::Exception& error) {
    return error.getErrorCode() != SQLITE_BUSY && error.getErrorCode() != SQLITE_LOCKED;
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
