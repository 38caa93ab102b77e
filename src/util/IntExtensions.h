#pragma once

#include <string>

#include "util/Dates.h"

namespace IntExtensions {

// A countdown as "hh:mm:ss", or the date it ends on when that is 74 hours or more from `now`.
std::string ToTimeLeft(int secondsLeft, WallTime now);

}  // namespace IntExtensions
