#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

class Engine;

class Renderer {
 public:
  explicit Renderer(Engine& /*engine*/) {}

  // The texture resource of this name, such as "Sand/Dunes"; null, and logged once, if missing.
  TexturePtr LoadTexture(std::string_view /*name*/) { return nullptr; }
  bool HasTexture(std::string_view /*name*/) const { return false; }

  // The world through the camera, then `overlay` on top.
  void Draw(const DrawList& /*overlay*/) {}
  Bitmap ReadPixels() { return Bitmap({1, 1}); }
};
