#pragma once

#include <memory>

#include "platform/Device.h"

// The player's own Linux desktop. No call waits for it.
class DesktopDevice final : public Device {
 public:
  DesktopDevice();
  ~DesktopDevice() override;

  // Whether any interface leads off this machine. Safe from any thread.
  bool IsNetworkReachable() const override;

  void OpenUrl(std::string_view url) override;
  void ShowNotification(std::string_view title, std::string_view text) override;
  void Vibrate(Haptic strength) override;

 private:
  class Rumbler;
  std::unique_ptr<Rumbler> rumbler_;
};
