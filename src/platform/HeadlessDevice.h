#pragma once

#include <vector>

#include "platform/Device.h"

// The device of tools and tests: it only notes what it was asked to do.
class HeadlessDevice final : public Device {
 public:
  struct Notification {
    std::string title;
    std::string text;
  };

  bool IsNetworkReachable() const override { return online; }
  void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
  void ShowNotification(std::string_view title, std::string_view text) override {
    notifications.push_back({std::string(title), std::string(text)});
  }
  void Vibrate(Haptic strength) override { vibrations.push_back(strength); }

  bool online = true;
  std::vector<std::string> openedUrls;
  std::vector<Notification> notifications;
  std::vector<Haptic> vibrations;
};
