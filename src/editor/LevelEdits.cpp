/*
 * Changes a level's record without touching the scene, so a caller has to have the level built
 * again afterwards. Sand lies row by row in one array with row 0 at the bottom, and moving or
 * mirroring treats the sand and the positions alike.
 */
#include "editor/LevelEdits.h"

#include <algorithm>

#include "core/Field.h"

namespace LevelEdits {
namespace {

using GameGlobals::soilCellSize;
using GameGlobals::soilColumns;

// Does not check the range. A row equal to rows() gives the end of the last row, which
// FlipHorizontal uses.
auto Row(LevelData& level, int row) { return level.soilItems.begin() + row * soilColumns; }

void CopyRow(LevelData& level, int from, int to) {
  std::copy_n(Row(level, from), soilColumns, Row(level, to));
}

void ForEachPosition(LevelData& level, auto change) {
  for (const auto& obstacle : level.obstacles) change(obstacle->pos);
  for (const auto& item : level.ballItems) {
    change(item->startPos);
    change(item->basketPos);
  }
}

float MirroredRotation(const Obstacle& obstacle) {
  switch (obstacle.type) {
    using enum ObstacleType;
    // These face up, where the others lie along their x axis; a bumper's length is no part of
    // its turn.
    case Turbine:
    case Bumper:
    case Balloon:
    case SpikeWall:
      return 0.0f - obstacle.rotation;  // never "-0" in the panel
    case ArcWall:
      // An arc of length 90 at rotation 20 spans 20 to 110. Mirrored it spans 70 to 160, so it
      // starts at 180 - 90 - 20 = 70.
      return 180.0f - obstacle.length - obstacle.rotation;
    default:
      return 180.0f - obstacle.rotation;
  }
}

}  // namespace

float RoundToStep(float value, double step) {
  const double steps = std::nearbyint(value / step);
  // 7.3 in steps of 0.5 is 14.6 steps, so 15 and 7.5. A small negative value rounds to -0.0, which
  // equals 0.0 and comes back as plain 0.
  return steps == 0.0 ? 0.0f : static_cast<float>(steps * step);
}

bool HasSand(const LevelData& level, int column, int row) {
  return level.soilItems[column + row * soilColumns];
}

void SetSand(LevelData& level, int column, int row, bool sand) {
  Row(level, row)[column] = sand;
  // The top row repeats the one below it: with 10 rows, setting row 8 sets row 9 too.
  if (row == level.rows() - 2) Row(level, row + 1)[column] = sand;
}

void FlipHorizontal(LevelData& level) {
  ForEachPosition(level, [](Vec2& pos) { pos.x = Field::kWidth - pos.x; });
  for (const auto& obstacle : level.obstacles) obstacle->rotation = MirroredRotation(*obstacle);
  for (int row = 1; row < level.rows(); ++row) std::reverse(Row(level, row), Row(level, row + 1));
}

void MoveUp(LevelData& level) {
  ForEachPosition(level, [](Vec2& pos) { pos.y += soilCellSize; });
  // Runs from the top down, so that a row is copied before it is overwritten. The other way round,
  // row 0 would spread over the whole level.
  for (int row = level.rows() - 2; row > 0; --row) CopyRow(level, row - 1, row);
}

void MoveDown(LevelData& level) {
  ForEachPosition(level, [](Vec2& pos) { pos.y -= soilCellSize; });
  // Runs from the bottom up for the same reason. Row 0 is lost, and the top row stays as it was.
  for (int row = 0; row < level.rows() - 1; ++row) CopyRow(level, row + 1, row);
}

}  // namespace LevelEdits
