#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/ScriptedPlayer.h"
#include "levels/CarelessPlay.h"

// How a trial's finger digs.
struct Hand {
  float speed = ScriptedPlayer::kDigSpeed;  // world units/s
  bool digsOnlyWhatItSees = false;          // or a stroke off the screen is an error
  bool waitsForTheView = false;  // to stop scrolling before the first stroke, as a player does
};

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
  std::optional<double> Play(const Strokes& strokes, Hand hand = {});
  std::optional<double> PlaySolution() { return Play(level_.strokes); }

  // How many of the tries solve it with every point and every wait a little off.
  int CountShakySolves();

  // Left alone it is not solved, and no ball is destroyed.
  bool WaitsForThePlayer();

  // Straight strokes from each ball to its cup do not solve it, nor from just below each ball to
  // just above its cup, at a few distances. The first levels are excused.
  bool NeedsThought();

  // The first sweep that digs the whole field away and solves the level, if one does, each begun
  // once the view is still and again a moment later. The first stage is excused.
  std::optional<std::string> SweepThatSolvesIt();

  struct CarelessSolves {
    int aimed = 0;  // of the attempts that aim at the cups
    int seen = 0;   // of those that dig the level's own ways, in any order and at any pace
    int seenAttempts = 0;
  };
  // How many of these careless attempts solve it: strokes from each ball towards its cup, with some
  // waver, in various orders, with and without waits.
  CarelessSolves CountCarelessSolves(int attempts);

  // The hint as it is stored; nothing if the strokes do not solve the level while it is recorded.
  std::optional<std::string> RecordHint();
  bool FollowStoredHint();

 private:
  bool IsInFirstStage() const;
  bool PlayCareless(CarelessPlay::Attempt& attempt);

  ScriptedPlayer& player_;
  LevelSource level_;
};
