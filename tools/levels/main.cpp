// pobrix-levels: tries, pictures and records the levels in content/levels/.

#include <fmt/core.h>

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <numeric>
#include <sstream>

#include "core/GameManager.h"
#include "elements/ball/BallScript.h"
#include "levels/ContactSheet.h"
#include "pack/Packer.h"
#include "pack/SourceFile.h"
#include "services/Cohort.h"
#include "util/Log.h"

namespace {

namespace fs = std::filesystem;

// The screen size for the sheet command alone; the other commands keep the player's default.
constexpr glm::ivec2 kThumbnailSize{270, 480};

// Each stage's place in playing order: the main track's stages as stages.json lists them, then the
// insane track's.
std::map<int, int> PlacesOnTheTracks(const fs::path& content) {
  // Maps a stage's id to its place. The list is read twice, first for the main track and then for
  // the rest, and the growing size of the map numbers them: insane 9, main 4, main 2 become 4 at
  // 0, 2 at 1 and 9 at 2. An id that is listed twice keeps its first place.
  std::map<int, int> places;
  ReadSourceFile(content / "stages.json", [&](const nlohmann::json& list) {
    for (const bool main : {true, false}) {
      for (const nlohmann::json& stage : list) {
        if ((stage.value("track", "") == "main") == main) {
          places.emplace(stage.value("id", 0), static_cast<int>(places.size()));
        }
      }
    }
  });
  return places;
}

// In playing order, so that the figures of a whole track read along it.
std::vector<LevelSource> ReadLevels(const std::vector<fs::path>& paths, const fs::path& content) {
  const std::map<int, int> places = PlacesOnTheTracks(content);
  const auto placeOf = [&](int stage) {
    const auto place = places.find(stage);
    // A stage that stages.json does not list sorts by its id behind the listed ones: with 10
    // places known, stage 3 gets 13.
    return place != places.end() ? place->second : static_cast<int>(places.size()) + stage;
  };
  std::vector<LevelSource> levels;
  for (const fs::path& path : paths) {
    if (!fs::is_directory(path)) {
      // A level file named outright is taken even if it has no place on a track, while those found
      // in a folder need one.
      levels.push_back(LevelSource::Read(path));
      continue;
    }
    for (LevelSource& level : LevelSource::ReadAll(path)) {
      if (level.place) levels.push_back(std::move(level));
    }
  }
  // The sort is stable, so levels with equal places keep the order in which they were read.
  std::ranges::stable_sort(levels, {}, [&](const LevelSource& level) {
    const LevelSource::Place place = level.place.value_or(LevelSource::Place{});
    return std::pair(placeOf(place.stage), place.order);
  });
  return levels;
}

// The game's art and sounds with databases of their own: the packaged ones wait for our hints.
Resources GatherResources(const fs::path& content, const fs::path& folder) {
  // Packing comes first, because the loop below links only those packaged entries whose names are
  // not yet in the folder. That way the fresh databases stand in for the packaged ones.
  PackDatabases({.content = content, .output = folder});
  for (const fs::path& entry : fs::directory_iterator(Resources::PackagedFolder())) {
    if (!fs::exists(folder / entry.filename()))
      fs::create_symlink(entry, folder / entry.filename());
  }
  return Resources(folder);
}

// Record writes this path and HasFreshHint looks at its time, so both must get it from here.
fs::path HintFile(const LevelSource& level, const fs::path& hints) {
  return hints / fmt::format("{}.hint", level.id());
}

// Whether the level's hint was recorded after its level file, this program and every other input
// changed last. A level whose strokes do not solve it has none, and is tried each time.
bool HasFreshHint(const LevelSource& level, const fs::path& hints,
                  const std::vector<fs::path>& inputs) {
  std::error_code missing;
  // The error code turns a missing hint into a plain false. The times of the inputs are read
  // without one, so an input that does not exist throws instead.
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
  // The old hint goes before the attempt, so that a level which no longer solves is left with none
  // rather than with an outdated one.
  fs::remove(file);
  const std::optional<std::string> hint = LevelTrial(player, level).RecordHint();
  if (!hint) return Log::Warning("{}: its strokes do not solve it", level.file.string());
  if (!Files::Replace(file, *hint)) throw std::runtime_error("cannot write " + file.string());
}

// Reads the game as the last try left it, so it has to be called before another try starts the
// level afresh.
std::string WhereTheBallsAre() {
  std::string text;
  for (const Handle<BallScript>& ball : Game().ballList) {
    const Vec2 at = ball->object().xy();
    text += ball->IsHome() ? " home" : fmt::format(" ({:.1f}, {:.1f})", at.x, at.y);
  }
  return text;
}

// What one command found of one level.
struct Verdict {
  // Check and JudgeSafely set this; the other judges leave it true and report through their line,
  // and TryCarelessly through its solves too.
  bool ok = true;
  LevelTrial::CarelessSolves solves;
  std::string line;
};

// Runs each test and gathers the faults instead of stopping at the first, so one run shows all
// there is to mend. The level is ok only if no fault was added. The shaky tries and the hint are
// skipped if the plain solution already fails, since both rest on the same strokes.
Verdict Check(ScriptedPlayer& player, const LevelSource& level) {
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
  if (const std::optional<std::string> sweep = trial.SweepThatSolvesIt()) {
    faults += fmt::format(" a sweep solves it ({});", *sweep);
  }
  return {.ok = faults.empty(),
          .line = fmt::format("{} {}:{}{}", faults.empty() ? "ok  " : "FAIL",
                              level.file.stem().string(), facts, faults)};
}

Verdict TryCarelessly(ScriptedPlayer& player, const LevelSource& level, int attempts) {
  // Attempts that do not see the way are the ones that aim: of 50 attempts with 16 that see it, 34
  // aimed. The line gives each kind its own total.
  const LevelTrial::CarelessSolves solves = LevelTrial(player, level).CountCarelessSolves(attempts);
  return {.solves = solves,
          .line = fmt::format("{}: difficulty {}, {} of {} careless attempts solve it: {} of {} "
                              "aimed at the cups, {} of {} along its own ways",
                              level.file.stem().string(), level.record.difficulty,
                              solves.aimed + solves.seen, attempts, solves.aimed,
                              attempts - solves.seenAttempts, solves.seen, solves.seenAttempts)};
}

// The level's own strokes in every order, each at a hasty, a patient and a watchful pace, and with
// the waits of its solution in their places: which of them solve it. Past five strokes, only the
// first orders are tried.
Verdict TryEveryOrder(ScriptedPlayer& player, const LevelSource& level) {
  constexpr float kFirstWait = 0.5f;  // seconds, once the view is still
  constexpr float kPaces[] = {0.2f, 1.5f, 5.0f};
  // This is 5!, so up to five strokes are tried in full. Six have 720 orders, and since they come
  // in lexicographic order, the first 120 all begin with stroke 1.
  constexpr int kMostOrders = 120;
  std::vector<LevelSource::Stroke> digs;  // each with all the waiting before it
  float waited = 0;
  for (const LevelSource::Stroke& stroke : level.strokes) {
    // A stroke without points is only a pause, so its wait is carried to the next dig: a pause of
    // 1 s before a dig with a wait of 0.5 s gives that dig 1.5 s. Waiting after the last dig is
    // dropped.
    waited += stroke.wait;
    if (stroke.dig.empty()) continue;
    digs.push_back({.wait = waited, .dig = stroke.dig});
    waited = 0;
  }
  std::vector<std::size_t> order(digs.size());
  // Starting from the sorted order makes the first row of the table the solution's own order, and
  // lets next_permutation reach every other one before it wraps round.
  std::iota(order.begin(), order.end(), 0);
  LevelTrial trial(player, level);
  std::string table;
  int plays = 0;
  int solves = 0;
  int orders = 0;
  // Plays the current order once and adds one sign to the table, '+' for solved and '.' for not.
  // The wait is asked for by position in the order, not by stroke.
  const auto play = [&](const std::function<float(std::size_t)>& waitBefore, bool waitsForTheView) {
    std::vector<LevelSource::Stroke> strokes;
    for (std::size_t i = 0; i < order.size(); ++i) {
      strokes.push_back({.wait = waitBefore(i), .dig = digs[order[i]].dig});
    }
    const bool solved =
        trial.Play(strokes, {.digsOnlyWhatItSees = true, .waitsForTheView = waitsForTheView})
            .has_value();
    table += solved ? '+' : '.';
    solves += solved;
    ++plays;
  };
  // One entry reads like " 21 +../+": stroke 2 before stroke 1 solves the level at the hasty pace
  // and with the solution's waits, but not at the other two paces.
  do {
    table += ' ';
    for (const std::size_t index : order) table += fmt::format("{}", index + 1);
    table += ' ';
    for (const float pace : kPaces) {
      play([&](std::size_t i) { return i == 0 ? kFirstWait : pace; }, true);
    }
    table += '/';
    // The waits stay in their positions while the strokes change places. They count from the
    // level's start, as in PlaySolution, so this play does not wait for the view.
    play([&](std::size_t i) { return digs[i].wait; }, false);
  } while (++orders < kMostOrders && std::ranges::next_permutation(order).found);
  return {.line = fmt::format("{}: {} of {} plays solve it; each order at {}, {} and {} s between "
                              "strokes / with its solution's waits:{}",
                              level.file.stem().string(), solves, plays, kPaces[0], kPaces[1],
                              kPaces[2], table)};
}

// Per stage, in the order of the track: how often careless attempts succeed.
void PrintCarelessSummary(const std::vector<LevelSource>& levels,
                          const std::vector<Verdict>& verdicts, int attempts) {
  struct Stage {
    std::string name;
    std::vector<double> rates;
    int aimed[2] = {};  // solves, attempts
    int seen[2] = {};
    int difficulty[3] = {};
  };
  std::vector<Stage> stages;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string name = levels[i].file.parent_path().filename().string();
    // A new stage begins whenever the folder's name differs from that of the level before, so this
    // relies on ReadLevels having put the levels of a stage next to each other. verdicts must run
    // parallel to levels.
    if (stages.empty() || stages.back().name != name) stages.push_back({.name = name});
    Stage& stage = stages.back();
    const LevelTrial::CarelessSolves& solves = verdicts[i].solves;
    stage.rates.push_back(static_cast<double>(solves.aimed + solves.seen) / attempts);
    stage.aimed[0] += solves.aimed;
    stage.aimed[1] += attempts - solves.seenAttempts;
    stage.seen[0] += solves.seen;
    stage.seen[1] += solves.seenAttempts;
    // The clamp keeps the index within the array: a difficulty of 0 counts as easy and one of 5 as
    // hard.
    ++stage.difficulty[std::clamp(levels[i].record.difficulty, 1, 3) - 1];
  }
  const auto share = [](const int(&count)[2]) {
    // A stage may have had no attempts of one kind; it then shows 0% instead of dividing by zero.
    return count[1] > 0 ? 100.0 * count[0] / count[1] : 0.0;
  };
  fmt::print("\n{:<24} {:>6} {:>6} {:>6} {:>6} {:>6}   easy/medium/hard\n", "stage", "levels",
             "mean", "median", "aimed", "ways");
  for (Stage& stage : stages) {
    std::ranges::sort(stage.rates);
    double sum = 0;
    for (double rate : stage.rates) sum += rate;
    const std::size_t n = stage.rates.size();
    // For an odd count both indices meet in the middle, 1 and 1 for three levels; for four they
    // are 1 and 2, and their mean is taken. A stage is created together with its first rate, so n
    // is at least 1.
    const double median = (stage.rates[(n - 1) / 2] + stage.rates[n / 2]) / 2;
    fmt::print("{:<24} {:>6} {:>5.0f}% {:>5.0f}% {:>5.0f}% {:>5.0f}%   {}/{}/{}\n", stage.name, n,
               100 * sum / n, 100 * median, share(stage.aimed), share(stage.seen),
               stage.difficulty[0], stage.difficulty[1], stage.difficulty[2]);
  }
}

using Judge = std::function<Verdict(ScriptedPlayer&, const LevelSource&)>;

// A ScriptError, such as a stroke that leaves the screen, becomes a failed verdict for this level,
// and the levels after it are still judged. Any other exception goes on to the caller.
Verdict JudgeSafely(const Judge& judge, ScriptedPlayer& player, const LevelSource& level) {
  try {
    return judge(player, level);
  } catch (const ScriptError& error) {
    return {.ok = false,
            .line = fmt::format("FAIL {}: {}", level.file.stem().string(), error.what())};
  }
}

// Each level judged by one of `jobs` processes of its own, each with its own game; the verdicts
// come back in the levels' order, and with one job each is printed as soon as it is known.
std::vector<Verdict> JudgeAll(const std::vector<LevelSource>& levels, const PlayerDef& def,
                              const Judge& judge, int jobs, const fs::path& scratch) {
  std::vector<Verdict> verdicts(levels.size());
  if (jobs <= 1) {
    ScriptedPlayer player(def);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      verdicts[i] = JudgeSafely(judge, player, levels[i]);
      fmt::print("{}\n", verdicts[i].line);
      // Flushed each time, so that progress shows at once even when the output goes to a pipe or a
      // file.
      std::fflush(stdout);
    }
    return verdicts;
  }
  const auto report = [&](int job) { return scratch / fmt::format("verdicts-{}.txt", job); };
  std::vector<pid_t> children;
  // Fork copies unwritten output along with everything else, so the buffers are emptied first,
  // lest a child write the same text again.
  std::fflush(nullptr);
  for (int job = 0; job < jobs; ++job) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start another process");
    if (child > 0) {
      children.push_back(child);
      continue;
    }
    std::string text;
    {
      // The game is made after the fork, so no two processes share one, and the inner block ends
      // it before the process leaves.
      ScriptedPlayer player(def);
      // The levels are dealt out in turn: with 3 jobs and 8 levels, job 1 judges 1, 4 and 7. A job
      // beyond the number of levels writes an empty report.
      for (std::size_t i = job; i < levels.size(); i += jobs) {
        const Verdict verdict = JudgeSafely(judge, player, levels[i]);
        const LevelTrial::CarelessSolves& solves = verdict.solves;
        // One verdict to a line, which the parent reads back field by field, so the order here
        // must match the reading below. The flag is written as 0 or 1, the form that >> expects
        // for a bool, and the free text comes last because it contains spaces.
        text += fmt::format("{} {:d} {} {} {} {}\n", i, verdict.ok, solves.aimed, solves.seen,
                            solves.seenAttempts, verdict.line);
      }
    }
    // Leaves at once: the parent's folders and files are not this process's to tidy away.
    _exit(Files::Replace(report(job), text) ? 0 : 1);
  }
  bool allReported = true;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    // A failure is only noted here, so that every child has ended before the throw lets the caller
    // remove the scratch folder they write to.
    allReported &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  if (!allReported) throw std::runtime_error("a process judging the levels failed");
  for (int job = 0; job < jobs; ++job) {
    std::istringstream lines(Files::Read(report(job)).value_or(""));
    std::size_t index = 0;
    Verdict verdict;
    while (lines >> index >> verdict.ok >> verdict.solves.aimed >> verdict.solves.seen >>
           verdict.solves.seenAttempts) {
      // Skips the one space after the numbers, which >> leaves in place, so that getline gets the
      // verdict's text as it was.
      lines.ignore(1);
      std::getline(lines, verdict.line);
      verdicts.at(index) = verdict;
    }
  }
  for (const Verdict& verdict : verdicts) fmt::print("{}\n", verdict.line);
  return verdicts;
}

// The defaults make one share of all the levels. The index must stay below the count and the count
// above zero, which the parsing of --shard sees to.
struct Shard {
  int index = 0;
  int count = 1;
};

// Filled in by main for whichever command was given. Run has no field for the command and tells it
// from what is set: a picture means sheet, careless or orders their own commands, hints record,
// and none of these check.
struct Request {
  fs::path content = "content";
  std::vector<fs::path> paths;
  fs::path hints;
  Shard shard;
  std::vector<fs::path> inputs;  // whatever else the hints depend on
  fs::path picture;
  int frames = 0;
  int columns = 7;
  std::optional<int> careless;  // attempts per level, for the careless command
  bool orders = false;
  int jobs = 1;
};

void Picture(ScriptedPlayer& player, const std::vector<LevelSource>& levels,
             const Request& request) {
  std::vector<Bitmap> pictures;
  for (const LevelSource& level : levels) {
    // Each level adds its plan and then its frames, so a level fills exactly one row when there is
    // one more column than frames, as with --frames 6 and the default 7 columns.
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
  // On Linux this link leads to the running program, so a rebuilt program makes every older hint
  // stale.
  inputs.push_back(fs::read_symlink("/proc/self/exe"));
  std::vector<LevelSource> stale;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The shares are dealt from the full list before any hint is looked at. Runs with the same
    // levels and count but different indices thus never take the same level, even while one of
    // them is already writing hints.
    if (static_cast<int>(i % static_cast<std::size_t>(request.shard.count)) != request.shard.index)
      continue;
    if (!HasFreshHint(levels[i], request.hints, inputs)) stale.push_back(std::move(levels[i]));
  }
  return stale;
}

// Returns false only when check finds a level that is not ok; the other commands report what they
// find and return true, and real failures throw.
bool Run(const Request& request) {
  std::vector<LevelSource> levels = ReadLevels(request.paths, request.content);
  const bool recording = request.picture.empty() && !request.hints.empty();
  if (recording) {
    levels = LevelsToRecord(std::move(levels), request);
    // With every hint up to date the run ends here, before it packs databases or starts a game.
    if (levels.empty()) return true;
  }
  // Declared before the definition and the player that use its files, so it is destroyed after
  // them.
  const Files::TemporaryFolder folder;
  PlayerDef def{.options = {.language = "en", .country = "US"},
                .canDraw = !request.picture.empty(),
                .resources = GatherResources(request.content, folder.path())};
  def.options.services.cohort = Cohort::kNone;  // or a skin offer would interrupt a long run
  if (def.canDraw) def.options.size = kThumbnailSize;
  if (request.careless) {
    const int attempts = *request.careless;
    const std::vector<Verdict> verdicts = JudgeAll(
        levels, def,
        [&](ScriptedPlayer& player, const LevelSource& level) {
          return TryCarelessly(player, level, attempts);
        },
        request.jobs, folder.path());
    PrintCarelessSummary(levels, verdicts, attempts);
    return true;
  }
  if (request.orders) {
    JudgeAll(levels, def, TryEveryOrder, request.jobs, folder.path());
    return true;
  }
  if (!def.canDraw && request.hints.empty()) {
    const std::vector<Verdict> verdicts = JudgeAll(levels, def, Check, request.jobs, folder.path());
    return std::ranges::all_of(verdicts, &Verdict::ok);
  }
  // Drawing and recording go through the levels one after another with a single game in this
  // process; --jobs does not apply to them.
  ScriptedPlayer player(def);
  if (def.canDraw) {
    Picture(player, levels, request);
  } else {
    for (const LevelSource& level : levels) Record(player, level, request.hints);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CLI::App app("Tries, pictures and records Pobrix's levels.", "pobrix-levels");
  app.add_option("--content", request.content, "The folder of sources")->capture_default_str();
  app.require_subcommand(1);
  // All commands store their levels in the same request, which works because exactly one command
  // is required per run.
  const auto command = [&](const char* name, const char* help) {
    CLI::App* added = app.add_subcommand(name, help);
    added->add_option("levels", request.paths, "Level files, or folders of them")->required();
    return added;
  };
  const auto jobs = [&](CLI::App* command) {
    command->add_option("--jobs,-j", request.jobs, "Processes that play levels side by side")
        ->check(CLI::Range(1, 64));
  };
  jobs(command("check", "Tell whether each level is fit to ship"));
  CLI::App* careless =
      command("careless", "Count how often careless attempts solve each level, and each stage");
  // Kept apart from the request, whose careless field must stay empty unless that command was
  // given, because Run takes its presence as the choice.
  int attempts = 50;
  careless->add_option("--attempts", attempts, "Attempts per level")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
  jobs(careless);
  CLI::App* orders =
      command("orders", "Play each level's own strokes in every order, at three paces");
  jobs(orders);
  CLI::App* record = command("record", "Record the hint of each level whose hint is out of date");
  record->add_option("--hints", request.hints, "The folder of hints")->required();
  record->add_option("--inputs", request.inputs, "Further files that the hints depend on");
  record
      ->add_option_function<std::string>(
          "--shard",
          [&](const std::string& text) {
            // For example, 0/4 and 3/4 are accepted and 4/4 is not. Refusing a count below 1 also
            // keeps the remainder in LevelsToRecord from dividing by zero.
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
  // Required because a path here is also what tells Run to draw.
  sheet->add_option("--output,-o", request.picture, "A PNG file")->required();
  sheet->add_option("--frames", request.frames, "Also this many moments of each solution");
  sheet->add_option("--columns", request.columns)->check(CLI::PositiveNumber);
  // On a bad command line or a request for help, this macro prints the message and returns from
  // main with the parser's exit code.
  CLI11_PARSE(app, argc, argv);
  if (careless->parsed()) request.careless = attempts;
  request.orders = orders->parsed();

  try {
    // The exit code is 1 both for levels that fail the check and for errors; only the latter also
    // write to the error stream.
    return Run(request) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
