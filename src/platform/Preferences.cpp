#include "platform/Preferences.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <variant>

#include "platform/Files.h"
#include "util/Log.h"

namespace {

constexpr int kBusyTimeoutMs = 250;  // a second copy of the game may be writing

// In WAL mode, NORMAL commits without waiting for the disk and still survives a kill. The value
// column has no type, so each value keeps its own.
constexpr const char* kSetUp = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

// As opposed to a file that is sound but locked, read-only or on a full disk.
bool MeansDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

}  // namespace

// Reads come from memory and writes go through to the file. Without a file, values last the run.
struct Preferences::Store {
  using Value = std::variant<int, float, std::string>;

  explicit Store(const std::filesystem::path& file) {
    auto error = Load(file);
    if (error && MeansDamage(*error) && Files::SetAside(file)) {
      Log::Warning("{} was damaged and has been set aside: {}", file.string(), error->what());
      error = Load(file);
    }
    if (error) {
      Log::Error("Preferences will not be saved to {}: {}", file.string(), error->what());
      LoadReadOnly(file);
    }
  }

  template <class T>
  const T* Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  }

  template <class T>
  void Set(std::string_view key, const T& value) {
    if (const T* stored = Find<T>(key); stored && *stored == value && !writeFailed) return;
    values.insert_or_assign(std::string(key), value);
    Write("REPLACE INTO preferences VALUES (?, ?)", std::string(key), value);
  }

  template <class... Parameters>
  void Write(const char* sql, const Parameters&... parameters) {
    if (!database) return;
    try {
      SQLite::Statement statement(*database, sql);
      [[maybe_unused]] int index = 0;
      (statement.bind(++index, parameters), ...);
      statement.exec();
    } catch (const SQLite::Exception& error) {
      if (!writeFailed) Log::Error("Cannot save the preferences: {}", error.what());
      writeFailed = true;
    }
  }

  std::optional<SQLite::Exception> Load(const std::filesystem::path& file) {
    // SQLite would make it readable by all, and its journals take its permissions.
    Files::MakePrivate(file);
    try {
      database.emplace(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
      database->exec(kSetUp);
      ReadValues(*database);
      return std::nullopt;
    } catch (const SQLite::Exception& error) {
      values.clear();
      database.reset();
      return error;
    }
  }

  // The values of a file that cannot be written, for this run. A folder where nothing can be
  // written holds no journal beside the file either, so the second way reads the file alone.
  void LoadReadOnly(const std::filesystem::path& file) {
    for (const bool immutable : {false, true}) {
      try {
        SQLite::Database stored(Files::ReadOnlyDatabaseUri(file, immutable),
                                SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        return ReadValues(stored);
      } catch (const SQLite::Exception&) {
        values.clear();
      }
    }
  }

  void ReadValues(SQLite::Database& stored) {
    SQLite::Statement rows(stored, "SELECT key, value FROM preferences");
    while (rows.executeStep()) {
      const std::string key = rows.getColumn(0).getString();
      const SQLite::Column value = rows.getColumn(1);
      if (value.isInteger()) values[key] = value.getInt();
      if (value.isFloat()) values[key] = static_cast<float>(value.getDouble());
      if (value.isText()) values[key] = value.getString();
    }
  }

  std::map<std::string, Value, std::less<>> values;
  std::optional<SQLite::Database> database;
  bool writeFailed = false;  // the file may then differ from `values`
};

Preferences::Preferences(const std::filesystem::path& file)
    : store_(std::make_unique<Store>(file)) {}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = store_->Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = store_->Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = store_->Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return store_->values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { store_->Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { store_->Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  store_->Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const std::string name(key);
  store_->values.erase(name);
  store_->Write("DELETE FROM preferences WHERE key = ?", name);
}

void Preferences::DeleteAll() {
  store_->values.clear();
  store_->Write("DELETE FROM preferences");
}
