/*
 * Converts recorded hints between their stored text and lists of sections. Decode expands the text
 * if it is compressed, parses it and walks down from sections to frames, entries and drag points;
 * ToJson writes the same tree back as plain JSON. Positions and angles are held as whole
 * hundredths, with ToSteps and FromSteps converting on the way in and out. The keys spelt out in
 * the reading and the writing functions have to match.
 */
#include "records/Solution.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "records/JsonNode.h"
#include "records/StringCompressor.h"
#include "util/Log.h"

namespace {

constexpr float kStepsPerUnit = 100.0f;
constexpr float kUnitsPerStep = 0.01f;
constexpr float kMostSteps = 2e9f;  // fits an int

int ToSteps(float value) {
  // NaN compares false with both bounds, so it would come through the clamp, and converting it to
  // an int is undefined.
  if (std::isnan(value)) return 0;
  // Clamps before the cast, which would otherwise overflow, and cuts towards zero: 1.239 becomes
  // 123 and reads back as 1.23.
  return static_cast<int>(std::clamp(value * kStepsPerUnit, -kMostSteps, kMostSteps));
}

float FromSteps(int steps) { return static_cast<float>(steps) * kUnitsPerStep; }

// A missing or unreadable number reads as 0, so a damaged entry still takes up its place in the
// frame.
SolutionPlayback ReadPlayback(const JsonNode& node) {
  SolutionPlayback playback;
  playback.item = static_cast<PlaybackItem>(node["item"].AsInt());
  playback.i = node["i"].AsInt();
  playback.x = node["x"].AsInt();
  playback.y = node["y"].AsInt();
  playback.angle = node["angle"].AsInt();
  playback.action = static_cast<PlaybackAction>(node["action"].AsInt());
  return playback;
}

SolutionSection ReadSection(const JsonNode& node) {
  SolutionSection section;
  for (const JsonNode& frame : node["playbackFrames"].items()) {
    auto& entries = section.playbackFrames.emplace_back().pList;
    for (const JsonNode& entry : frame["pList"].items()) entries.push_back(ReadPlayback(entry));
  }
  for (const JsonNode& point : node["dragList"].items()) {
    DragPos& drag = section.dragList.emplace_back();
    drag.x = point["x"].AsInt();
    drag.y = point["y"].AsInt();
  }
  return section;
}

// A hint is thousands of small objects of integers, written the moment a recording ends: they go
// straight to text, without a document in between.
void WriteList(std::string& out, std::string_view opening, const auto& list, auto write) {
  // `opening` holds the brace and key of the object around the list, and the caller adds the
  // closing brace.
  out += opening;
  out += '[';
  for (const auto& item : list) {
    // Only the first item lies at the start of the storage, so commas go between items and an
    // empty list gives []. This needs a list with contiguous storage, looped over by reference.
    if (&item != list.data()) out += ',';
    write(out, item);
  }
  out += ']';
}

void WritePlayback(std::string& out, const SolutionPlayback& p) {
  fmt::format_to(std::back_inserter(out),
                 R"({{"item":{},"i":{},"x":{},"y":{},"angle":{},"action":{}}})",
                 static_cast<int>(p.item), p.i, p.x, p.y, p.angle, static_cast<int>(p.action));
}

void WriteFrame(std::string& out, const SolutionPlaybackFrame& frame) {
  WriteList(out, R"({"pList":)", frame.pList, WritePlayback);
  out += '}';
}

void WriteDrag(std::string& out, const DragPos& drag) {
  // Doubled braces print as single ones: 150 and -20 give {"x":150,"y":-20}.
  fmt::format_to(std::back_inserter(out), R"({{"x":{},"y":{}}})", drag.x, drag.y);
}

void WriteSection(std::string& out, const SolutionSection& section) {
  WriteList(out, R"({"playbackFrames":)", section.playbackFrames, WriteFrame);
  // Starts with a comma because it continues the object that the line before opened.
  WriteList(out, R"(,"dragList":)", section.dragList, WriteDrag);
  out += '}';
}

}  // namespace

// Rounds while recording and not while writing, so a fresh solution holds the same numbers as one
// that went through ToJson and Decode.
SolutionPlayback::SolutionPlayback(PlaybackItem item, int i, Vec2 position, float degrees,
                                   PlaybackAction action)
    : item(item),
      i(i),
      x(ToSteps(position.x)),
      y(ToSteps(position.y)),
      angle(ToSteps(degrees)),
      action(action) {}

Vec2 SolutionPlayback::position() const { return {FromSteps(x), FromSteps(y)}; }
float SolutionPlayback::degrees() const { return FromSteps(angle); }

DragPos::DragPos(Vec2 position) : x(ToSteps(position.x)), y(ToSteps(position.y)) {}

Vec2 DragPos::position() const { return {FromSteps(x), FromSteps(y)}; }

std::optional<Solution> Solution::Decode(std::string_view text) {
  std::optional<std::string> expanded;
  // Plain JSON is told by its opening brace, and other text is taken as compressed, even JSON
  // after a space. Empty text goes on to the parser, which refuses it.
  if (!text.empty() && !text.starts_with('{')) {
    expanded = StringCompressor::DecompressString(text);
    if (!expanded) return std::nullopt;
    Log::Debug("solution decompressed");
    // `text` now views `expanded`, which is declared outside the block so that it outlives the
    // parsing.
    text = *expanded;
  }
  const std::optional<JsonNode> root = JsonNode::Parse(text);
  if (!root || !root->IsObject()) return std::nullopt;
  Solution solution;
  // A missing sectionList gives a solution without sections, not a failure.
  for (const JsonNode& section : (*root)["sectionList"].items()) {
    solution.sectionList.push_back(ReadSection(section));
  }
  return solution;
}

std::string Solution::ToJson() const {
  std::string out;
  WriteList(out, R"({"sectionList":)", sectionList, WriteSection);
  out += '}';
  return out;
}
