// When a stage may be played. An option that cannot be read counts as not set.

#include <algorithm>
#include <limits>

#include "data/AppVersion.h"
#include "data/LocalDB.h"
#include "data/LocalDBListener.h"
#include "platform/Platform.h"
#include "records/Parsing.h"
#include "util/Log.h"

// A positive result is the time still to wait; zero or less means the date has come. The
// conversion to seconds drops the fraction, so 1999 ms gives 1 and 999 ms gives 0, which
// IsReleased already takes as released.
int Rows::Stage::SecondsTilRelease(bool betaTesterBypassed) const {
  if (betaTesterBypassed && source->isBetaTester) return 0;
  const JsonNode option = source->StageOption(*this, "release_date");
  if (option.IsNull()) return 0;
  const std::optional<WallTime> release = Dates::Parse(option.AsText(), Dates::Zone::Utc);
  if (!release) {
    source->WarnOnce(fmt::format("release_date of stage {} is no date: {}", id, option.Dump()));
    return 0;
  }
  // In nanoseconds, the distance to a date that is centuries away would overflow.
  using namespace std::chrono;
  const milliseconds wait =
      floor<milliseconds>(*release) - floor<milliseconds>(source->platform_.clock.Now());
  constexpr std::int64_t kLongest = std::numeric_limits<int>::max();
  // Clamping to plus or minus 2147483647 seconds, about 68 years, keeps the cast to int from
  // changing the value or its sign.
  return static_cast<int>(std::clamp(duration_cast<seconds>(wait).count(), -kLongest, kLongest));
}

bool Rows::Stage::NeedToUpdateAppVersion() const {
  const JsonNode option = source->StageOption(*this, "required_app_version");
  const std::string text = option.AsText();
  if (option.IsNull() || (option.IsText() && text.empty())) return false;
  const std::optional<AppVersion> required = AppVersion::Parse(text);
  if (!required) {
    source->WarnOnce(
        fmt::format("required_app_version was not in json:{} in stage {}", option.Dump(), id));
    return false;
  }
  // Stages count the version "1.0" as newer than the first few of its patches.
  const std::string_view appVersion = source->platform_.info.appVersion;
  // With "1.0" read as "1.0.5", a stage that requires 1.0.3 is open to it, while one that requires
  // 1.0.6 still asks for an update.
  const auto running = AppVersion::Parse(appVersion == "1.0" ? "1.0.5" : appVersion);
  // A running version that cannot be parsed blocks no stage.
  if (!running || *running >= *required) return false;
  Log::Debug("stage {} requires app version:{}", id, text);
  return true;
}

// The beta tester's bypass lifts the release date only. The stage must still be live and the app
// new enough.
bool Rows::Stage::IsReleased(bool betaTesterBypassed) const {
  return state == LevelState::Live && !NeedToUpdateAppVersion() &&
         SecondsTilRelease(betaTesterBypassed) <= 0;
}

bool Rows::Stage::HasIllustration() const {
  return source->platform_.resources.Exists(
      fmt::format("Stage/{}.png", source->listener_.ThemeIllustration(theme_index)));
}

JsonNode LocalDB::StageOption(const Stage& stage, std::string_view key) const {
  // Blank stagedata is the normal case of a stage without options and gives a null node silently.
  // Text that is no JSON object gives the same null node, but with a warning.
  if (Parsing::Trimmed(stage.stagedata).empty()) return {};
  const std::optional<JsonNode> options = JsonNode::Parse(stage.stagedata);
  if (options && options->IsObject()) return (*options)[key];
  WarnOnce(fmt::format("stagedata of stage {} is no JSON object: {}", stage.id, stage.stagedata));
  return {};
}
