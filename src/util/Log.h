#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The game's log, on standard error. A normal run shows warnings and errors only, and has none.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

void SetLevel(Level lowestShown);

namespace detail {
void Format(Level level, fmt::string_view format, fmt::format_args args);
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  detail::Format(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  detail::Format(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  detail::Format(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  detail::Format(Level::Error, format, fmt::make_format_args(args...));
}

// Hears every line, shown or not, for as long as it lives, on the thread that wrote the line.
class Listener {
 public:
  using Callback = std::function<void(Level, std::string_view)>;

  explicit Listener(Callback callback);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  Callback callback_;
};

}  // namespace Log
