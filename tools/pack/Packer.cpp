/*
 * Builds two database files, one filled from the content sources and one that holds just what its
 * schema script creates. PackDatabases passes MakeDatabase a schema and a function that fills in
 * the rows; MakeDatabase runs both in one transaction on a draft in a temporary folder and then
 * puts the draft's bytes in the place of the target. A mistake in the sources or a failed write
 * throws, which ends the work before that target is replaced.
 */
#include "pack/Packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "data/AppVersion.h"
#include "data/DatabaseFiles.h"
#include "data/LocalDB.h"
#include "data/Tables.h"
#include "pack/LevelSource.h"
#include "pack/SourceFile.h"
#include "platform/Files.h"
#include "records/Parsing.h"
#include "records/Solution.h"
#include "records/StringCompressor.h"
#include "util/Dates.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// Older than anything a server has, and the same in every build.
const std::string kPackedTime(LocalDB::kNeverSynced);

// Stored as the stage of a level that has no place in the tracks.
constexpr int kNoStage = -1;

// Turns a failed write into an exception, so that no caller goes on with a database that lacks a
// row.
void Check(bool written) {
  if (!written) throw ContentError("the database could not be written");
}

std::string ReadText(const fs::path& file) {
  std::optional<std::string> text = Files::Read(file);
  if (!text) throw ContentError(file, "cannot be read");
  return std::move(*text);
}

// Dates and versions are parsed only to check them; the text goes in as it was written. Options
// that are left out get no key, so a stage with neither yields "{}".
std::string ReadStageOptions(SourceObject& object) {
  Json options = Json::object();
  if (std::string date; object.Optional("releaseDate", date)) {
    if (!Dates::Parse(date)) throw ContentError("not a date: " + date);
    options["release_date"] = date;
  }
  if (std::string version; object.Optional("requiredAppVersion", version)) {
    if (!AppVersion::Parse(version)) throw ContentError("not a version: " + version);
    options["required_app_version"] = version;
  }
  return options.dump();
}

// Leaves sort_order unset, because it depends on the stages listed before this one; ReadStages
// fills it in.
Rows::Stage ReadStage(const Json& json) {
  Rows::Stage stage{.last_change = kPackedTime, .state = Rows::LevelState::Live};
  SourceObject::Read(json, [&](SourceObject& object) {
    std::string track;
    object.Required("id", stage.id);
    object.Required("track", track);
    object.Required("title", stage.title);
    object.Required("theme", stage.theme_index);
    object.Required("requiredScore", stage.required_score_to_unlock);
    stage.stagedata = ReadStageOptions(object);
    if (track != "main" && track != "insane") throw ContentError("unknown track \"" + track + '"');
    stage.picker_id = track == "main" ? Rows::kMainTrack : Rows::kInsaneTrack;
  });
  return stage;
}

std::map<int, Rows::Stage> ReadStages(const fs::path& file) {
  std::map<int, Rows::Stage> stages;
  ReadSourceFile(file, [&](const Json& list) {
    std::map<int, float> lastOrderOnTrack;
    for (const Json& json : list) {
      Rows::Stage stage = ReadStage(json);
      // The place in the list decides the order, counted separately for each track from 1: main,
      // insane, main gives 1, 1, 2. Moving an entry in the file therefore moves the stage within
      // its track.
      stage.sort_order = ++lastOrderOnTrack[stage.picker_id];
      if (!stages.emplace(stage.id, stage).second) {
        throw ContentError(fmt::format("stage {} is listed twice", stage.id));
      }
    }
  });
  return stages;
}

void PackHint(Database& database, const fs::path& file, int level_id) {
  // Trimming comes first, as leading blanks would hide the '{' tested below and a final line break
  // would be stored with the hint.
  std::string hint(Parsing::Trimmed(ReadText(file)));
  if (!Solution::Decode(hint)) throw ContentError(file, "is no stored solution");
  // A hint in plain JSON is compressed before it is stored; any other has passed the decoding
  // above and is stored as it came.
  if (hint.starts_with('{')) hint = StringCompressor::CompressString(hint);
  Check(WriteRow(database, Rows::LevelSolution{level_id, hint, kPackedTime, 1}));
}

// A stage comes along with its levels, so one that has none yet is left out.
void PackLevels(Database& database, const PackDef& def) {
  const std::map<int, Rows::Stage> stages = ReadStages(def.content / "stages.json");
  for (const LevelSource& level : LevelSource::ReadAll(def.content / "levels")) {
    Rows::Level row{.id = level.id(),
                    .stage_id = kNoStage,
                    .last_change = kPackedTime,
                    .leveldata = level.record.ToJson(),
                    .uploaded = 1,
                    .difficulty = level.record.difficulty};
    // A level without a place is still packed, but keeps kNoStage and the row's default order,
    // state and live date.
    if (level.place) {
      const auto stage = stages.find(level.place->stage);
      if (stage == stages.end()) {
        throw ContentError(level.file, fmt::format("unknown stage {}", level.place->stage));
      }
      // This runs for each placed level, so a stage with three levels is written three times.
      // WriteRow must accept a row whose id is already there.
      Check(WriteRow(database, stage->second));
      row.stage_id = level.place->stage;
      row.sort_order = level.place->order;
      row.state = Rows::LevelState::Live;
      row.live_date = kPackedTime;
    }
    Check(WriteRow(database, row));
    const fs::path hint = def.hints / fmt::format("{}.hint", level.id());
    // Hints are optional twice over: there may be no folder, or no file for this level. Without
    // the first test, an empty folder path would make the name relative to the working directory.
    if (!def.hints.empty() && fs::exists(hint)) PackHint(database, hint, level.id());
  }
}

void PackSettings(Database& database, const fs::path& file) {
  ReadSourceFile(file, [&](const Json& settings) {
    for (const auto& [prop, val] : settings.get<std::map<std::string, Json>>()) {
      if (!val.is_string() && !val.is_number_integer()) {
        throw ContentError('"' + prop + "\" is neither text nor a whole number");
      }
      // Whole numbers are stored as text, so 30 becomes "30". Strings skip dump(), which would
      // wrap them in quotation marks.
      Check(
          database.ExecuteNonQuery("INSERT INTO app_config (prop, val) VALUES (?, ?)",
                                   {prop, val.is_string() ? val.get<std::string>() : val.dump()}));
    }
  });
}

// Turns one file per language into one row per key, with each text in its language's slot. Rows
// are written after the last file is read, since a row gathers texts from several files. A key
// missing from a language leaves that slot at its default.
void PackTexts(Database& database, const fs::path& folder) {
  std::map<std::string, Rows::Localization> rows;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".json") continue;
    const std::optional<std::size_t> language = Language::IndexOf(file.stem().string());
    if (!language) throw ContentError(file, "is not named after one of the game's languages");
    ReadSourceFile(file, [&](const Json& texts) {
      for (const auto& [key, text] : texts.get<std::map<std::string, std::string>>()) {
        rows[key].key = key;
        rows[key].texts[*language] = text;
      }
    });
  }
  for (const auto& [key, row] : rows) Check(WriteRow(database, row));
}

void MakeDatabase(const fs::path& file, const fs::path& schema,
                  const std::function<void(Database&)>& fill) {
  const Files::TemporaryFolder workshop;
  const fs::path draft = workshop.path() / file.filename();
  {
    // The inner block ends the database's lifetime before the draft is read back below, so the
    // copy is not taken from one still in use.
    Database database(draft);
    Check(database.Transaction([&] {
      if (!database.ExecuteScript(ReadText(schema))) throw ContentError(schema, "is no valid SQL");
      // The schema has to run first, as it makes the tables that fill writes to.
      fill(database);
      return true;
    }));
  }
  if (!Files::Replace(file, ReadText(draft))) throw ContentError(file, "cannot be written");
  // Adds read access for group and others and leaves the remaining permission bits alone.
  fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

}  // namespace

void PackDatabases(const PackDef& def) {
  fs::create_directories(def.output);
  MakeDatabase(def.output / DBInfo::kContentFile, def.content / "schema/content.sql",
               [&](Database& database) {
                 PackLevels(database, def);
                 PackSettings(database, def.content / "app_config.json");
                 PackTexts(database, def.content / "text");
               });
  MakeDatabase(def.output / DBInfo::kPlayerFile, def.content / "schema/player.sql",
               [](Database&) {});
}
