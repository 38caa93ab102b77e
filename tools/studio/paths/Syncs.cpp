// Content on its way to the game. The syncs cover whatever was once live, or once submitted, in its
// present state: that is how a game learns that a level has gone.

#include <algorithm>
#include <ranges>

#include "records/Parsing.h"
#include "studio/paths/Paths.h"

// Answers the game's requests for content by comparing the change times in the store with the time
// the game sends. Most handlers select rows and pass them to Changes, which adds status, 1 if a
// list has rows and 0 if not, and last_sync, the time for the game to send next. Hints and
// LevelUnlessAt serve requests for named levels through the same envelope, while SyncAppConfig and
// SyncSolution build replies of their own shape.
#define LEVEL_COLUMNS "id, stage_id, sort_order, creator, last_change, state, leveldata, difficulty"

namespace Studio {
namespace {

// Puts the envelope on an object of row lists.
Json Changes(const Call& call, Json lists) {
  // Has to run while lists holds nothing but row lists. A number or a string never counts as
  // empty, so with the two fields below already added, status would always be 1.
  const bool any = std::ranges::any_of(lists, [](const Json& rows) { return !rows.empty(); });
  lists["status"] = int{any};
  lists["last_sync"] = call.store.LatestChange();
  return lists;
}

Json Hints(const Call& call, const std::vector<int>& level_ids) {
  Json solutions = Json::array();
  for (const int id : level_ids) {
    const std::optional<Level> level = FindLevel(call.store, id);
    // An unknown id and a level hidden from the caller are both passed over without an error, so
    // the reply can hold fewer solutions than ids asked for.
    if (!level || !level->IsVisibleTo(call.user)) continue;
    const auto hint =
        call.store.Row("SELECT * FROM LevelSolution WHERE level_id = ? AND solution != ''", {id});
    if (hint) solutions.push_back(*hint);
  }
  return Changes(call, {{"solutions", solutions}});
}

// "(1010,1011)"
std::vector<int> ParseIds(std::string_view list) {
  const Refusal malformed(Error::BadRequest, "The field \"level_ids\" is not a list of ids.");
  // No single character is both brackets, so a list that gets past here has at least two and
  // size() - 2 cannot wrap. "()" gives no pieces and so an empty result.
  if (!list.starts_with('(') || !list.ends_with(')')) throw malformed;
  std::vector<int> ids;
  for (const auto piece : std::views::split(list.substr(1, list.size() - 2), ',')) {
    const auto id = Parsing::ToNumber<int>(std::string_view(piece.begin(), piece.end()));
    if (!id) throw malformed;
    // Repeats are dropped and the first place kept: "(7,3,7)" gives 7, 3.
    if (std::ranges::find(ids, *id) == ids.end()) ids.push_back(*id);
  }
  return ids;
}

// Compares with != and not >, so a level is sent whenever the game's time differs, even if it is
// the later one.
Json LevelUnlessAt(const Call& call, std::string_view knownChange) {
  return Changes(call, {{"levels", call.store.Rows("SELECT " LEVEL_COLUMNS " FROM Level"
                                                   " WHERE id = ? AND last_change != ?",
                                                   {call.level.id, knownChange})}});
}

}  // namespace

// The game replaces its whole table, so any change sends every setting.
Json SyncAppConfig(const Call& call) {
  const std::string changed = call.store.Value("SELECT app_config FROM Changes");
  // Compared as text, which needs both times in one format that sorts by time. An equal time is no
  // news.
  const bool isNews = changed > call.form.Time("last_sync");
  Json settings = Json::array();
  if (isNews) {
    for (const Json& row : call.store.Rows("SELECT prop, val FROM app_config ORDER BY prop")) {
      settings.push_back(Json::array({row["prop"], row["val"]}));
    }
  }
  // last_sync is the settings' own change time here, not the store's latest.
  return {{"status", int{isNews}}, {"last_sync", changed}, {"app_config", settings}};
}

Json SyncStages(const Call& call) {
  return Changes(call, {{"stages", call.store.Rows("SELECT * FROM Stage WHERE last_change > ?",
                                                   {call.form.Time("last_sync")})}});
}

Json SyncLevels(const Call& call) {
  return Changes(call, {{"levels", call.store.Rows("SELECT " LEVEL_COLUMNS " FROM Level"
                                                   " WHERE live_stage NOTNULL AND last_change > ?",
                                                   {call.form.Time("last_sync")})}});
}

Json SyncSolutions(const Call& call) {
  const int limit = call.form.Int("limit", 1);
  // Oldest change first, so the limit cuts off the latest rows and the last row tells how far the
  // page reaches.
  const Json page = call.store.Rows(
      "SELECT h.* FROM LevelSolution h JOIN Level ON id = level_id"
      " WHERE live_stage NOTNULL AND h.last_change > ? ORDER BY h.last_change LIMIT ?",
      {call.form.Time("last_sync"), limit});
  // Changes sets the store's latest time, which stands for a short page. With a limit of 50, 50
  // rows replace it by the time of the last row, 49 do not.
  Json reply = Changes(call, {{"solutions", page}});
  // The next sync goes on where a full page ends.
  if (std::ssize(page) == limit) reply["last_sync"] = page.back()["last_change"];
  return reply;
}

Json SyncMyLevels(const Call& call) {
  const std::string since = call.form.Time("last_sync");
  const Json levels =
      call.store.Rows("SELECT " LEVEL_COLUMNS " FROM Level WHERE creator = ? AND last_change > ?",
                      {call.user.id, since});
  const Json solutions = call.store.Rows(
      "SELECT h.* FROM LevelSolution h JOIN Level ON id = level_id"
      " WHERE creator = ? AND h.last_change > ?",
      {call.user.id, since});
  return Changes(call, {{"levels", levels}, {"solutions", solutions}});
}

// With the comments on the caller's own levels, and on those they have commented on.
Json SyncShowroom(const Call& call) {
  const std::string since = call.form.Time("last_sync");
  const Json levels = call.store.Rows(
      "SELECT " LEVEL_COLUMNS " FROM Level WHERE shared AND last_change > ?", {since});
  // The numbered parameters let the caller's id be bound once and used twice.
  const Json comments = call.store.Rows(
      "SELECT * FROM Comment WHERE date > ?1 AND level_id IN (SELECT id FROM Level"
      " WHERE creator = ?2 UNION SELECT level_id FROM Comment WHERE user_id = ?2)",
      {since, call.user.id});
  return Changes(call, {{"levels", levels}, {"comments", comments}});
}

Json SyncSolution(const Call& call) {
  const auto newer =
      call.store.Row("SELECT * FROM LevelSolution WHERE level_id = ? AND last_change > ?",
                     {call.level.id, call.form.Time("last_change")});
  // The row itself is the reply, with status added beside its columns. With nothing newer, status
  // 0 is all that is sent.
  Json reply = newer.value_or(Json::object());
  reply["status"] = int{newer.has_value()};
  return reply;
}

Json GetLevel(const Call& call) { return LevelUnlessAt(call, kBeginning); }

Json GetSpecificLevel(const Call& call) {
  return LevelUnlessAt(call, call.form.Time("last_level_change"));
}

Json GetSolution(const Call& call) { return Hints(call, {call.form.Int("level_id")}); }

Json GetSolutions(const Call& call) { return Hints(call, ParseIds(call.form.Text("level_ids"))); }

}  // namespace Studio
