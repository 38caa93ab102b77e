#pragma once

#include <optional>

#include "platform/Files.h"
#include "platform/HeadlessDevice.h"
#include "platform/Platform.h"

// A platform that is the same on every machine: an empty data folder, a clock that stands still
// at noon UTC on 12 June 2024, and a device that only takes notes. Use it like a pointer.
class TestPlatform {
 public:
  // English, in the United States, with the real app version.
  static DeviceInfo DefaultInfo();

  explicit TestPlatform(DeviceInfo info = DefaultInfo(), Resources resources = Resources());

  // The app's next run: a new Platform, at the same address, on the same folder and clock.
  // Destroy whatever used the old one first.
  void Restart();

  // Polls until every request is answered, those that the answers set off included.
  void Settle();

  Platform& operator*() { return *platform_; }
  Platform* operator->() { return &*platform_; }

  const Files::TemporaryFolder folder;
  VirtualClock clock;
  HeadlessDevice device;
  DeviceInfo info;  // a change shows after Restart

 private:
  Resources resources_;
  std::optional<Platform> platform_;
};
