/*
 * Holds a picture's pixels, or the path of a PNG and the size from its header until bitmap() has
 * to decode it. Paste changes the pixels and widens the rectangle in changed_ that tells what is
 * new.
 */
#include "engine/render/Texture.h"

#include <array>
#include <fstream>

#include "util/Log.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngWidthOffset = 16;  // the height follows; both are 32 bits, big-endian
constexpr std::uint32_t kLongestSide = 16384;

std::optional<glm::ivec2> ReadPngSize(const std::filesystem::path& file) {
  std::array<char, kPngWidthOffset + 8> header{};
  if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()) ||
      !std::string_view(header.data(), header.size()).starts_with(kPngSignature)) {
    return std::nullopt;
  }
  glm::uvec2 size(0);
  // Four bytes make each number, the highest first: 0, 0, 2, 128 give 2 * 256 + 128 = 640.
  for (int byte = 0; byte < 8; ++byte) {
    size[byte / 4] =
        size[byte / 4] << 8 | static_cast<std::uint8_t>(header[kPngWidthOffset + byte]);
  }
  // Compared while still unsigned, so a huge value cannot turn negative and slip through.
  if (size.x > kLongestSide || size.y > kLongestSide) return std::nullopt;
  return glm::ivec2(size);
}

}  // namespace

Texture::Texture(Bitmap bitmap, const TextureDef& def)
    : def_(def), size_(bitmap.size()), bitmap_(std::move(bitmap)) {}

TexturePtr Texture::Open(const std::filesystem::path& file) {
  const auto size = ReadPngSize(file);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(Bitmap({0, 0}));
  texture->size_ = *size;
  texture->file_ = file;
  // An empty bitmap_ is the sign that the file is yet to be decoded.
  texture->bitmap_.reset();
  return texture;
}

const Bitmap& Texture::bitmap() const {
  if (bitmap_) return *bitmap_;
  bitmap_ = Bitmap::Load(file_);
  if (!bitmap_ || bitmap_->size() != size_) {
    Log::Warning("The picture {} is damaged", file_.string());
    // White of the promised size keeps size() true, and being stored it also stops another attempt
    // and warning.
    bitmap_.emplace(size_, ToPixel(kWhite));
  }
  return *bitmap_;
}

void Texture::Paste(const Bitmap& patch, glm::ivec2 corner) {
  // Cut to the picture: a 4 by 4 patch at (-2, 0) marks x from 0 up to 2.
  const Region region{glm::max(corner, 0), glm::min(corner + patch.size(), size_)};
  if (region.from.x >= region.to.x || region.from.y >= region.to.y) return;
  // Called for its effect: it fills bitmap_, which the next line needs.
  bitmap();
  bitmap_->Paste(patch, corner);
  const Region before = changed_.value_or(region);
  changed_ = {glm::min(before.from, region.from), glm::max(before.to, region.to)};
}
