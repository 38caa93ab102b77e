/*
 * Takes rows of server replies into Level and Stage and turns rows into short texts for the log.
 * Merge hands each field's current value to the JSON reader as the fallback, so a reply that lacks
 * a column leaves that field alone. Localization finds a text by the position of its language
 * code.
 */
#include "data/Rows.h"

#include <fmt/core.h>

#include "records/JsonNode.h"

std::string LevelStats::ToString() const {
  return fmt::format("[Level: Id={}, unlocked={} solved={} ]", level_id, unlocked, solved);
}

namespace Rows {
namespace {

LevelState AsState(const JsonNode& node, LevelState fallback) {
  return static_cast<LevelState>(node.AsInt(static_cast<int>(fallback)));
}

}  // namespace

void Level::Merge(const JsonNode& row) {
  id = row["id"].AsInt(id);
  stage_id = row["stage_id"].AsInt(stage_id);
  sort_order = row["sort_order"].AsFloat(sort_order);
  creator = row["creator"].AsInt(creator);
  last_change = row["last_change"].AsText(last_change);
  state = AsState(row["state"], state);
  // Level data is replaced by text alone; a null or absent value keeps what is there.
  if (row["leveldata"].IsText()) leveldata = row["leveldata"].AsText();
  difficulty = row["difficulty"].AsInt(difficulty);
  uploaded = 1;
}

std::string Level::ToString() const {
  return fmt::format("[level id: Id={}, creator={}]", id, creator);
}

void Stage::Merge(const JsonNode& row) {
  id = row["id"].AsInt(id);
  title = row["title"].AsText(title);
  last_change = row["last_change"].AsText(last_change);
  state = AsState(row["state"], state);
  theme_index = row["theme_index"].AsInt(theme_index);
  // Null is how the server takes a stage's options away.
  if (row.Has("stagedata")) {
    // Text replaces the options, null empties them, and a value of another kind falls back to the
    // current text.
    stagedata = row["stagedata"].AsText(row["stagedata"].IsNull() ? "" : stagedata);
  }
  required_score_to_unlock = row["required_score_to_unlock"].AsInt(required_score_to_unlock);
  picker_id = row["picker_id"].AsInt(picker_id);
  sort_order = row["sort_order"].AsFloat(sort_order);
}

std::string Stage::ToString() const { return fmt::format("[stage id: Id={}", id); }

std::string_view Localization::In(std::string_view language) const {
  const std::optional<std::size_t> index = Language::IndexOf(language);
  // The view points into this row's texts, so it must not outlive the row. The codes and texts
  // share one order, which makes the index valid for both.
  return index ? texts[*index] : std::string_view();
}

std::string LevelFeedback::ToString() const {
  return fmt::format("[id: Id={}, comment={}, unread={}]", id, comment, unread);
}

std::string CollectedCoin::ToString() const {
  return fmt::format("[Coin: Id={}, coin_id={}]", level_id, coin_id);
}

}  // namespace Rows
