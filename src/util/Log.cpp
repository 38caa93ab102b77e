/*
 * Formats log lines and passes them to a coloured sink on standard error and to the registered
 * listeners. One shared State holds the logger, the listeners and their mutex. Lines are delivered
 * under that mutex, so a Listener destroyed on another thread waits until its callback has
 * returned.
 */
#include "util/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>
#include <vector>

namespace Log {
namespace {

struct State {
  State() {
    logger.set_pattern("%^%l%$: %v");
    logger.set_level(spdlog::level::warn);
  }

  spdlog::logger logger{"pobrix", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::recursive_mutex mutex;  // a listener may log
  std::vector<const Listener::Callback*> listeners;
};

State& state() {
  // Made on first use, so static objects elsewhere can log while they are being initialised.
  static State instance;
  return instance;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  // In the order of Level, whose value is the index.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  return kLevels[static_cast<std::size_t>(level)];
}

}  // namespace

void SetLevel(Level lowestShown) { state().logger.set_level(ToSpdlog(lowestShown)); }

void detail::Format(Level level, fmt::string_view format, fmt::format_args args) {
  State& log = state();
  const std::scoped_lock lock(log.mutex);
  // With a listener present the line is formatted even below the shown level; the logger then
  // drops it by itself.
  if (log.listeners.empty() && !log.logger.should_log(ToSpdlog(level))) return;
  const std::string line = fmt::vformat(format, args);
  log.logger.log(ToSpdlog(level), line);
  for (const Listener::Callback* listener : log.listeners) (*listener)(level, line);
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
  const std::scoped_lock lock(state().mutex);
  // The address stays valid because a Listener can be neither copied nor moved.
  state().listeners.push_back(&callback_);
}

Listener::~Listener() {
  const std::scoped_lock lock(state().mutex);
  std::erase(state().listeners, &callback_);
}

}  // namespace Log
