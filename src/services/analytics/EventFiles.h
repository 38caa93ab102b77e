#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Clock;

// The queue on disk: a folder of files with one JSON object to a line. Safe from any thread.
class EventFiles {
 public:
  // Makes the folder.
  EventFiles(std::filesystem::path folder, int maxEventsPerFile, const Clock& clock);

  // Once this returns, the event survives a kill.
  void Append(std::string_view json);

  // The names of all files, oldest first. None of them is ever appended to again.
  std::vector<std::string> Seal();

  // The whole events of a file; nothing if it cannot be read.
  std::optional<std::vector<std::string>> Read(const std::string& name) const;
  bool Delete(const std::string& name);

 private:
  std::filesystem::path UnusedFile();

  const std::filesystem::path folder_;
  const int maxEventsPerFile_;
  const Clock& clock_;

  mutable std::mutex mutex_;  // around every file access, and for the members below
  std::optional<std::filesystem::path> current_;  // named when its first event comes
  int eventsInCurrent_ = 0;
  std::int64_t lastStamp_ = 0;
};
