#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "util/Dates.h"
#include "util/Singleton.h"

class LocalDB;
class NotificationCenter;

// Announces each coming stage of the main track at the moment of its release.
class TQNotificationManager : public Component, public Singleton<TQNotificationManager> {
 public:
  using Localize = std::function<std::string(std::string_view key, std::string_view english)>;

  TQNotificationManager(const LocalDB& localDB, Localize localize);
  ~TQNotificationManager() override;

  // After each stage sync. A stage that has a notification already keeps it.
  void ScheduleLocalNotifications();
  void SetupNotification(std::string message, WallTime fDate, int id);

  bool NotificationsAccepted() const;
  // Local notifications need no permission, so there is nothing to ask the system for.
  void RegisterForNotifications() {}

 private:
  void OnCreate() override;
  void OnFrame() override;

  const LocalDB& localDB_;
  Localize localize_;
  std::unique_ptr<NotificationCenter> center_;
};
