#pragma once

#include <cstdint>

// The scene's clocks, in seconds. Game time stands still through a stall; real time does not.
struct Time {
  double now = 0.0;    // game time of this frame, or of the physics step being run
  float delta = 0.0f;  // game time since the frame before; in a physics step, the step's length
  double real = 0.0;
  float realDelta = 0.0f;
  float stepLength = 0.02f;
  std::uint64_t frame = 0;
};
