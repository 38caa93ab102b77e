#pragma once

#include <exception>
#include <mutex>
#include <string>

// Writes unexpected exceptions to the log, with the level being played. Safe from any thread.
class CrashReporter {
 public:
  explicit CrashReporter(bool enabled) : enabled_(enabled) {}

  void SetLevel(std::string level);

  // An exception that wraps another is reported as that other.
  void Report(const std::exception& exception) const;

 private:
  const bool enabled_;
  mutable std::mutex mutex_;
  std::string level_ = "none";
};
