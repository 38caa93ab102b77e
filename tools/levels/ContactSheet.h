#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "levels/LevelTrial.h"

// Pictures of levels for their designers. The player must be able to draw.
namespace ContactSheet {

// The whole level at rest, with its strokes in red and the ways that its balls then take.
Bitmap Plan(ScriptedPlayer& player, const LevelSource& level);

// The solution, in `count` evenly spaced moments.
std::vector<Bitmap> Film(ScriptedPlayer& player, const LevelSource& level, int count);

Bitmap Arrange(const std::vector<Bitmap>& pictures, int columns);

}  // namespace ContactSheet
