/*
 * Turns picture bytes into a bitmap and back, and copies, crops and resamples its pixels. Decoding
 * and encoding both wrap the pixel array in a temporary SDL surface, which the one blits into and
 * the other reads from. Both encoders share a helper that gives SDL_image a stream appending to a
 * string. Cropping is a paste at the negated corner, and scaling calls itself for each halving
 * before it samples.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/Files.h"
#include "util/Log.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A view of the bitmap's own pixels.
Surface SurfaceOver(const Bitmap& bitmap) {
  const glm::ivec2 size = bitmap.size();
  // The surface borrows the pixels, so it must not outlive the bitmap, and freeing it leaves them
  // alone.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels().data()), size.x,
                                             size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts items here, not bytes, and takes a smaller number for a failed write.
    return count;
  };
  sink.seek = [](SDL_RWops* self, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };

  const Surface surface = SurfaceOver(bitmap);
  // On failure the bytes written so far are dropped, so a caller never gets half a file.
  if (!bitmap.pixels().empty() && surface && save(surface.get(), &sink) == 0) return bytes;
  Log::Error("Cannot encode a picture of {} x {} pixels", bitmap.size().x, bitmap.size().y);
  return {};
}

// Weighted by alpha, or the colour of clear pixels would seep into their neighbours.
Pixel Sample(const Bitmap& bitmap, Vec2 point) {
  const Vec2 weight = glm::fract(point);
  const auto tap = [&](int dx, int dy) {
    // Beyond the rim the edge pixels repeat: a point at -0.25 has its left tap at -1, which
    // becomes 0.
    const glm::ivec2 at = glm::clamp(glm::ivec2(glm::floor(point)) + glm::ivec2(dx, dy),
                                     glm::ivec2(0), bitmap.size() - 1);
    const Color color = ToColor(bitmap.at(at.x, at.y));
    return Vec4(Vec3(color) * color.a, color.a);
  };
  const Vec4 sum = glm::mix(glm::mix(tap(0, 0), tap(1, 0), weight.x),
                            glm::mix(tap(0, 1), tap(1, 1), weight.x), weight.y);
  // Undoes the weighting; where all four taps are clear there is no colour to recover and nothing
  // to divide by.
  return sum.a > 0.0f ? ToPixel({Vec3(sum) / sum.a, sum.a}) : Pixel(0);
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return std::nullopt;
  const bool known = IMG_isPNG(source) || IMG_isJPG(source);
  const Surface file(known ? IMG_Load_RW(source, SDL_FALSE) : nullptr, SDL_FreeSurface);
  SDL_RWclose(source);
  if (!file) return std::nullopt;

  Bitmap bitmap({file->w, file->h});
  // Blending over the clear bitmap would darken half transparent colours; this copies colour and
  // alpha as they are.
  SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(file.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  const auto bytes = Files::Read(file);
  return bytes ? Decode(*bytes) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) {
    return IMG_SavePNG_RW(surface, sink, SDL_FALSE);
  });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* sink) {
    return IMG_SaveJPG_RW(surface, sink, SDL_FALSE, std::clamp(quality, 1, 100));
  });
}

void Bitmap::Paste(const Bitmap& patch, glm::ivec2 corner) {
  const glm::ivec2 from = glm::max(corner, 0);
  const glm::ivec2 to = glm::min(corner + patch.size_, size_);
  // Without overlap in x the count below would be negative and the indices out of range. Rows need
  // no such check, as the loop just does not run.
  if (from.x >= to.x) return;
  for (int y = from.y; y < to.y; ++y) {
    std::copy_n(&patch.at(from.x - corner.x, y - corner.y), to.x - from.x, &at(from.x, y));
  }
}

Bitmap Bitmap::Cropped(glm::ivec2 corner, glm::ivec2 size) const {
  Bitmap part(size);
  part.Paste(*this, -corner);
  return part;
}

Bitmap Bitmap::Scaled(glm::ivec2 size) const {
  Bitmap scaled(size);
  if (pixels_.empty() || scaled.pixels_.empty()) return scaled;
  // Each axis at most halves per stage, since a sample reads only two pixels along it. From 100 to
  // 20 it goes through 50 and 25.
  if (const glm::ivec2 stage = glm::max(size, (size_ + 1) / 2); stage != size) {
    return Scaled(stage).Scaled(size);
  }
  const Vec2 step = Vec2(size_) / Vec2(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Pixel centres lie at halves. Shrinking 4 to 2, pixel 0 samples at 0.5 * 2 - 0.5 = 0.5,
      // midway between pixels 0 and 1.
      scaled.at(x, y) = Sample(*this, (Vec2(x, y) + 0.5f) * step - 0.5f);
    }
  }
  return scaled;
}
