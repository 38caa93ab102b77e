// Kills the scripted game with SIGKILL at random moments of its first start, of play, of syncing,
// of editing, of a start that replaces the content, of a sign-in that restores the account's
// progress and of a start that finds the player database damaged, and checks after each kill that
// it starts again with every solve and edit that it had confirmed. CI runs a few kills; for a long
// run:
//
//   build/kill_anywhere --kills 300 --seed $RANDOM
//
// The game runs as pobrix-drive against a studio server in this process. A solve counts as
// confirmed once the game has reported the level-complete screen, an edit once the editor has
// answered the tap that made it; both must then be in the files whatever happens next. So must
// every solve that the server holds for the account, once a start has signed in.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "pack/LevelSource.h"
#include "records/JsonNode.h"
#include "records/LevelData.h"
#include "records/Parsing.h"
#include "studio/Levels.h"
#include "studio/TestStudio.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

constexpr const char* kDesigner = "ann";
constexpr int kFirstLevels = 6;  // of the main track, whose solutions are played
constexpr int kLevelsPerRound = 2;
constexpr int kPegsPerRound = 3;
constexpr double kSolveTime = 6.0;   // game seconds from the last stroke to the level's end
constexpr Seconds kLongestRun{120};  // of one script; past it, the game is taken to hang
constexpr double kLateKill = 1.2;    // a kill may come this much past a command's usual length
constexpr auto kPoll = std::chrono::microseconds(200);  // for the game's answers
constexpr Seconds kUnknownCommandTime{0.1};
constexpr int kRestoredRows = 240;  // solves that another device adds to the account

// What a start leaves of a player database that it found damaged, with its journals.
constexpr std::string_view kSetAsidePlayerFile = "PlayerDB.db.damaged";

// What a data folder holds after a clean start and quit.
const std::set<std::string> kDataFiles{"LocalDB006.db", "PlayerDB.db", "preferences.db",
                                       "notifications.json"};

// An update is a start that replaces the content, and must carry the designer's drafts over. A
// restore signs in to an account that has progress from elsewhere; a damaged start finds the
// player database unreadable, and must get its progress back from the server. It comes before the
// designer logs in, whose account does not have the progress made before.
enum class Round { FirstStart, Play, Sync, Restore, Damaged, Edit, Update };
constexpr Round kLife[] = {Round::FirstStart, Round::Play, Round::Sync,   Round::Restore,
                           Round::Damaged,    Round::Edit, Round::Update, Round::Play,
                           Round::Edit,       Round::Sync};

std::string_view NameOf(Round round) {
  switch (round) {
    case Round::FirstStart:
      return "first start";
    case Round::Play:
      return "play";
    case Round::Sync:
      return "sync";
    case Round::Restore:
      return "restore";
    case Round::Edit:
      return "edit";
    case Round::Update:
      return "update";
    case Round::Damaged:
      return "damaged start";
  }
  return "";
}

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- One run of the game

struct Run {
  std::vector<std::string> commands;
  std::vector<std::string> answers;  // one for each command that was carried out
  std::vector<Seconds> answered;     // when each answer came, from the start
  std::string log;
  bool killed = false;
  int status = 0;
};

// Kills the game while it carries out the command after the first `answers` ones, `delay` after
// the last of those answers (or after its start).
struct Kill {
  std::size_t answers = 0;
  Seconds delay{};
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

pid_t Spawn(const std::vector<std::string>& arguments, const fs::path& input,
            const fs::path& output, const fs::path& log) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv{const_cast<char*>(DRIVE_PROGRAM)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t game = 0;
  const int spawned = posix_spawn(&game, DRIVE_PROGRAM, &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) throw Failure(fmt::format("cannot start {}", DRIVE_PROGRAM));
  return game;
}

// Runs the game on `script`, noting when each answer comes, until it ends or is killed.
Run RunGame(const std::vector<std::string>& arguments, const std::vector<std::string>& script,
            const fs::path& scratch, std::optional<Kill> kill = {}) {
  Run run{.commands = script};
  const fs::path input = scratch / "script", output = scratch / "answers", log = scratch / "log";
  std::string text;
  for (const std::string& command : script) text += command + "\n";
  if (!Files::Replace(input, text)) throw Failure("cannot write " + input.string());

  const pid_t game = Spawn(arguments, input, output, log);
  const auto start = std::chrono::steady_clock::now();
  const auto now = [&] { return Seconds(std::chrono::steady_clock::now() - start); };
  std::uintmax_t read = 0;
  int status = 0;
  while (waitpid(game, &status, WNOHANG) == 0) {
    std::error_code ignored;
    if (const std::uintmax_t size = fs::file_size(output, ignored); size != read && !ignored) {
      read = size;
      const std::string answers = Files::Read(output).value_or("");
      run.answered.resize(std::ranges::count(answers, '\n'), now());
    }
    const Seconds since = run.answered.empty() ? Seconds() : run.answered.back();
    const bool due = kill && run.answered.size() >= kill->answers && now() >= since + kill->delay;
    if (due || now() > kLongestRun) {
      ::kill(game, SIGKILL);
      waitpid(game, &status, 0);
      if (!due) throw Failure("the game hangs:\n" + Files::Read(log).value_or(""));
      run.killed = true;
      break;
    }
    std::this_thread::sleep_for(kPoll);
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  run.answers = Lines(Files::Read(output).value_or(""));
  run.answered.resize(run.answers.size(), now());
  run.log = Files::Read(log).value_or("");
  return run;
}

// ---- What the game has confirmed, and so must keep

struct Truth {
  std::set<int> solved;
  int score = 0;
  int draft = 0;      // the designer's level, once there is one
  int obstacles = 0;  // in the draft
  bool designer = false;

  // Takes in what a run had answered before it ended or was killed. Returns the number of solves
  // and edits that it confirmed.
  std::pair<int, int> Learn(const Run& run) {
    int solves = 0, edits = 0;
    bool editing = false;
    for (std::size_t i = 0; i < run.answers.size(); ++i) {
      const std::string& command = run.commands[i];
      const std::string& answer = run.answers[i];
      if (command == "tap Peg" && answer == "ok" && editing) {
        ++obstacles;
        ++edits;
      }
      if (command != "state") continue;
      const JsonNode state = JsonNode::Parse(answer).value_or(JsonNode());
      const std::string screen = state["screen"].AsText();
      const int level = state["level_id"].AsInt();
      score = std::max(score, state["score"].AsInt());
      if (screen == "levelCompletedView") {
        solved.insert(level);
        ++solves;
      }
      if (Shows(answer, "New Level")) designer = true;
      if (Shows(answer, "Add obstacle")) {
        if (level != draft) obstacles = 0;
        draft = level;
        editing = true;
      }
    }
    return {solves, edits};
  }

  // Whether a state line lists this control.
  static bool Shows(const std::string& state, std::string_view control) {
    return state.find(fmt::format("\"{}\"", control)) != std::string::npos;
  }
};

// ---- The rounds

class Trial {
 public:
  Trial(const fs::path& folder, std::uint32_t seed) : folder_(folder), random_(seed) {
    studio_.AddAdmin(kDesigner);
    studio_.SetConfig("level_editor_available", "1");
    studio_.SetConfig("gpgs", "0");  // no sign-in prompt over the menu
    for (const fs::path& file : fs::recursive_directory_iterator(POBRIX_LEVELS_FOLDER)) {
      if (file.extension() != ".json") continue;
      LevelSource level = LevelSource::Read(file);
      if (level.place && level.place->stage == 1) levels_.push_back(std::move(level));
    }
    std::ranges::sort(levels_, {}, [](const LevelSource& level) { return level.place->order; });
    levels_.resize(std::min<std::size_t>(levels_.size(), kFirstLevels));
  }

  void Go(int kills) {
    int done = 0;
    for (std::size_t round = 0; done < kills; ++round) {
      const Round kind = kLife[round % std::size(kLife)];
      if (kind == Round::FirstStart) {
        fs::remove_all(data());
        truth_ = {};
      }
      if (kind == Round::Update) {
        // As if the game had been rebuilt with other levels.
        SQLite::Database(data() / "preferences.db", SQLite::OPEN_READWRITE)
            .exec("REPLACE INTO preferences VALUES ('last_package', 'an older one')");
      }
      if (kind == Round::Restore) AddProgressFromElsewhere();
      // The last check signed in, so the server has every solve.
      if (kind == Round::Damaged && !Files::Replace(data() / "PlayerDB.db", "damaged")) {
        throw Failure("cannot damage the player database");
      }
      const std::vector<std::string> script = Script(kind);
      // The first life runs whole, to learn how long each command takes.
      const bool learning = round < std::size(kLife);
      const Run run = RunGame(Arguments(kind != Round::Play), script, folder_,
                              learning ? std::nullopt : std::optional(ChooseKill(script)));
      if (!run.killed) LearnTimes(run);
      const auto [solves, edits] = truth_.Learn(run);
      solvesSeen_ += solves;
      editsSeen_ += edits;
      if (run.killed) {
        ++done;
        ++killsOf_[kind];
        const std::size_t command = run.answers.size();
        fmt::print("kill {} in {}, in command {} of {} ({})\n", done, NameOf(kind), command + 1,
                   script.size(), command < script.size() ? script[command] : "on its way out");
      }
      Check(fmt::format("after {} round {}", NameOf(kind), round), kind == Round::Damaged);
    }
  }

  void Report() const {
    fmt::print("Kills:");
    for (const auto& [kind, count] : killsOf_) fmt::print(" {} in {},", count, NameOf(kind));
    fmt::print(" and {} restarts checked; {} solves and {} edits confirmed in all.\n", checks_,
               solvesSeen_, editsSeen_);
  }

  bool SawEverything() const { return solvesSeen_ > 0 && editsSeen_ > 0; }

 private:
  fs::path data() const { return folder_ / "data"; }

  // The first command's time includes the start.
  static std::string Timed(const std::vector<std::string>& script, std::size_t command) {
    return command == 0 ? "(start) " + script[0] : script[command];
  }

  void LearnTimes(const Run& run) {
    Seconds last{};
    for (std::size_t i = 0; i < run.answered.size(); ++i) {
      commandTime_[Timed(run.commands, i)] = run.answered[i] - std::exchange(last, run.answered[i]);
    }
  }

  // Some moment of any command in the script, each alike.
  Kill ChooseKill(const std::vector<std::string>& script) {
    const std::size_t command =
        std::uniform_int_distribution<std::size_t>(0, script.size() - 1)(random_);
    const auto known = commandTime_.find(Timed(script, command));
    const Seconds usual = known != commandTime_.end() ? known->second : kUnknownCommandTime;
    const double latest = usual.count() * kLateKill;
    return {command, Seconds(std::uniform_real_distribution(0.0, latest)(random_))};
  }

  // The account of the game in the data folder, if it has one.
  std::optional<int> Account() const {
    SQLite::Database preferences((data() / "preferences.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement row(preferences, "SELECT value FROM preferences WHERE key = 'user_id'");
    if (!row.executeStep()) return std::nullopt;
    const std::optional<int> id = Parsing::ToNumber<int>(row.getColumn(0).getString());
    return id != 0 ? id : std::nullopt;
  }

  // As if the player had solved many levels on another device since this one last signed in.
  void AddProgressFromElsewhere() {
    const std::optional<int> account = Account();
    if (!account) throw Failure("the game has no account to restore");
    Studio::Store& store = studio_.store;
    store.Transact([&] {
      const std::string time =
          store.After(store.Value("SELECT last_active FROM Account WHERE id = ?", {*account})
                          .get<std::string>());
      store.Run(
          "INSERT INTO LevelStats SELECT ?1, id, 1, 1, 0, 0, 0, 1, 0, ?2 FROM Level"
          " WHERE state = ?3 AND stage_id > 0 ORDER BY id LIMIT ?4"
          " ON CONFLICT DO UPDATE SET unlocked = 1, solved = 1, last_change = ?2",
          {*account, time, Studio::LevelState::Live, kRestoredRows});
      store.Run("UPDATE Account SET last_active = ? WHERE id = ?", {time, *account});
    });
  }

  // The levels that the server holds as solved by the account.
  std::set<int> SolvedOnTheServer(int account) {
    std::set<int> solved;
    studio_.store.Transact([&] {
      for (const auto& row : studio_.store.Rows(
               "SELECT level_id FROM LevelStats WHERE user_id = ? AND solved = 1", {account})) {
        solved.insert(row["level_id"].get<int>());
      }
    });
    return solved;
  }

  std::vector<std::string> Arguments(bool online) const {
    std::vector<std::string> arguments{"--data-dir", data().string()};
    if (online) {
      arguments.insert(arguments.end(),
                       {"--server-url", studio_.url(), "--server-secret", TestStudio::kSecret});
    }
    return arguments;
  }

  std::vector<std::string> Script(Round kind) {
    std::vector<std::string> script;
    switch (kind) {
      case Round::FirstStart:
      case Round::Update:
        script = {"state"};
        break;
      case Round::Restore:
      case Round::Damaged:
        // The start, then the sign-in and its restore.
        script = {"state", "settle", "state"};
        break;
      case Round::Play:
        Play(script);
        break;
      case Round::Sync:
        script = {"settle"};
        Play(script);
        script.push_back("settle");
        break;
      case Round::Edit:
        Edit(script);
        break;
    }
    return script;
  }

  // The next levels in turn, solved by their own strokes.
  void Play(std::vector<std::string>& script) {
    for (int i = 0; i < kLevelsPerRound; ++i) {
      const LevelSource& level = levels_[nextLevel_++ % levels_.size()];
      script.push_back(fmt::format("level {}", level.id()));
      for (const LevelSource::Stroke& stroke : level.strokes) {
        if (stroke.wait > 0) script.push_back(fmt::format("wait {}", stroke.wait));
        if (stroke.dig.empty()) continue;
        std::string dig = "dig";
        for (const Vec2& point : stroke.dig) dig += fmt::format(" {},{}", point.x, point.y);
        script.push_back(dig);
      }
      script.insert(script.end(), {fmt::format("wait {}", kSolveTime), "state"});
    }
  }

  // Logs in, opens or makes the draft, and adds pegs to it. What is done already fails harmlessly.
  void Edit(std::vector<std::string>& script) {
    script = {"settle", "tap Editor", "settle"};
    if (!truth_.designer) {
      script.insert(script.end(),
                    {"tap Name", fmt::format("type {}", kDesigner), "tap Password",
                     fmt::format("type {}", TestStudio::kPassword), "tap Login", "settle"});
    }
    script.push_back("state");
    if (truth_.draft == 0) {
      script.insert(script.end(), {"tap New Level", "settle", "tap Accept", "tap OK", "settle"});
    } else {
      script.insert(script.end(),
                    {"tap My Levels", "settle", fmt::format("tap {}", truth_.draft), "settle"});
    }
    script.insert(script.end(), {"state", "tap Edit"});
    for (int i = 0; i < kPegsPerRound; ++i)
      script.insert(script.end(), {"tap Add obstacle", "tap Peg"});
  }

  // Starts the game again, online, and compares what it kept with what it had confirmed, and with
  // what the server holds. A damaged player database is then set aside, and goes.
  void Check(const std::string& when, bool setAside = false) {
    ++checks_;
    const Run run = RunGame(Arguments(true), {"settle", "state"}, folder_);
    const auto fail = [&](const std::string& what) {
      throw Failure(
          fmt::format("{}: {}\n{}\n{}", when, what, fmt::join(run.answers, "\n"), run.log));
    };
    if (run.status != 0 || run.answers.size() != 2) fail("the game did not start again");
    // It may be this start that finds the damage.
    const auto isSetAside = [](const std::string& line) {
      return line.ends_with("PlayerDB.db is damaged and is set aside");
    };
    if (!std::ranges::all_of(Lines(run.log),
                             [&](const auto& line) { return setAside && isSetAside(line); })) {
      fail("the start was not quiet");
    }
    const JsonNode state = JsonNode::Parse(run.answers.back()).value_or(JsonNode());
    if (state["screen"].AsText() != "mainView") fail("the main menu did not come up");
    if (Truth::Shows(run.answers.back(), "Progress not saved")) fail("the game cannot save");
    if (state["score"].AsInt() < truth_.score) {
      fail(fmt::format("the score fell from {} to {}", truth_.score, state["score"].AsInt()));
    }
    // Anything else is a damaged file set aside, or the remains of a write that was cut short.
    for (const fs::path& file : fs::directory_iterator(data())) {
      const std::string name = file.filename().string();
      if (setAside && name.starts_with(kSetAsidePlayerFile)) {
        fs::remove(file);
      } else if (!kDataFiles.contains(name)) {
        fail(file.string() + " was left");
      }
    }

    SQLite::Database player((data() / "PlayerDB.db").string(), SQLite::OPEN_READONLY);
    std::set<int> solved;
    SQLite::Statement rows(player, "SELECT level_id FROM LevelStats WHERE solved=1");
    while (rows.executeStep()) solved.insert(rows.getColumn(0).getInt());
    for (const int level : truth_.solved) {
      if (!solved.contains(level)) fail(fmt::format("the solve of level {} was lost", level));
    }
    if (const std::optional<int> account = Account()) {
      for (const int level : SolvedOnTheServer(*account)) {
        if (!solved.contains(level)) {
          fail(fmt::format("the server's solve of level {} was not restored", level));
        }
      }
    }

    int obstacles = 0;
    if (truth_.draft != 0) {
      SQLite::Database content((data() / "LocalDB006.db").string(), SQLite::OPEN_READONLY);
      SQLite::Statement row(content, "SELECT leveldata FROM Level WHERE id=?");
      row.bind(1, truth_.draft);
      if (!row.executeStep()) fail(fmt::format("the draft {} was lost", truth_.draft));
      const std::optional<LevelData> draft = LevelData::FromJson(row.getColumn(0).getString());
      obstacles = draft ? static_cast<int>(draft->obstacles.size()) : -1;
      if (obstacles < truth_.obstacles) {
        fail(fmt::format("the draft has {} of its {} obstacles", obstacles, truth_.obstacles));
      }
    }
    // What survived a clean start is kept from now on, even if its confirmation was cut off.
    truth_.solved = solved;
    truth_.score = state["score"].AsInt();
    truth_.obstacles = obstacles;
  }

  const fs::path folder_;
  std::mt19937 random_;
  SystemClock clock_;
  TestStudio studio_{clock_};
  std::vector<LevelSource> levels_;
  std::size_t nextLevel_ = 0;
  Truth truth_;
  std::map<std::string, Seconds> commandTime_;  // the last one measured, of each command
  std::map<Round, int> killsOf_;
  int checks_ = 0;
  int solvesSeen_ = 0;
  int editsSeen_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Kills Pobrix at random moments and checks that it loses nothing.", "kill_anywhere");
  int kills = 7;
  std::uint32_t seed = 1;
  app.add_option("--kills", kills, "How many times to kill the game")->check(CLI::PositiveNumber);
  app.add_option("--seed", seed, "Chooses the moments of the kills");
  CLI11_PARSE(app, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  const Files::TemporaryFolder folder;
  Trial trial(folder.path(), seed);
  try {
    trial.Go(kills);
  } catch (const Failure& failure) {
    trial.Report();
    fmt::print("FAILED with seed {}: {}\n", seed, failure.what());
    return 1;
  }
  trial.Report();
  if (!trial.SawEverything()) {
    fmt::print("FAILED: the runs confirmed no solve or no edit, so they proved nothing\n");
    return 1;
  }
  fmt::print("Passed in {:.0f} s with seed {}\n",
             Seconds(std::chrono::steady_clock::now() - start).count(), seed);
}
