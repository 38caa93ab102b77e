#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using WallTime = std::chrono::system_clock::time_point;

// Dates as the databases, the preferences and the server hold them: "yyyy-MM-dd HH:mm:ss".
namespace Dates {

enum class Zone { Local, Utc };

std::string Format(WallTime time, Zone zone = Zone::Local);

// Also reads a date without a time, as its midnight.
std::optional<WallTime> Parse(std::string_view text, Zone zone = Zone::Local);

// What the device's clock shows at that moment.
std::chrono::local_seconds OnLocalClock(WallTime time);

// The local day alone, the way the device's locale writes it.
std::string ShortDate(WallTime time);

}  // namespace Dates
