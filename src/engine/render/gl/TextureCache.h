#pragma once

#include <array>
#include <map>

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

// The textures' copies on the graphics card. They are premultiplied by alpha, so that filtering
// leaves no dark fringe around a picture.
class TextureCache {
 public:
  explicit TextureCache(RenderStats& stats);

  // Uploads what is new of it first. No texture is plain white.
  void Bind(const TexturePtr& texture, GLuint unit, bool repeat);

  void DropUnused();

 private:
  void Upload(const Texture& texture, const Texture::Region& region);

  RenderStats& stats_;
  TexturePtr white_;
  std::map<std::weak_ptr<Texture>, Gl::Texture, std::owner_less<>> copies_;
  std::array<Gl::Sampler, 2> samplers_;  // clamping and repeating
};
