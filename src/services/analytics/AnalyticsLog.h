#pragma once

#include "util/Log.h"

// The sender's trace. Unlike OmbrelLog it is safe on any thread.
namespace AnalyticsLog {

inline constexpr std::string_view kTracker = "Analytics - Tracker";
inline constexpr std::string_view kSender = "Analytics - Sender";

template <class... Args>
void Log(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  ::Log::Debug("{}: {}", tag, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace AnalyticsLog
