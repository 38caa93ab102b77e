#pragma once

#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "pack/LevelSource.h"

// How a player digs who does not stop to think: sweeps that clear the field without aim, and quick
// strokes from each ball towards its cup. A level that asks for thought survives the first and
// seldom falls to the second.
namespace CarelessPlay {

using Strokes = std::vector<LevelSource::Stroke>;

struct Sweep {
  std::string_view name;
  Strokes strokes;
  float speed;  // world units/s
};

// The field dug away from the top down, row by row or column by column, from either side, at a
// player's pace; one of them frees each ball first.
std::vector<Sweep> Sweeps(const LevelData& level);

// Whether a ball fits here among the level's solid things, sand aside.
using IsOpen = std::function<bool(Vec2)>;

// One careless attempt: the balls in some order, each dug towards its cup with some waver, at one
// of three paces: hardly a pause between strokes, a short pause, or a long look at what the last
// stroke set going. Most strokes steer round whatever solid thing is in the way, by some route or
// other; the rest go more or less straight. A third of the attempts see the way instead: they dig
// the level's own strokes, but in any order, with waver and at any pace, as a player who sees the
// way and not when to take each part of it.
class Attempt {
 public:
  Attempt(int level_id, int number);

  // The balls' indices in the order this attempt digs them.
  const std::vector<int>& Order(int balls);
  float WaitBefore(int stroke);
  std::vector<Vec2> Stroke(Vec2 ball, Vec2 cup, const IsOpen& isOpen);

  bool seesTheWay() const { return seesTheWay_; }
  Strokes TheWaySeen(const Strokes& solution);

 private:
  float Fraction();  // 0..1
  float Between(float low, float high) { return low + (high - low) * Fraction(); }
  std::vector<Vec2> Route(Vec2 from, Vec2 to, const IsOpen& isOpen);
  std::vector<Vec2> Wavering(const std::vector<Vec2>& path);

  enum class Pace { kHasty, kPatient, kWatchful };

  std::minstd_rand random_;
  std::vector<int> order_;
  Pace pace_;
  bool seesTheWay_;
};

}  // namespace CarelessPlay
