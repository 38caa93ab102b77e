/*
 * Brings the outside world together in one object, making the data folder before the preferences
 * open their file there.
 */
#include "platform/Platform.h"

#include "platform/Files.h"
#include "util/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPreferencesFile = "preferences.db";

// A failure is only logged, and the path comes back either way.
fs::path Made(fs::path folder) {
  if (const std::error_code error = Files::MakeFolder(folder)) {
    Log::Error("Cannot make the folder {}: {}", folder.string(), error.message());
  }
  return folder;
}

}  // namespace

// The parameter `dataFolder` has been moved from by the time `preferences` is set up, hence
// `this->`.
Platform::Platform(const Clock& clock, Device& device, fs::path dataFolder, DeviceInfo info,
                   Resources resources)
    : clock(clock),
      device(device),
      dataFolder(Made(std::move(dataFolder))),
      info(std::move(info)),
      resources(std::move(resources)),
      preferences(this->dataFolder / kPreferencesFile) {}
