#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Http.h"

struct LevelData;
struct Solution;

// The editor's unsigned uploads, with their fields in the protocol's order.
namespace UploadForms {

inline constexpr std::string_view kLevelPath = "wizards/upload_level.php";
inline constexpr std::string_view kScreenshotPath = "wizards/upload_screenshot.php";

struct Sender {
  std::uint64_t frameCount = 0;
  std::string user_id;
};

// The server tells a new level, a save and a submission apart by what is added to this.
WebForm Level(const Sender& sender, const LevelData& level, const Solution& solution);
WebForm Screenshot(const Sender& sender, int level_id);
void AddScreenshot(WebForm& form, std::string jpeg);

}  // namespace UploadForms
