/*
 * Keeps a list of log lines with their levels, filled by a listener and read by tests, possibly on
 * different threads. One mutex guards the list, and readers get copies, so a result does not
 * change while logging goes on.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "util/Log.h"

// Collects what any thread logs while it lives.
class LogCapture {
 public:
  std::vector<std::string> lines(Log::Level lowest = Log::Level::Debug) const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& [level, text] : lines_) {
      if (level >= lowest) texts.push_back(text);
    }
    return texts;
  }

  // Warnings and errors: what a player would see.
  std::vector<std::string> problems() const { return lines(Log::Level::Warning); }

  // How many lines hold `text`.
  int Count(std::string_view text) const {
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(std::ranges::count_if(
        lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
  bool Contains(std::string_view text) const { return Count(text) > 0; }

  void Clear() {
    const std::scoped_lock lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<Log::Level, std::string>> lines_;
  // Declared last, so it is built after the mutex and the list it writes to, and destroyed before
  // them.
  Log::Listener listener_{[this](Log::Level level, std::string_view text) {
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(level, text);
  }};
};
