// The stored text of a level: every field under its own name, enumerations as numbers.

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "records/JsonNode.h"
#include "records/LevelData.h"
#include "util/Log.h"

namespace {

// Keeps the keys in order, and writes 0.1f as 0.1.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// Accepts a record whether const or not, so that one EachField serves both Write, which only
// looks, and Read, which fills the fields in.
template <class Record, class Kind>
concept Is = std::same_as<std::remove_const_t<Record>, Kind>;

template <class Value>
constexpr bool kIsRecordList = false;
template <class Record>
constexpr bool kIsRecordList<SharedRecords<Record>> = true;

// In this and the other EachField overloads the strings are the stored keys, and their order is
// the order in the text. With a key renamed, levels already stored would read as having the
// default for that field.
void EachField(Is<Vec2> auto& point, auto visit) {
  visit("x", point.x);
  visit("y", point.y);
}

void EachField(Is<BallItem> auto& ball, auto visit) {
  visit("ballColor", ball.ballColor);
  visit("startPos", ball.startPos);
  visit("basketPos", ball.basketPos);
  visit("isFull", ball.isFull);
  visit("noHole", ball.noHole);
}

void EachField(Is<Obstacle> auto& obstacle, auto visit) {
  visit("type", obstacle.type);
  visit("pos", obstacle.pos);
  visit("power", obstacle.power);
  visit("length", obstacle.length);
  visit("mass", obstacle.mass);
  visit("time", obstacle.time);
  visit("rotation", obstacle.rotation);
  visit("radius", obstacle.radius);
  visit("offset", obstacle.offset);
  visit("_ballRadius", obstacle._ballRadius);
  visit("_height", obstacle._height);
  visit("coinType", obstacle.coinType);
  visit("special", obstacle.special);
  visit("version", obstacle.version);
}

void EachField(Is<LevelData> auto& level, auto visit) {
  visit("ballItems", level.ballItems);
  visit("obstacles", level.obstacles);
  visit("soilItems", level.soilItems);
  visit("extraRows", level.extraRows);
  visit("level_id", level.level_id);
  visit("difficulty", level.difficulty);
  visit("bannerAd", level.bannerAd);
  visit("discreteBalls", level.discreteBalls);
  visit("creator", level.creator);
  visit("halfTimeStep", level.halfTimeStep);
}

template <class Value>
Json Write(const Value& value) {
  // Whatever has an EachField becomes an object, and writes its fields by calling Write again.
  // Numbers, text, enumerations and the soil's cells fall through to the library's own conversion.
  if constexpr (requires { EachField(value, [](auto...) {}); }) {
    Json object = Json::object();
    EachField(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
    return object;
  } else if constexpr (kIsRecordList<Value>) {
    Json list = Json::array();
    for (const auto& record : value) list.push_back(Write(*record));
    return list;
  } else {
    return value;
  }
}

// The value already there is the fallback, so a field of the wrong type keeps its default.
void Read(const JsonNode& node, int& value) { value = node.AsInt(value); }
void Read(const JsonNode& node, bool& value) { value = node.AsBool(value); }
void Read(const JsonNode& node, std::string& value) { value = node.AsText(value); }

// An unreadable number is left for Sanitize to find and report.
void Read(const JsonNode& node, float& value) {
  // NaN fails the comparison in Mender::Limit, which then puts in the usual value and notes the
  // field's name. Falling back to the default here would hide the loss.
  value = node.AsFloat(std::numeric_limits<float>::quiet_NaN());
}

void Read(const JsonNode& node, std::vector<bool>& cells) {
  cells.clear();
  // A cell that cannot be read counts as sand. The number of cells is not checked here, as
  // Sanitize calls RepairSoil.
  for (const JsonNode& cell : node.items()) cells.push_back(cell.AsBool(true));
}

template <class Value>
void Read(const JsonNode& node, Value& value) {
  if constexpr (std::is_enum_v<Value>) {
    // An unreadable value becomes 0, the first member, while an unknown number is kept for
    // Sanitize to judge.
    value = static_cast<Value>(node.AsInt());
  } else if constexpr (kIsRecordList<Value>) {
    // An item that is not even an object still adds a default record, so that those after it keep
    // the index that hints use.
    for (const JsonNode& item : node.items()) Read(item, *value.Add({}));
  } else {
    EachField(value, [&](const char* key, auto& field) {
      // A missing key leaves the default in place. Without this check a missing float would turn
      // into NaN and be reported as mended.
      if (node.Has(key)) Read(node[key], field);
    });
  }
}

}  // namespace

std::optional<LevelData> LevelData::FromJson(std::string_view text) {
  const std::optional<JsonNode> root = JsonNode::Parse(text);
  if (!root || !root->IsObject()) return std::nullopt;
  LevelData level;
  Read(*root, level);
  if (const std::vector<std::string> mended = level.Sanitize(); !mended.empty()) {
    Log::Warning("Level {} cannot be built as it is stored; mended: {}", level.level_id,
                 fmt::to_string(fmt::join(mended, ", ")));
  }
  return level;
}

std::string LevelData::ToJson() const {
  // Gives compact text on one line. Bytes in `creator` that are not valid UTF-8 are replaced,
  // where the library would otherwise throw.
  return Write(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}
