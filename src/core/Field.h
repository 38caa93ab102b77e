#pragma once

#include "records/GameGlobals.h"

// The playfield, in world units: x from 0 to kWidth, y up from 0, the sand's face at z = 0.
namespace Field {

inline constexpr float kWidth = GameGlobals::soilColumns * GameGlobals::soilCellSize;
inline constexpr float kBallDepth = 2.0f;  // cups too
inline constexpr float kObstacleDepth = 4.0f;

// The field fills the width of a screen of this shape, or a narrower one.
inline constexpr float kWidestAspect = 9.0f / 16.0f;

}  // namespace Field
