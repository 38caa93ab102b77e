/*
 * Formats the time left without wrapping the hours at a day: 90000 seconds give "25:00:00", and
 * the longest countdown in digits is "73:59:59".
 */
#include "util/IntExtensions.h"

#include <fmt/core.h>

namespace IntExtensions {
namespace {
constexpr std::chrono::seconds kLongestCountdown = std::chrono::hours(74);
}  // namespace

std::string ToTimeLeft(int secondsLeft, WallTime now) {
  const std::chrono::seconds left(secondsLeft);
  if (left >= kLongestCountdown) return Dates::ShortDate(now + left);
  return fmt::format("{:02}:{:02}:{:02}", secondsLeft / 3600, secondsLeft % 3600 / 60,
                     secondsLeft % 60);
}

}  // namespace IntExtensions
