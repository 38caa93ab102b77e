/*
 * Overwrites device details that would differ between machines, then builds the platform through
 * Restart, the one place where it is made.
 */
#include "support/TestPlatform.h"

using namespace std::chrono_literals;

namespace {
constexpr auto kStartTime = std::chrono::sys_days(2024y / std::chrono::June / 12) + 12h;
}  // namespace

DeviceInfo TestPlatform::DefaultInfo() {
  DeviceInfo info = DeviceInfo::Detect();
  info.model = "Test Model";
  info.operatingSystem = "Test OS 1.0";
  info.uniqueId = "0123456789abcdef0123456789abcdef";
  info.language = "en";
  info.country = "US";
  return info;
}

TestPlatform::TestPlatform(DeviceInfo info, Resources resources)
    : clock(kStartTime), info(std::move(info)), resources_(std::move(resources)) {
  // The parameter info has been moved from by now; Restart reads the member of the same name.
  Restart();
}

void TestPlatform::Restart() { platform_.emplace(clock, device, folder.path(), info, resources_); }

void TestPlatform::Settle() {
  while (platform_->http.inFlight() > 0) platform_->http.Poll(100ms);
}
