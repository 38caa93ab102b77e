/*
 * Turns the JSON sources of levels into LevelSource values. ReadAll hands each .json file below a
 * folder to Read, which lets ReadLevel fill the record, the place and the solution's strokes with
 * the help of a small reader for each kind of entry. These readers take values by key from a
 * SourceObject and throw ContentError on input they reject. ReadAll then sorts the levels and
 * checks them against each other.
 */
#include "pack/LevelSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "pack/SourceFile.h"
#include "records/GameGlobals.h"

namespace {

using Json = nlohmann::json;

constexpr char kSand = '#';
constexpr char kAir = '.';

Vec2 ReadPoint(const Json& json) {
  if (!json.is_array() || json.size() != 2) {
    throw ContentError("expected a point [x, y], not " + json.dump());
  }
  return {json[0].get<float>(), json[1].get<float>()};
}

Vec2 ReadPoint(SourceObject& object, const std::string& key) {
  Json point;
  object.Required(key, point);
  return ReadPoint(point);
}

// A key that is left out gives an empty list, so callers simply loop over nothing.
std::vector<Json> ReadList(SourceObject& object, const std::string& key) {
  std::vector<Json> list;
  object.Optional(key, list);
  return list;
}

enum class Need { Required, Optional };

// The enum's present value supplies the fallback name: an absent optional key leaves that name in
// place, and looking it up gives the same member back. A required key is read twice, with the same
// result.
template <class Enum>
void ReadName(SourceObject& object, const std::string& key, Enum& value, Need need) {
  std::string name = NameOf(value);
  if (need == Need::Required) object.Required(key, name);
  object.Optional(key, name);
  const std::optional<Enum> member = MemberNamed<Enum>(name);
  if (!member) throw ContentError(fmt::format("unknown {} \"{}\"", key, name));
  value = *member;
}

BallItem ReadBall(const Json& json) {
  BallItem ball;
  SourceObject::Read(json, [&](SourceObject& object) {
    ReadName(object, "color", ball.ballColor, Need::Required);
    ball.startPos = ReadPoint(object, "start");
    ball.basketPos = ReadPoint(object, "cup");
    object.Optional("noHole", ball.noHole);
  });
  return ball;
}

Obstacle ReadObstacle(const Json& json) {
  Obstacle obstacle;
  SourceObject::Read(json, [&](SourceObject& object) {
    ReadName(object, "type", obstacle.type, Need::Required);
    obstacle.pos = ReadPoint(object, "pos");
    ReadName(object, "power", obstacle.power, Need::Optional);
    ReadName(object, "coinType", obstacle.coinType, Need::Optional);
    object.Optional("length", obstacle.length);
    object.Optional("height", obstacle._height);
    object.Optional("radius", obstacle.radius);
    object.Optional("ballRadius", obstacle._ballRadius);
    object.Optional("rotation", obstacle.rotation);
    object.Optional("mass", obstacle.mass);
    object.Optional("time", obstacle.time);
    object.Optional("offset", obstacle.offset);
    object.Optional("special", obstacle.special);
    object.Optional("version", obstacle.version);
  });
  return obstacle;
}

LevelSource::Stroke ReadStroke(const Json& json) {
  LevelSource::Stroke stroke;
  SourceObject::Read(json, [&](SourceObject& object) {
    const bool waits = object.Optional("wait", stroke.wait);
    for (const Json& point : ReadList(object, "dig")) stroke.dig.push_back(ReadPoint(point));
    // The two sides are equal when the step has both a wait and a dig, or neither. A lone wait
    // compares true with false and passes; an empty dig list counts as no dig.
    if (waits == !stroke.dig.empty() || stroke.wait < 0.0f) {
      throw ContentError("a step of the solution is one wait or one dig, not " + json.dump());
    }
  });
  return stroke;
}

// Without a picture, the record keeps the soil it already has. With one, the rows beyond soilRows
// become extraRows: two more give 2, and fewer give a negative number, which is refused.
void ReadSand(SourceObject& object, LevelData& record) {
  std::vector<std::string> picture;
  if (!object.Optional("sand", picture)) return;
  record.extraRows = static_cast<int>(picture.size()) - GameGlobals::soilRows;
  if (record.extraRows < 0) {
    throw ContentError(fmt::format("the sand needs at least {} rows", GameGlobals::soilRows));
  }
  record.soilItems.clear();
  // The picture is written top row first, while soilItems starts with the bottom row, so the rows
  // are taken in reverse. Cells within a row keep their order.
  for (auto row = picture.rbegin(); row != picture.rend(); ++row) {
    if (std::ranges::count(*row, kSand) + std::ranges::count(*row, kAir) != std::ssize(*row) ||
        row->size() != GameGlobals::soilColumns) {
      throw ContentError(fmt::format("a row of sand is {} of '{}' and '{}', not \"{}\"",
                                     GameGlobals::soilColumns, kSand, kAir, *row));
    }
    for (const char cell : *row) record.soilItems.push_back(cell == kSand);
  }
}

void ReadLevel(SourceObject& object, LevelSource& level) {
  LevelData& record = level.record;
  object.Required("id", record.level_id);
  // Naming a stage makes the order compulsory; without a stage, place stays empty.
  if (LevelSource::Place place; object.Optional("stage", place.stage)) {
    object.Required("order", place.order);
    level.place = place;
  }
  std::string note;
  object.Optional("note", note);
  object.Optional("difficulty", record.difficulty);
  object.Optional("bannerAd", record.bannerAd);
  object.Optional("discreteBalls", record.discreteBalls);
  object.Optional("halfTimeStep", record.halfTimeStep);
  for (const Json& ball : ReadList(object, "balls")) record.ballItems.Add(ReadBall(ball));
  for (const Json& item : ReadList(object, "obstacles")) record.obstacles.Add(ReadObstacle(item));
  ReadSand(object, record);
  for (const Json& step : ReadList(object, "solution")) level.strokes.push_back(ReadStroke(step));

  // This comes last because it judges the filled record. Anything it lists rejects the level.
  if (const std::vector<std::string> absurd = record.Sanitize(); !absurd.empty()) {
    throw ContentError(fmt::format("out of range: {}", fmt::join(absurd, ", ")));
  }
}

}  // namespace

LevelSource LevelSource::Read(const std::filesystem::path& file) {
  LevelSource level{.file = file};
  ReadSourceFile(file, [&](const Json& json) {
    SourceObject::Read(json, [&](SourceObject& object) { ReadLevel(object, level); });
  });
  return level;
}

std::vector<LevelSource> LevelSource::ReadAll(const std::filesystem::path& folder) {
  std::vector<LevelSource> levels;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json") levels.push_back(Read(entry.path()));
  }
  // A directory is walked in no set order. Sorting makes the result repeatable, and when two ids
  // claim the same place, the higher one is reported.
  std::ranges::sort(levels, {}, &LevelSource::id);

  // Ids and places share one map, since their wording keeps them apart: "id 7" differs from "order
  // 7 of stage 1".
  std::map<std::string, std::filesystem::path> owners;
  for (const LevelSource& level : levels) {
    const auto claim = [&](const std::string& what) {
      const auto [owner, isFree] = owners.emplace(what, level.file);
      if (!isFree) throw ContentError(level.file, what + " is taken by " + owner->second.string());
    };
    // The hyphen belongs to the prefix, so for id 12 the name 12-hill.json passes and
    // 123-hill.json does not.
    if (!level.file.filename().string().starts_with(fmt::format("{}-", level.id()))) {
      throw ContentError(level.file, fmt::format("must be named {}-<slug>.json", level.id()));
    }
    claim(fmt::format("id {}", level.id()));
    if (level.place) {
      claim(fmt::format("order {} of stage {}", level.place->order, level.place->stage));
    }
  }
  return levels;
}
