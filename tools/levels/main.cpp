// pobrix-levels: tries, pictures and records the levels in content/levels/.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "core/GameManager.h"
#include "elements/ball/BallScript.h"
#include "levels/ContactSheet.h"
#include "pack/Packer.h"
#include "services/Cohort.h"
#include "util/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 kThumbnailSize{270, 480};

std::vector<LevelSource> ReadLevels(const std::vector<fs::path>& paths) {
  std::vector<LevelSource> levels;
  for (const fs::path& path : paths) {
    if (!fs::is_directory(path)) {
      levels.push_back(LevelSource::Read(path));
      continue;
    }
    for (LevelSource& level : LevelSource::ReadAll(path)) {
      if (level.place) levels.push_back(std::move(level));
    }
  }
  std::ranges::stable_sort(levels, {}, [](const LevelSource& level) {
    const LevelSource::Place place = level.place.value_or(LevelSource::Place{});
    return std::pair(place.stage, place.order);
  });
  return levels;
}

// The game's art and sounds with databases of their own: the packaged ones wait for our hints.
Resources GatherResources(const fs::path& content, const fs::path& folder) {
  PackDatabases({.content = content, .output = folder});
  for (const fs::path& entry : fs::directory_iterator(Resources::PackagedFolder())) {
    if (!fs::exists(folder / entry.filename()))
      fs::create_symlink(entry, folder / entry.filename());
  }
  return Resources(folder);
}

fs::path HintFile(const LevelSource& level, const fs::path& hints) {
  return hints / fmt::format("{}.hint", level.id());
}

// Whether the level's hint was recorded after its level file, this program and every other input
// changed last. A level whose strokes do not solve it has none, and is tried each time.
bool HasFreshHint(const LevelSource& level, const fs::path& hints,
                  const std::vector<fs::path>& inputs) {
  std::error_code missing;
  const fs::file_time_type recorded = fs::last_write_time(HintFile(level, hints), missing);
  if (missing) return false;
  return std::ranges::all_of(
             inputs,
             [&](const fs::path& input) { return fs::last_write_time(input) < recorded; }) &&
         fs::last_write_time(level.file) < recorded;
}

// A level without a hint fails its test, so the build goes on.
void Record(ScriptedPlayer& player, const LevelSource& level, const fs::path& hints) {
  const fs::path file = HintFile(level, hints);
  fs::remove(file);
  const std::optional<std::string> hint = LevelTrial(player, level).RecordHint();
  if (!hint) return Log::Warning("{}: its strokes do not solve it", level.file.string());
  if (!Files::Replace(file, *hint)) throw std::runtime_error("cannot write " + file.string());
}

std::string WhereTheBallsAre() {
  std::string text;
  for (const Handle<BallScript>& ball : Game().ballList) {
    const Vec2 at = ball->object().xy();
    text += ball->IsHome() ? " home" : fmt::format(" ({:.1f}, {:.1f})", at.x, at.y);
  }
  return text;
}

bool Check(ScriptedPlayer& player, const LevelSource& level) {
  LevelTrial trial(player, level);
  std::string faults;
  std::string facts;
  if (const std::optional<double> seconds = trial.PlaySolution()) {
    const int shaky = trial.CountShakySolves();
    facts = fmt::format(" {:.1f} s, shaky {}/{};", *seconds, shaky, LevelTrial::kShakyTries);
    if (shaky < LevelTrial::kShakySolvesNeeded) faults += " needs too steady a finger;";
    if (!trial.RecordHint()) {
      faults += " unsolved while recording, balls at" + WhereTheBallsAre() + ";";
    } else if (!trial.FollowStoredHint()) {
      faults += " its hint does not solve it;";
    }
  } else {
    faults += " unsolved, balls at" + WhereTheBallsAre() + ";";
  }
  if (!trial.WaitsForThePlayer()) faults += " solves or loses itself;";
  if (!trial.NeedsThought()) faults += " straight strokes solve it;";
  fmt::print("{} {}:{}{}\n", faults.empty() ? "ok  " : "FAIL", level.file.stem().string(), facts,
             faults);
  return faults.empty();
}

struct Shard {
  int index = 0;
  int count = 1;
};

struct Request {
  fs::path content = "content";
  std::vector<fs::path> paths;
  fs::path hints;
  Shard shard;
  std::vector<fs::path> inputs;  // whatever else the hints depend on
  fs::path picture;
  int frames = 0;
  int columns = 7;
};

void Picture(ScriptedPlayer& player, const std::vector<LevelSource>& levels,
             const Request& request) {
  std::vector<Bitmap> pictures;
  for (const LevelSource& level : levels) {
    pictures.push_back(ContactSheet::Plan(player, level));
    if (request.frames == 0) continue;
    for (Bitmap& frame : ContactSheet::Film(player, level, request.frames)) {
      pictures.push_back(std::move(frame));
    }
  }
  if (!Files::Replace(request.picture,
                      ContactSheet::Arrange(pictures, request.columns).EncodePng())) {
    throw std::runtime_error("cannot write " + request.picture.string());
  }
}

// The levels whose hints this run records: its share of them, dealt out in turn so that each share
// gets some of every stage, and of those only the ones whose hints are out of date.
std::vector<LevelSource> LevelsToRecord(std::vector<LevelSource> levels, const Request& request) {
  std::vector<fs::path> inputs = request.inputs;
  inputs.push_back(fs::read_symlink("/proc/self/exe"));
  std::vector<LevelSource> stale;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (static_cast<int>(i % static_cast<std::size_t>(request.shard.count)) != request.shard.index)
      continue;
    if (!HasFreshHint(levels[i], request.hints, inputs)) stale.push_back(std::move(levels[i]));
  }
  return stale;
}

bool Run(const Request& request) {
  std::vector<LevelSource> levels = ReadLevels(request.paths);
  const bool recording = request.picture.empty() && !request.hints.empty();
  if (recording) {
    levels = LevelsToRecord(std::move(levels), request);
    if (levels.empty()) return true;
  }
  const Files::TemporaryFolder folder;
  PlayerDef def{.options = {.language = "en", .country = "US"},
                .canDraw = !request.picture.empty(),
                .resources = GatherResources(request.content, folder.path())};
  def.options.services.cohort = Cohort::kNone;  // or a skin offer would interrupt a long run
  if (def.canDraw) def.options.size = kThumbnailSize;
  ScriptedPlayer player(def);

  bool allWell = true;
  if (def.canDraw) {
    Picture(player, levels, request);
  } else if (!request.hints.empty()) {
    for (const LevelSource& level : levels) Record(player, level, request.hints);
  } else {
    for (const LevelSource& level : levels) {
      try {
        allWell &= Check(player, level);
      } catch (const ScriptError& error) {
        fmt::print("FAIL {}: {}\n", level.file.stem().string(), error.what());
        allWell = false;
      }
    }
  }
  return allWell;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CLI::App app("Tries, pictures and records Pobrix's levels.", "pobrix-levels");
  app.add_option("--content", request.content, "The folder of sources")->capture_default_str();
  app.require_subcommand(1);
  const auto command = [&](const char* name, const char* help) {
    CLI::App* added = app.add_subcommand(name, help);
    added->add_option("levels", request.paths, "Level files, or folders of them")->required();
    return added;
  };
  command("check", "Tell whether each level is fit to ship");
  CLI::App* record = command("record", "Record the hint of each level whose hint is out of date");
  record->add_option("--hints", request.hints, "The folder of hints")->required();
  record->add_option("--inputs", request.inputs, "Further files that the hints depend on");
  record
      ->add_option_function<std::string>(
          "--shard",
          [&](const std::string& text) {
            if (std::sscanf(text.c_str(), "%d/%d", &request.shard.index, &request.shard.count) !=
                    2 ||
                request.shard.count < 1 || request.shard.index < 0 ||
                request.shard.index >= request.shard.count) {
              throw CLI::ValidationError("--shard", "takes I/N, with I from 0 to N - 1");
            }
          },
          "Only every Nth level, from the Ith on")
      ->type_name("I/N");
  CLI::App* sheet = command("sheet", "Draw the levels side by side, with their solutions");
  sheet->add_option("--output,-o", request.picture, "A PNG file")->required();
  sheet->add_option("--frames", request.frames, "Also this many moments of each solution");
  sheet->add_option("--columns", request.columns)->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  try {
    return Run(request) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
