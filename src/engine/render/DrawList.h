#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

// Flat triangles in screen pixels, blended in order over the world.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  // A run of indices that share a texture and a clip.
  struct Batch {
    TexturePtr texture;  // null for plain colour
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
};
