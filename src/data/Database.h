#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLite {
class Statement;
}

// One SQLite connection. Values are always bound, and each statement is compiled once. A failure is
// logged and never thrown; a query that fails has no rows.
class Database {
 public:
  // What stands for a "?".
  struct Value {
    Value(int number) : held(number) {}
    Value(double number) : held(number) {}
    Value(std::string_view text) : held(text) {}
    Value(const std::string& text) : held(text) {}
    Value(const char* text) : held(text) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Value(Enum member) : held(static_cast<int>(member)) {}

    std::variant<int, double, std::string_view> held;
  };
  using Values = std::initializer_list<Value>;

  // The result row at hand. NULL reads as 0 or as empty text.
  class Row {
   public:
    explicit Row(SQLite::Statement& statement) : statement_(statement) {}

    std::optional<int> Find(std::string_view column) const;
    void Read(int index, int& value) const;
    void Read(int index, float& value) const;
    void Read(int index, std::string& value) const;

   private:
    SQLite::Statement& statement_;
  };

  // Makes the file if it is missing. If it cannot be opened, the database is an empty one in
  // memory.
  explicit Database(const std::filesystem::path& file);
  Database(Database&&) noexcept;
  ~Database();

  // A database in memory that starts as a copy of the file, which it never changes. Empty if the
  // file cannot be read.
  static std::unique_ptr<Database> CopyInMemory(const std::filesystem::path& file);

  // Whether the file could be opened for writing, and its lock taken.
  bool CanWrite();

  // Whether a change has failed for want of room, or of leave to write.
  bool LostAWrite() const;

  // Reaches `other`, which must outlive this, under the name `schema`.
  bool Attach(const Database& other, std::string_view schema);

  bool ExecuteNonQuery(std::string_view sql, Values values = {});
  bool ExecuteNonQuery(std::string_view sql, std::span<const Value> values);
  bool ExecuteScript(const std::string& statements);

  // Keeps what `steps` did if it returns true. False if nothing was kept.
  bool Transaction(const std::function<bool()>& steps);

  bool ForEachRow(std::string_view sql, std::span<const Value> values,
                  const std::function<void(const Row&)>& visit);

  // A Record is an int or a string, for the first column, or one of the records of Tables.h.
  template <class Record>
  std::vector<Record> All(std::string_view sql, Values values = {}) {
    std::vector<Record> records;
    ForEachRow(sql, values, [&](const Row& row) { ReadRow(row, records.emplace_back()); });
    return records;
  }
  template <class Record>
  std::optional<Record> First(std::string_view sql, Values values = {}) {
    std::vector<Record> records = All<Record>(sql, values);
    if (records.empty()) return std::nullopt;
    return std::move(records.front());
  }
  int Count(std::string_view sql, Values values = {}) {
    return First<int>(sql, values).value_or(0);
  }

  bool HasTable(std::string_view name);

  // True if the file is corrupt, no database, or lacks one of the tables. A file that is merely
  // locked is not damaged.
  bool IsDamaged(std::span<const std::string_view> tables);

 private:
  struct Connection;
  explicit Database(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

inline void ReadRow(const Database::Row& row, int& value) { row.Read(0, value); }
inline void ReadRow(const Database::Row& row, std::string& value) { row.Read(0, value); }
