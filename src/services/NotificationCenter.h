#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "util/Dates.h"

struct Platform;

// A desktop cannot schedule a notification, so this keeps the schedule in the data folder and shows
// each when it is due, or in the first run after that.
class NotificationCenter {
 public:
  enum class Status { Unknown, Scheduled, Delivered };

  explicit NotificationCenter(Platform& platform);

  Status StatusOf(int id) const;
  void Schedule(int id, std::string title, WallTime fireTime);
  void DeliverDue();

 private:
  struct Notification {
    std::string title;
    std::int64_t fireTime = 0;  // seconds since 1970
    bool delivered = false;
  };

  void Load();
  void Save() const;

  Platform& platform_;
  const std::filesystem::path file_;
  std::map<int, Notification> notifications_;  // by id
};
