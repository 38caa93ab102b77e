/*
 * Schedules one notification for each main-track stage still to be released and shows the due ones
 * every frame. The stage's id serves as the notification's id, so repeated scheduling adds no
 * duplicates.
 */
#include "services/TQNotificationManager.h"

#include <array>

#include "data/LocalDB.h"
#include "platform/Platform.h"
#include "services/NotificationCenter.h"
#include "util/Log.h"

namespace {
// Indexed by the status value, so the order must follow the Status enum.
constexpr std::array kStatusNames{"Unknown", "Scheduled", "Delivered"};
}

TQNotificationManager::TQNotificationManager(const LocalDB& localDB, Localize localize)
    : localDB_(localDB), localize_(std::move(localize)) {}

TQNotificationManager::~TQNotificationManager() = default;

// Must run before the first frame or any scheduling, as both use the center unchecked.
void TQNotificationManager::OnCreate() {
  center_ = std::make_unique<NotificationCenter>(platform());
}

void TQNotificationManager::OnFrame() { center_->DeliverDue(); }

void TQNotificationManager::ScheduleLocalNotifications() {
  for (const LocalDB::Stage& stage : localDB_.GetStages(Rows::kMainTrack)) {
    const std::chrono::seconds wait(stage.SecondsTilRelease(true));
    if (wait.count() <= 0) continue;
    SetupNotification(localize_("new_stage_release", "New levels have just been released!"),
                      platform().clock.Now() + wait, stage.id);
  }
}

void TQNotificationManager::SetupNotification(std::string message, WallTime fDate, int id) {
  Log::Debug("Schedule notificaton: {}date:{} id:{}", message, Dates::Format(fDate), id);
  const NotificationCenter::Status status = center_->StatusOf(id);
  Log::Debug("status:{}", kStatusNames[static_cast<std::size_t>(status)]);
  // A stage already scheduled keeps its first time and text, and one already delivered isn't
  // announced again.
  if (status == NotificationCenter::Status::Unknown)
    center_->Schedule(id, std::move(message), fDate);
}

bool TQNotificationManager::NotificationsAccepted() const {
  return platform().preferences.HasKey("device_token_hex");
}
