#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/Language.h"

class JsonNode;
class LocalDB;

// The player's progress on one level. Flags are 0 or 1.
struct LevelStats {
  std::string ToString() const;
  bool operator==(const LevelStats&) const = default;

  int level_id = 0;
  int unlocked = 0;
  int solved = 0;
  int solution_unlocked = 0;
  int p1 = 0;  // the three spare values only travel with the row
  int p2 = 0;
  int p3 = 0;
  int time_spent = 0;  // seconds of play while unsolved
  int restarts = 0;    // while unsolved
  int solved_times = 0;
  int stars = 0;
  int uploaded = 0;
};

// The rows of the other tables, also known as LocalDB::Level and so on. SQL NULL reads as 0 or as
// empty text. Times are "yyyy-MM-dd HH:mm:ss".
namespace Rows {

enum class LevelState { New, InReview, Live, Removed, Ready };

// The values of Stage::picker_id.
inline constexpr int kMainTrack = 1;
inline constexpr int kInsaneTrack = 2;
inline constexpr int kAllTracks = -1;

struct Level {
  // Takes over what a row of a server reply holds, which makes it uploaded. Other fields keep
  // their values.
  void Merge(const JsonNode& row);
  std::string ToString() const;

  int id = 0;
  int stage_id = 0;  // 0 or less outside the tracks
  float sort_order = 0.0f;
  int creator = 0;  // a user id
  std::string last_change;
  LevelState state = LevelState::New;
  std::string leveldata;  // LevelData as JSON
  int uploaded = 0;       // 0 after a local edit
  int difficulty = 0;     // 0 undefined, 1 easy, 2 medium, 3 hard
  std::string live_date;
};

struct Stage {
  // These four are for rows that a LocalDB handed out, while it lives.
  int SecondsTilRelease(bool betaTesterBypassed) const;  // negative once released
  bool NeedToUpdateAppVersion() const;
  bool IsReleased(bool betaTesterBypassed) const;
  bool HasIllustration() const;

  void Merge(const JsonNode& row);
  std::string ToString() const;

  int id = 0;
  std::string title;
  std::string last_change;
  LevelState state = LevelState::New;
  int theme_index = 0;
  std::string stagedata;  // JSON: "release_date" (UTC) and "required_app_version", both optional
  int required_score_to_unlock = 0;
  int picker_id = 0;
  float sort_order = 0.0f;

  const LocalDB* source = nullptr;
};

struct LevelSolution {
  int level_id = 0;
  std::string solution;  // for Solution::Decode; empty when the hint was deleted
  std::string last_change;
  int uploaded = 0;  // 0 when recorded on this device
};

struct Localization {
  // Empty for a code outside Language::kCodes.
  std::string_view In(std::string_view language) const;

  std::string key;
  std::array<std::string, Language::kCodes.size()> texts;  // in the order of the codes
  std::string description;                                 // for translators
};

// A comment on a designer's level.
struct LevelFeedback {
  std::string ToString() const;

  int id = 0;
  int user_id = 0;
  int leveL_id = 0;  // spelt as the column is
  std::string comment;
  std::string date;
  std::string from_username;
  int unread = 0;
};

struct CollectedCoin {
  std::string ToString() const;

  int level_id = 0;
  int coin_id = 0;  // the coin's obstacle index; -1 is the level's daily reward
};

}  // namespace Rows

// What follows a solved or skipped level.
struct NextLevelInfo {
  bool operator==(const NextLevelInfo&) const = default;

  int level_id = 0;
  int stage_id = 0;
  bool stageWillBeUnlocked = false;  // it is the first level of the next stage
};
