// pobrix-levels: tries, pictures and records the levels in content/levels/.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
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

// A level without a hint fails its test, so the build goes on.
void Record(ScriptedPlayer& player, const LevelSource& level, const fs::path& hints) {
  const fs::path file = hints / fmt::format("{}.hint", level.id());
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

struct Request {
  fs::path content = "content";
  std::vector<fs::path> paths;
  fs::path hints;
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

bool Run(const Request& request) {
  const std::vector<LevelSource> levels = ReadLevels(request.paths);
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
  command("record", "Record each level's hint")->add_option("--hints", request.hints)->required();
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
