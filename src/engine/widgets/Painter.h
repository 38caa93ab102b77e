#pragma once

#include <glm/mat3x2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

class GlyphAtlas;

// A rounded rectangle. A radius beyond half the shorter side makes a pill or a disc.
struct Shape {
  Rect rect;
  float radius = 0.0f;
  Color top = kWhite;
  Color bottom = top;
  float blur = 0.0f;  // the width over which the edge fades, half of it outside
};

// Turns shapes into triangles, with edges that are smooth at any scale. Coordinates are in the
// space of the object being painted.
class Painter {
 public:
  struct State {
    glm::mat3x2 toScreen{1.0f};
    float alpha = 1.0f;
    std::optional<Rect> clip;  // pixels
  };

  explicit Painter(GlyphAtlas& atlas) : atlas_(atlas) {}

  // With a picture, its part `uv` is stretched over the shape's rectangle.
  void Fill(const Shape& shape, const TexturePtr& picture = nullptr, const Rect& uv = kWhole);
  // A band along the inside of the shape's edge.
  void Stroke(const Shape& shape, float width);
  void Line(Vec2 from, Vec2 to, float width, Color color);
  // A picture, or plain colour without one, turned about its centre.
  void Quad(const Rect& rect, Color color, const TexturePtr& picture = nullptr,
            const Rect& uv = kWhole, float degrees = 0.0f);
  void Triangles(std::span<const DrawList::Vertex> vertices, std::span<const std::uint32_t> indices,
                 const TexturePtr& texture);

  float pixelsPerUnit() const;
  GlyphAtlas& atlas() const { return atlas_; }

  void Begin();
  void SetState(const State& state) { state_ = state; }
  const DrawList& Finish();

  static constexpr Rect kWhole{{0.0f, 0.0f}, {1.0f, 1.0f}};

 private:
  struct Ring {
    float outset;
    float alpha;
  };
  struct Layer {
    TexturePtr texture;
    std::optional<Rect> clip;
    std::vector<std::uint32_t> indices;
    std::vector<Rect> covered;
  };

  void AddRings(const Shape& shape, std::span<const Ring> rings, bool solid,
                const TexturePtr& picture, const Rect& uv);
  void AddVertex(Vec2 position, Vec2 uv, Color color);
  std::vector<std::uint32_t>& IndicesFor(const TexturePtr& texture, std::size_t firstVertex);

  GlyphAtlas& atlas_;
  State state_;
  DrawList list_;
  std::vector<Layer> layers_;  // kept between frames for their memory
  std::size_t layerCount_ = 0;
};
