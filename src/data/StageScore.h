#pragma once

// Each this many solved levels open one more stage of a track.
inline constexpr int kSolvesPerStage = 18;
