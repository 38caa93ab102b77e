/*
 * Builds a fixed level record and the strokes to play on it, both in world units with y pointing
 * up. The strokes are laid out around the record's obstacles, so moving one means checking the
 * other.
 */
#include "drive/BusyLevel.h"

#include <initializer_list>

namespace BusyLevel {

LevelData Record() {
  using enum ObstacleType;
  LevelData level;
  level.ballItems.Add({.startPos = {20, 66}, .basketPos = {34, 12}});
  // Each turbine sits 18 units, half the hole's length, below the position of its upright hole.
  // The fire ball and the box lie within 5 units of the middle hole's position, again half its
  // length.
  for (const Obstacle& obstacle : std::initializer_list<Obstacle>{
           {.type = CutHole, .pos = {5, 48}, .length = 36, .rotation = 90},
           {.type = Turbine, .pos = {5, 30}},
           {.type = CutHole, .pos = {35, 48}, .length = 36, .rotation = 90},
           {.type = Turbine, .pos = {35, 30}},
           {.type = WaterHole, .pos = {16, 16}, .length = 16, .radius = 3, ._height = 5.3f},
           {.type = CutHole, .pos = {20, 38}, .length = 14, .radius = 4},
           {.type = Belt, .pos = {20, 35}, .length = 12, .offset = 10, ._height = 4},
           {.type = StoneBall, .pos = {24, 39}},
           {.type = CutHole, .pos = {20, 53}, .length = 10},
           {.type = FireBall, .pos = {16, 53}},
           {.type = Box, .pos = {23, 53}, .length = 4},
       }) {
    level.obstacles.Add(obstacle);
  }
  return level;
}

// Through the sand on either side of the tunnels, without opening a way to the cup.
std::vector<LevelSource::Stroke> Strokes() {
  // ScriptedPlayer::Play waits before each stroke. The first is about 27 units long, 0.7 s at
  // kDigSpeed. The corner nearest to the cup at (34, 12) is (29, 18), 7.8 units away.
  return {
      {.wait = 1.0f, .dig = {{11, 70}, {14, 62}, {10, 55}, {13, 45}}},
      {.wait = 0.5f, .dig = {{29, 70}, {26, 63}, {30, 57}, {27, 47}}},
      {.wait = 0.5f, .dig = {{29, 31}, {21, 28}, {12, 31}, {20, 25}}},
      {.wait = 1.0f, .dig = {{9, 22}, {12, 11}, {22, 6}}},
      {.wait = 0.5f, .dig = {{39, 68}, {38, 56}, {39, 44}}},
      {.wait = 0.5f, .dig = {{1, 68}, {2, 56}, {1, 40}}},
      {.wait = 1.0f, .dig = {{25, 22}, {29, 18}, {26, 12}}},
  };
}

}  // namespace BusyLevel
