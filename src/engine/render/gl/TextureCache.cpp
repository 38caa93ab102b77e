/*
 * Mirrors textures into GL textures and uploads just the region that changed. Bind finds or
 * creates the copy, binds it with one of two shared samplers, and passes pending changes to
 * Upload, which relies on that binding. The copies are keyed by weak pointers and so keep no
 * texture alive; DropUnused deletes those whose texture is gone.
 */
#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <bit>

#include "engine/render/Renderer.h"

TextureCache::TextureCache(RenderStats& stats)
    : stats_(stats), white_(std::make_shared<Texture>(Bitmap({1, 1}, ToPixel(kWhite)))) {
  for (const bool repeat : {false, true}) {
    const GLuint sampler = samplers_[repeat];
    // Blending two mipmaps would double the cost of a pixel on a software rasteriser.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void TextureCache::Bind(const TexturePtr& texture, GLuint unit, bool repeat) {
  // The nested call goes no deeper, as white_ is 1 by 1.
  if (!texture || texture->size().x == 0 || texture->size().y == 0) {
    return Bind(white_, unit, repeat);
  }
  const auto [copy, isNew] = copies_.try_emplace(texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy->second);
  glBindSampler(unit, samplers_[repeat]);
  if (isNew) {
    const glm::ivec2 size = texture->size();
    // Counts the halvings of the longer side down to 1: 256 gives 9 levels, 100 gives 7.
    const auto levels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
    glTexStorage2D(GL_TEXTURE_2D, texture->def_.mipmaps ? static_cast<GLsizei>(levels) : 1,
                   GL_RGBA8, size.x, size.y);
    // A new copy has no contents yet, so the pending region widens to the whole picture.
    texture->changed_ = {glm::ivec2(0), size};
  }
  if (const auto region = std::exchange(texture->changed_, std::nullopt)) Upload(*texture, *region);
}

void TextureCache::DropUnused() {
  std::erase_if(copies_, [](const auto& copy) { return copy.first.expired(); });
}

void TextureCache::Upload(const Texture& texture, const Texture::Region& region) {
  const Bitmap& bitmap = texture.bitmap();
  const glm::ivec2 size = region.to - region.from;
  Bitmap bottomUp(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::ivec4 pixel = bitmap.at(region.from.x + x, region.to.y - 1 - y);
      // Adding 127 rounds to the nearest: 255 at alpha 128 is (32640 + 127) / 255 = 128.
      bottomUp.at(x, y) = Pixel((glm::ivec3(pixel) * pixel.a + 127) / 255, pixel.a);
    }
  }
  // GL counts rows from the bottom: rows 10 to 30 of a picture 100 high go in at row 70.
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.from.x, bitmap.size().y - region.to.y, size.x, size.y,
                  GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels().data());
  if (texture.def_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  stats_.uploadedBytes += bottomUp.pixels().size_bytes();
}
