/*
 * Cuts the middle 9:16 out of a screen capture, scales it to a fixed size and encodes it as JPEG.
 */
#include "editor/publish/Screenshot.h"

#include "engine/render/Bitmap.h"
#include "util/Log.h"

namespace {

constexpr glm::ivec2 kSize{372, 660};
constexpr int kQuality = 99;

int Even(int number) { return number / 2 * 2; }

}  // namespace

Screenshot::Area Screenshot::AreaOf(glm::ivec2 screenSize) {
  // A 1920 by 1080 screen gives height 1080, width 606 (607 made even) and corner (657, 0).
  const int height = Even(screenSize.y);
  const int width = std::min(Even(height * 9 / 16), screenSize.x);
  return {{(screenSize.x - width) / 2, 0}, {width, height}};
}

std::string Screenshot::ToJpeg(const Bitmap& screen) {
  const auto [corner, size] = AreaOf(screen.size());
  Log::Debug("take screenshot:({}, {}, {}, {})", corner.x, corner.y, size.x, size.y);
  // Area measures from the bottom, the crop from the top.
  const glm::ivec2 topLeft{corner.x, screen.size().y - corner.y - size.y};
  return screen.Cropped(topLeft, size).Scaled(kSize).EncodeJpeg(kQuality);
}
