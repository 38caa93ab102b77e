#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/Math.h"

// Red, green, blue and alpha, not premultiplied.
using Pixel = glm::u8vec4;

inline Pixel ToPixel(Color color) { return Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); }
inline Color ToColor(Pixel pixel) { return Color(pixel) / 255.0f; }

// A picture in memory. Pixel (0, 0) is the top left one, as in a file.
class Bitmap {
 public:
  explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0))
      : size_(glm::max(size, 0)), pixels_(static_cast<std::size_t>(size_.x) * size_.y, fill) {}

  // From a PNG or JPEG; nothing if it is neither or damaged.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  static std::optional<Bitmap> Load(const std::filesystem::path& file);

  // The bytes of a file. Empty, and logged, if the picture cannot be encoded.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;  // 1..100

  glm::ivec2 size() const { return size_; }
  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
  const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
  std::span<Pixel> pixels() { return pixels_; }
  std::span<const Pixel> pixels() const { return pixels_; }

  // Copies `patch` in, its top left pixel at `corner`. What falls outside is dropped.
  void Paste(const Bitmap& patch, glm::ivec2 corner);

  // The part whose top left pixel is `corner`; clear where it reaches outside.
  Bitmap Cropped(glm::ivec2 corner, glm::ivec2 size) const;

  // Bilinear, in stages when it shrinks a lot, so that every pixel counts.
  Bitmap Scaled(glm::ivec2 size) const;

  bool operator==(const Bitmap&) const = default;

 private:
  glm::ivec2 size_;
  std::vector<Pixel> pixels_;
};
