#include "services/analytics/EventFiles.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "services/analytics/AnalyticsLog.h"

namespace fs = std::filesystem;
using AnalyticsLog::kTracker;

namespace {
constexpr std::string_view kExtension = ".jsonl";
}

EventFiles::EventFiles(fs::path folder, int maxEventsPerFile, const Clock& clock)
    : folder_(std::move(folder)), maxEventsPerFile_(maxEventsPerFile), clock_(clock) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) Log::Warning("Cannot make {}: {}", folder_.string(), error.message());
}

void EventFiles::Append(std::string_view json) {
  const std::scoped_lock lock(mutex_);
  AnalyticsLog::Log(kTracker, "Track event: {}", json);
  if (!current_) {
    current_ = UnusedFile();
    eventsInCurrent_ = 0;
  }
  std::ofstream file(*current_, std::ios::app | std::ios::binary);
  file << fmt::format("{}\n", json) << std::flush;
  if (!file) AnalyticsLog::Log(kTracker, "Cannot write to {}", current_->string());

  // A failed write may leave half a line, which would spoil the next event too.
  if (++eventsInCurrent_ >= maxEventsPerFile_ || !file) {
    current_.reset();
    AnalyticsLog::Log(kTracker, "Events file name updated");
  }
}

std::vector<std::string> EventFiles::Seal() {
  const std::scoped_lock lock(mutex_);
  current_.reset();

  std::vector<std::pair<fs::file_time_type, std::string>> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
    if (entry->path().extension() != kExtension || !entry->is_regular_file(error)) continue;
    files.emplace_back(entry->last_write_time(error), entry->path().filename());
  }
  std::ranges::sort(files);

  std::vector<std::string> names;
  for (auto& [time, name] : files) names.push_back(std::move(name));
  return names;
}

std::optional<std::vector<std::string>> EventFiles::Read(const std::string& name) const {
  std::unique_lock lock(mutex_);
  std::optional<std::string> text = Files::Read(folder_ / name);
  lock.unlock();
  if (!text) return std::nullopt;

  std::vector<std::string> events;
  std::istringstream lines(std::move(*text));
  for (std::string line; std::getline(lines, line);) {
    // One line torn by a crash would make the whole batch invalid, at every try. A power cut pads
    // with zeros, which the parser takes for the end of the text.
    if (line.starts_with('{') && line.find('\0') == std::string::npos &&
        nlohmann::json::accept(line)) {
      events.push_back(line);
    } else if (!line.empty()) {
      AnalyticsLog::Log(kTracker, "Dropped a damaged line of '{}'", name);
    }
  }
  return events;
}

bool EventFiles::Delete(const std::string& name) {
  const std::scoped_lock lock(mutex_);
  AnalyticsLog::Log(kTracker, "Delete file: '{}' File", name);
  std::error_code error;
  fs::remove(folder_ / name, error);
  return !error;
}

// A file of the same second may be on its way, and would take the new events with it when deleted.
fs::path EventFiles::UnusedFile() {
  const std::int64_t now = std::chrono::system_clock::to_time_t(clock_.Now());
  std::error_code ignored;
  fs::path file;
  do {
    lastStamp_ = std::max(now, lastStamp_ + 1);
    file = folder_ / fmt::format("events_{}{}", lastStamp_, kExtension);
  } while (fs::exists(file, ignored));
  return file;
}
