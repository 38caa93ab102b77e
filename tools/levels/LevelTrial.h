#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/ScriptedPlayer.h"

// Plays one level in the ways that tell whether it is fit to ship. Each try starts it afresh.
class LevelTrial {
 public:
  using Strokes = std::vector<LevelSource::Stroke>;

  static constexpr int kShakyTries = 5;
  static constexpr int kShakySolvesNeeded = 4;

  // The player's copy of the level is taken out of its track, so that a solve leads nowhere.
  LevelTrial(ScriptedPlayer& player, LevelSource level);

  void Start();

  // The seconds it took, or nothing if the level was not solved. Throws ScriptError for a stroke
  // that no finger could make.
  std::optional<double> Play(const Strokes& strokes);
  std::optional<double> PlaySolution() { return Play(level_.strokes); }

  // How many of the tries solve it with every point and every wait a little off.
  int CountShakySolves();

  // Left alone it is not solved, and no ball is destroyed.
  bool WaitsForThePlayer();

  // Straight strokes from each ball to its cup do not solve it. The first levels are excused.
  bool NeedsThought();

  // The hint as it is stored; nothing if the strokes do not solve the level while it is recorded.
  std::optional<std::string> RecordHint();
  bool FollowStoredHint();

 private:
  ScriptedPlayer& player_;
  LevelSource level_;
};
