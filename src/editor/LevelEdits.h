#pragma once

#include "records/LevelData.h"

// Changes to a level's record that take more than a line.
namespace LevelEdits {

// To the nearest multiple of `step`, halves to even.
float RoundToStep(float value, double step);

bool HasSand(const LevelData& level, int column, int row);

// The top row, which few screens show, follows the one below it.
void SetSand(LevelData& level, int column, int row, bool sand);

void FlipHorizontal(LevelData& level);

// By one row of sand.
void MoveUp(LevelData& level);
void MoveDown(LevelData& level);

}  // namespace LevelEdits
