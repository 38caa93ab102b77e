/*
 * Maps records to table rows in both directions from a single list of columns per record type.
 * Each EachColumn overload passes column names and fields to a visitor. Read's visitor fills the
 * fields from a query row, and Write's collects names and values for one INSERT OR REPLACE
 * statement. The public ReadRow and WriteRow overloads pick the record type, and for writing also
 * the table.
 */
#include "data/Tables.h"

#include <fmt/format.h>

using namespace Rows;

namespace {

// Read passes a mutable record and Write a const one. Removing the const before comparing lets one
// EachColumn overload per type serve both.
template <class Record, class Kind>
concept Is = std::same_as<std::remove_const_t<Record>, Kind>;

// This list decides what is loaded and what is saved. Because Write replaces the whole row, a
// table column missing from the list would fall back to its default at the next save, so a new
// column has to be added here too.
void EachColumn(Is<LevelStats> auto& stats, auto visit) {
  visit("level_id", stats.level_id);
  visit("unlocked", stats.unlocked);
  visit("solved", stats.solved);
  visit("solution_unlocked", stats.solution_unlocked);
  visit("p1", stats.p1);
  visit("p2", stats.p2);
  visit("p3", stats.p3);
  visit("time_spent", stats.time_spent);
  visit("restarts", stats.restarts);
  visit("solved_times", stats.solved_times);
  visit("stars", stats.stars);
  visit("uploaded", stats.uploaded);
}

void EachColumn(Is<Level> auto& level, auto visit) {
  visit("id", level.id);
  visit("stage_id", level.stage_id);
  visit("sort_order", level.sort_order);
  visit("creator", level.creator);
  visit("last_change", level.last_change);
  visit("state", level.state);
  visit("leveldata", level.leveldata);
  visit("uploaded", level.uploaded);
  visit("difficulty", level.difficulty);
  visit("live_date", level.live_date);
}

void EachColumn(Is<Stage> auto& stage, auto visit) {
  visit("id", stage.id);
  visit("title", stage.title);
  visit("last_change", stage.last_change);
  visit("state", stage.state);
  visit("theme_index", stage.theme_index);
  visit("stagedata", stage.stagedata);
  visit("required_score_to_unlock", stage.required_score_to_unlock);
  visit("picker_id", stage.picker_id);
  visit("sort_order", stage.sort_order);
}

void EachColumn(Is<LevelSolution> auto& hint, auto visit) {
  visit("level_id", hint.level_id);
  visit("solution", hint.solution);
  visit("last_change", hint.last_change);
  visit("uploaded", hint.uploaded);
}

void EachColumn(Is<Localization> auto& entry, auto visit) {
  visit("key", entry.key);
  // Each language has a column of its own. Codes and texts share the index, so entry.texts needs
  // an element for each code, in the order of Language::kCodes.
  for (std::size_t i = 0; i < Language::kCodes.size(); ++i) {
    visit(Language::ColumnOf(Language::kCodes[i]), entry.texts[i]);
  }
  visit("description", entry.description);
}

void EachColumn(Is<LevelFeedback> auto& feedback, auto visit) {
  visit("id", feedback.id);
  visit("user_id", feedback.user_id);
  visit("leveL_id", feedback.leveL_id);
  visit("comment", feedback.comment);
  visit("date", feedback.date);
  visit("from_username", feedback.from_username);
  visit("unread", feedback.unread);
}

void EachColumn(Is<CollectedCoin> auto& coin, auto visit) {
  visit("level_id", coin.level_id);
  visit("coin_id", coin.coin_id);
}

void Read(const Database::Row& row, auto& record) {
  EachColumn(record, [&]<class Field>(std::string_view column, Field& field) {
    // A query may select just some of the columns; those it leaves out are skipped here.
    const std::optional<int> index = row.Find(column);
    if (!index) return;
    // Enums are read as an int and then cast. The number is not compared with the known
    // enumerators.
    if constexpr (std::is_enum_v<Field>) {
      int number = 0;
      row.Read(*index, number);
      field = static_cast<Field>(number);
    } else {
      row.Read(*index, field);
    }
  });
}

bool Write(Database& database, std::string_view table, const auto& record) {
  // The names are kept as views until the statement text is built below, so a name passed to the
  // visitor has to outlive the visit, as string literals do.
  std::vector<std::string_view> columns;
  std::vector<Database::Value> values;
  // One visit fills both lists, so the nth name, the nth question mark and the nth value belong
  // together.
  EachColumn(record, [&](std::string_view column, const auto& field) {
    columns.push_back(column);
    values.emplace_back(field);
  });
  const std::string marks(columns.size(), '?');
  return database.ExecuteNonQuery(fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", table,
                                              fmt::join(columns, ","), fmt::join(marks, ",")),
                                  values);
}

}  // namespace

void ReadRow(const Database::Row& row, LevelStats& record) { Read(row, record); }
void ReadRow(const Database::Row& row, Level& record) { Read(row, record); }
void ReadRow(const Database::Row& row, Stage& record) { Read(row, record); }
void ReadRow(const Database::Row& row, LevelSolution& record) { Read(row, record); }
void ReadRow(const Database::Row& row, Localization& record) { Read(row, record); }
void ReadRow(const Database::Row& row, LevelFeedback& record) { Read(row, record); }
void ReadRow(const Database::Row& row, CollectedCoin& record) { Read(row, record); }

// SQL cannot bind a table name as a parameter, so it goes into the statement text. These overloads
// pass it as a fixed literal.
bool WriteRow(Database& db, const LevelStats& row) { return Write(db, "LevelStats", row); }
bool WriteRow(Database& db, const Level& row) { return Write(db, "Level", row); }
bool WriteRow(Database& db, const Stage& row) { return Write(db, "Stage", row); }
bool WriteRow(Database& db, const LevelSolution& row) { return Write(db, "LevelSolution", row); }
bool WriteRow(Database& db, const Localization& row) { return Write(db, "Localization", row); }
bool WriteRow(Database& db, const LevelFeedback& row) { return Write(db, "LevelFeedback", row); }
bool WriteRow(Database& db, const CollectedCoin& row) { return Write(db, "CollectedCoin", row); }
