#pragma once

#include <filesystem>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"

// The world outside the game, as one run of it sees it.
struct Platform {
  // Makes the data folder if it is missing. The clock and the device must outlive this.
  Platform(const Clock& clock, Device& device, std::filesystem::path dataFolder,
           DeviceInfo info = DeviceInfo::Detect(), Resources resources = Resources());

  const Clock& clock;
  Device& device;
  const std::filesystem::path dataFolder;
  const DeviceInfo info;
  const Resources resources;
  Preferences preferences;
  HttpClient http;  // polled once a frame, on the main thread
};
