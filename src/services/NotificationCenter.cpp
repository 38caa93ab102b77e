/*
 * Keeps notifications in a map that mirrors a JSON file, and shows those whose time has come. The
 * constructor loads the file, and each change to the map rewrites it whole, so the schedule
 * outlives the run. Delivered entries stay in the map, which lets callers tell them from ids never
 * scheduled.
 */
#include "services/NotificationCenter.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "util/Log.h"

using nlohmann::json;
using std::chrono::seconds;

NotificationCenter::NotificationCenter(Platform& platform)
    : platform_(platform), file_(platform.dataFolder / "notifications.json") {
  Load();
}

NotificationCenter::Status NotificationCenter::StatusOf(int id) const {
  const auto found = notifications_.find(id);
  if (found == notifications_.end()) return Status::Unknown;
  return found->second.delivered ? Status::Delivered : Status::Scheduled;
}

// An id already present is overwritten and counts as undelivered again. The time is rounded up to
// a whole second, so 10.2 becomes 11 and nothing shows early.
void NotificationCenter::Schedule(int id, std::string title, WallTime fireTime) {
  notifications_[id] = {
      .title = std::move(title),
      .fireTime = std::chrono::ceil<seconds>(fireTime).time_since_epoch().count()};
  Save();
}

void NotificationCenter::DeliverDue() {
  const std::int64_t now = std::chrono::system_clock::to_time_t(platform_.clock.Now());
  for (auto& [id, notification] : notifications_) {
    if (notification.delivered || now < notification.fireTime) continue;
    notification.delivered = true;
    // Saved before showing, so a run that ends in between doesn't show it again next time.
    Save();
    platform_.device.ShowNotification(notification.title, "");
  }
}

// No file means an empty schedule. Entries read before a faulty one are kept.
void NotificationCenter::Load() {
  const std::optional<std::string> text = Files::Read(file_);
  if (!text) return;
  try {
    for (const json& entry : json::parse(*text)) {
      notifications_[entry.at("id")] = {.title = entry.at("title"),
                                        .fireTime = entry.at("fire_time"),
                                        .delivered = entry.at("delivered")};
    }
  } catch (const json::exception& error) {  // the next stage sync schedules what is lost
    Log::Warning("Setting aside the damaged {}: {}", file_.string(), error.what());
    Files::SetAside(file_);
  }
}

void NotificationCenter::Save() const {
  json entries = json::array();
  for (const auto& [id, notification] : notifications_) {
    entries.push_back({{"id", id},
                       {"title", notification.title},
                       {"fire_time", notification.fireTime},
                       {"delivered", notification.delivered}});
  }
  // The replace handler turns invalid UTF-8 in a title into U+FFFD, where the default would throw.
  if (!Files::Replace(file_, entries.dump(-1, ' ', false, json::error_handler_t::replace))) {
    Log::Warning("Cannot write {}", file_.string());
  }
}
