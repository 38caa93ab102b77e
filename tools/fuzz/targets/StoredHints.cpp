// A stored hint, compressed or as plain JSON, played back on its level and traced. An input is
// the level's id on a line of its own, then the hint's text as the content database holds it.

#include <fmt/core.h>

#include "core/GameManager.h"
#include "fuzz/GameHarness.h"
#include "fuzz/Harness.h"
#include "records/Parsing.h"
#include "records/StringCompressor.h"

namespace {

constexpr std::size_t kEverySeed = 4;  // of the shipped levels, the hints of every fourth
constexpr double kPlayTime = 6.0;      // seconds of a hint, at most
constexpr int kMostTraces = 3;
constexpr double kAfterTime = 1.0;  // seconds of play once the hint has ended
constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct StoredHint {
  int level_id = 0;
  std::string text;
};

StoredHint Split(std::string_view input) {
  const std::size_t end = std::min(input.find('\n'), input.size());
  return {Parsing::ToNumber<int>(input.substr(0, end)).value_or(0),
          std::string(input.substr(std::min(end + 1, input.size())))};
}

std::string Join(const StoredHint& hint) { return fmt::format("{}\n{}", hint.level_id, hint.text); }

class StoredHints final : public Harness {
 public:
  std::vector<std::string> Seeds() override {
    std::vector<std::string> hints;
    const std::vector<int> levels = ShippedLevels();
    for (std::size_t i = 0; i < levels.size(); i += kEverySeed) {
      if (const auto row = Game().localDB->GetLevelSolution(levels[i]);
          row && !row->solution.empty()) {
        hints.push_back(Join({levels[i], row->solution}));
        levels_.push_back(levels[i]);
      }
    }
    return hints;
  }

  void Run(std::string_view input) override {
    const StoredHint hint = Split(input);
    LocalDB& db = *Game().localDB;
    if (!db.GetLevelForID(hint.level_id)) return;
    db.UpdateSolution(hint.level_id, hint.text, "2024-06-01 00:00:00", 1);
    player_.StartLevel(hint.level_id);
    Game().HintButtonTapped(true);
    const std::int64_t end = player_.framesRun() + ScriptedPlayer::FramesIn(kPlayTime);
    for (int traces = 0; Game().isPlayingSolution && player_.framesRun() < end;) {
      if (Game().isShowingSolution && traces++ < kMostTraces) {
        try {
          player_.Trace();
        } catch (const ScriptError&) {
          break;  // a stroke too long for the scripted finger
        }
      } else {
        player_.RunFrames();
      }
    }
    player_.Wait(kAfterTime);
    RequireFiniteField();
  }

  // The hint is changed as JSON, then stored in any of the forms a reader may meet.
  std::string Mutate(std::string_view input, Mutator& mutator,
                     std::span<const std::string> others) override {
    StoredHint hint = Split(input);
    if (!levels_.empty() && mutator.OneIn(16))
      hint.level_id = levels_[mutator.Below(levels_.size())];
    std::string json = hint.text.starts_with('{')
                           ? hint.text
                           : StringCompressor::DecompressString(hint.text).value_or(hint.text);
    json = mutator.Mutate(json, {});
    switch (mutator.Below(8)) {
      case 0:
        hint.text = json;
        break;
      case 1:
        hint.text = mutator.MutateBytes(StringCompressor::CompressString(json), others);
        break;
      case 2: {
        // A length that disagrees with the stream.
        hint.text = StringCompressor::CompressString(json);
        for (std::size_t i = 0; i < 4 && i < hint.text.size(); ++i) {
          hint.text[i] = kBase64[mutator.Below(kBase64.size())];
        }
        break;
      }
      default:
        hint.text = StringCompressor::CompressString(json);
        break;
    }
    return Join(hint);
  }

 private:
  std::vector<int> levels_;
  ScriptedPlayer player_{FuzzedGame()};
};

}  // namespace

std::unique_ptr<Harness> MakeStoredHints() { return std::make_unique<StoredHints>(); }
