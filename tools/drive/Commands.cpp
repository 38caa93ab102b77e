/*
 * Splits a script line into a command name and one argument string, looks the name up in a table
 * and calls the player. The small readers turn the argument into numbers, points or a level. Bad
 * input throws ScriptError before the player is asked to do anything, so a rejected argument
 * leaves the game as it was.
 */
#include "drive/Commands.h"

#include <map>
#include <sstream>

#include "drive/ScriptedPlayer.h"
#include "drive/StateReport.h"
#include "records/JsonNode.h"
#include "records/Parsing.h"

namespace {

// At 60 frames a second this is 5,184,000 frames, which fits the int that ScriptedPlayer::Wait
// casts to.
constexpr double kLongestWait = 24 * 3600.0;  // seconds

template <class Number>
Number ReadNumber(std::string_view text) {
  const std::optional<Number> number = Parsing::ToNumber<Number>(text);
  // The finite check turns away infinities and NaN; a NaN coordinate would never equal its goal
  // when a stroke is cut into frames.
  if (!number || !std::isfinite(*number)) throw ScriptError("not a number: " + std::string(text));
  return *number;
}

std::vector<Vec2> ReadPoints(const std::string& text) {
  std::vector<Vec2> points;
  std::istringstream words(text);
  // Points are split at white space, so "10,20 30,40" is two points, while "10, 20" is rejected.
  // An empty text gives no points, which the player refuses as a stroke.
  for (std::string word; words >> word;) {
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) throw ScriptError("not a point: " + word);
    points.emplace_back(ReadNumber<float>(word.substr(0, comma)),
                        ReadNumber<float>(word.substr(comma + 1)));
  }
  return points;
}

// A level's record as the database holds it, or a level file as in content/levels/.
LevelData ReadLevel(const std::string& file) {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw ScriptError("cannot read " + file);
  // The "id" key marks a level file. Text that does not parse counts as an empty node, goes on to
  // FromJson and ends in the error below.
  if (JsonNode::Parse(*text).value_or(JsonNode()).Has("id")) return LevelSource::Read(file).record;
  const std::optional<LevelData> record = LevelData::FromJson(*text);
  if (!record) throw ScriptError(file + " holds no level");
  return *record;
}

// Scripts count pixels from the top, as screenshots do.
void Drag(ScriptedPlayer& player, const std::string& text) {
  std::vector<Vec2> points = ReadPoints(text);
  // The player counts from the bottom: on a screen 960 high, y = 100 becomes 860.
  for (Vec2& point : points) point.y = static_cast<float>(player.engine().screenSize().y) - point.y;
  player.Drag(points);
}

void Press(ScriptedPlayer& player, const std::string& name) {
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw ScriptError("no key is named " + name);
  player.Press(*key);
}

void Wait(ScriptedPlayer& player, const std::string& text) {
  const double seconds = ReadNumber<double>(text);
  if (seconds < 0 || seconds > kLongestWait) throw ScriptError("cannot wait for " + text);
  player.Wait(seconds);
}

using Command = void (*)(ScriptedPlayer&, const std::string& argument);

// Commands that take no argument ignore whatever follows them. The keys are views of string
// literals, which outlive the map.
const std::map<std::string_view, Command> kCommands{
    {"level", [](auto& player, auto& id) { player.StartLevel(ReadNumber<int>(id)); }},
    {"load", [](auto& player, auto& file) { player.LoadLevel(ReadLevel(file)); }},
    {"dig", [](auto& player, auto& points) { player.Dig(ReadPoints(points)); }},
    {"trace", [](auto& player, auto&) { player.Trace(); }},
    {"tap", [](auto& player, auto& name) { player.Tap(name); }},
    {"drag", Drag},
    {"type", [](auto& player, auto& text) { player.Type(text); }},
    {"key", Press},
    {"link", [](auto& player, auto& url) { player.OpenLink(url); }},
    {"wait", Wait},
    {"settle", [](auto& player, auto&) { player.Settle(); }},
    {"shot", [](auto& player, auto& file) { player.Shot(file); }},
};

}  // namespace

std::string RunCommand(ScriptedPlayer& player, std::string_view line) {
  // The line must start with the name, so the caller trims it. Without a space find gives npos,
  // the name is the whole line and the argument is empty.
  const std::string_view name = line.substr(0, line.find(' '));
  // Handled apart from the table because its answer is the report and not "ok".
  if (name == "state") return StateReport(player.engine());
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw ScriptError("unknown command " + std::string(name));
  // The argument is the whole rest of the line, so a label with spaces needs no quotes; spaces at
  // its ends are lost.
  command->second(player, std::string(Parsing::Trimmed(line.substr(name.size()))));
  return "ok";
}
