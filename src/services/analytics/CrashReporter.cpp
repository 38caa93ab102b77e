/*
 * Logs the innermost cause it can name, one level deep, beside the last level set.
 */
#include "services/analytics/CrashReporter.h"

#include "util/Log.h"

namespace {

// rethrow_if_nested does nothing for an exception that wraps no other, which then falls through to
// its own text.
std::string Cause(const std::exception& exception) {
  try {
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    return inner.what();
  } catch (...) {  // it has no text to offer, so the outer one's must do
  }
  return exception.what();
}

}  // namespace

void CrashReporter::SetLevel(std::string level) {
  const std::scoped_lock lock(mutex_);
  level_ = std::move(level);
}

void CrashReporter::Report(const std::exception& exception) const {
  if (!enabled_) return;
  std::unique_lock lock(mutex_);
  const std::string level = level_;
  // Released before logging, so a slow log never holds up SetLevel.
  lock.unlock();
  Log::Error("Crash report (level {}): {}", level, Cause(exception));
}
