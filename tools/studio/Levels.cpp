#include "studio/Levels.h"

#include <nlohmann/json.hpp>

#include "records/JsonNode.h"
#include "studio/Refusal.h"
#include "studio/Store.h"

namespace Studio {
namespace {

// Well clear of the ids that a later version of the game may ship.
constexpr int kFirstLevelId = 10001;

// A real record has four levels; writing JSON recurses, so absurd ones would overflow the stack.
constexpr int kDeepestRecord = 32;

Json ParseRecord(const std::string& leveldata) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestRecord) throw Refusal(Error::BadRequest, "The level is nested too deeply.");
    return true;
  };
  Json record = Json::parse(leveldata, limitDepth, /*allow_exceptions=*/false);
  if (!record.is_object()) throw Refusal(Error::BadRequest, "The level is not a JSON object.");
  return record;
}

}  // namespace

std::optional<Level> FindLevel(Store& store, int id) {
  const auto row = store.Row("SELECT creator, state, shared FROM Level WHERE id = ?", {id});
  if (!row) return std::nullopt;
  return Level{.id = id,
               .creator = row->at("creator"),
               .state = row->at("state"),
               .shared = row->at("shared") == 1};
}

Level CreateLevel(Store& store, int creator, int stage_id) {
  const int id = store.Value("SELECT max(ifnull(max(id) + 1, 0), ?) FROM Level", {kFirstLevelId});
  store.Run(
      "INSERT INTO Level (id, stage_id, sort_order, creator, last_change, state, leveldata,"
      " difficulty) VALUES (?, ?, 0, ?, ?, ?, '{}', 0)",
      {id, stage_id, creator, store.NextChange(), LevelState::New});
  return {.id = id, .creator = creator};
}

void SetLevelData(Store& store, int id, const std::string& leveldata) {
  Json record = ParseRecord(leveldata);
  const bool hasOwnId = record["level_id"] == id;
  record["level_id"] = id;
  const int difficulty = JsonNode::Parse(leveldata).value_or(JsonNode())["difficulty"].AsInt();
  store.Run("UPDATE Level SET leveldata = ?, difficulty = ?, last_change = ? WHERE id = ?",
            {hasOwnId ? leveldata : record.dump(), difficulty, store.NextChange(), id});
}

void SetLevelState(Store& store, int id, LevelState state) {
  const bool shared = !Level{.state = state}.isDraft();
  store.Run(
      "UPDATE Level SET state = ?, stage_id = ?, shared = max(shared, ?), last_change = ?"
      " WHERE id = ?",
      {state, shared ? kReviewStage : kDraftStage, int{shared}, store.NextChange(), id});
}

void MakeLive(Store& store, int id, int stage_id) {
  // A level that returns to its stage gets its old place back; any other goes last.
  store.Run(
      "UPDATE Level SET sort_order = CASE WHEN live_stage = ?1 THEN sort_order ELSE"
      " (SELECT ifnull(max(sort_order), 0) + 1 FROM Level WHERE live_stage = ?1) END,"
      " stage_id = ?1, live_stage = ?1, state = ?2, last_change = ?3 WHERE id = ?4",
      {stage_id, LevelState::Live, store.NextChange(), id});

  // Players have synced past the time of the hint while it was hidden from them.
  store.Run("UPDATE LevelSolution SET last_change = ? WHERE level_id = ?",
            {store.NextChange(), id});
}

void SetHint(Store& store, int level_id, const std::string& solution) {
  const Json stored =
      store.Value("SELECT solution FROM LevelSolution WHERE level_id = ?", {level_id});
  if (stored.is_null() ? solution.empty() : stored == solution) return;
  store.Run("REPLACE INTO LevelSolution VALUES (?, ?, ?)",
            {level_id, solution, store.NextChange()});
}

}  // namespace Studio
