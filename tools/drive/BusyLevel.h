#pragma once

#include <vector>

#include "pack/LevelSource.h"
#include "records/LevelData.h"

// A level that keeps every part of the game at work at once, for measuring what it costs.
namespace BusyLevel {

// Two turbines, a pool of 150 drops, a belt and a fire.
LevelData Record();

// A player who digs all over it, while everything goes on.
std::vector<LevelSource::Stroke> Strokes();

}  // namespace BusyLevel
