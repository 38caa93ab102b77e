#include "platform/Platform.h"

#include "util/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPreferencesFile = "preferences.db";

fs::path Made(fs::path folder) {
  std::error_code error;
  // For the player's eyes only: it will hold their sign-in.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) Log::Error("Cannot make the folder {}: {}", folder.string(), error.message());
  return folder;
}

}  // namespace

Platform::Platform(const Clock& clock, Device& device, fs::path dataFolder, DeviceInfo info,
                   Resources resources)
    : clock(clock),
      device(device),
      dataFolder(Made(std::move(dataFolder))),
      info(std::move(info)),
      resources(std::move(resources)),
      preferences(this->dataFolder / kPreferencesFile) {}
