/*
 * Builds one frame's triangles in screen space, with soft edges made of bands whose alpha fades
 * out. Begin empties the list, SetState sets the transform, alpha and clip for the calls after it,
 * and Finish joins the layers into batches. Each drawing call adds its vertices first and then
 * asks IndicesFor for a layer to put its indices in, since the layer is chosen by the area those
 * vertices cover.
 */
#include "engine/widgets/Painter.h"

#include <algorithm>
#include <array>

#include "engine/widgets/text/GlyphAtlas.h"

namespace {

constexpr int kMostCornerSegments = 24;
// Bounds the cost of the search that IndicesFor makes for each drawing call.
constexpr std::size_t kLayersSearched = 12;

// A bell curve's integral, from the inside of a blurred edge to the outside.
constexpr std::array kBlurProfile{1.0f, 0.93f, 0.76f, 0.5f, 0.24f, 0.07f, 0.0f};

bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons: rectangles that merely touch do not overlap, so neighbouring cells can
  // still share a layer.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void Painter::Fill(const Shape& shape, const TexturePtr& picture, const Rect& uv) {
  const float pixel = 1.0f / pixelsPerUnit();
  if (shape.blur <= pixel) {
    // A sharp edge fades over one pixel, centred on the true outline.
    const Ring rings[] = {{-pixel / 2.0f, 1.0f}, {pixel / 2.0f, 0.0f}};
    return AddRings(shape, rings, true, picture, uv);
  }
  std::array<Ring, kBlurProfile.size()> rings;
  for (std::size_t i = 0; i < rings.size(); ++i) {
    // Spreads the rings evenly across the blur: a blur of 12 puts them at -6, -4, -2, 0, 2, 4 and
    // 6, with half alpha on the outline itself.
    rings[i] = {shape.blur * (static_cast<float>(i) / (rings.size() - 1) - 0.5f), kBlurProfile[i]};
  }
  AddRings(shape, rings, true, picture, uv);
}

void Painter::Stroke(const Shape& shape, float width) {
  const float half = 0.5f / pixelsPerUnit();
  // At least one pixel, at which the two middle rings coincide; any thinner and they would change
  // places.
  width = std::max(width, 2.0f * half);
  // A width of 4 at one pixel per unit gives rings at -4.5, -3.5, -0.5 and 0.5, so the band is
  // opaque between the middle two and fades on both sides.
  const Ring rings[] = {{-width - half, 0.0f}, {-width + half, 1.0f}, {-half, 1.0f}, {half, 0.0f}};
  AddRings(shape, rings, false, nullptr, kWhole);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  // Normalizing a zero vector would give NaN; with equal ends any direction will do, as the result
  // is a disc.
  const Vec2 along = from == to ? Vec2(1.0f, 0.0f) : glm::normalize(to - from);
  const glm::mat3x2 outer = state_.toScreen;
  // Puts the origin at the middle of the line and the x axis along it, so that Fill can draw it as
  // a level pill. The added width gives each end a round cap beyond its point.
  state_.toScreen = {outer * Vec3(along, 0.0f), outer * Vec3(Perpendicular(along), 0.0f),
                     outer * Vec3((from + to) / 2.0f, 1.0f)};
  Fill({Rect::Around({}, {glm::distance(from, to) + width, width}), width, color});
  state_.toScreen = outer;
}

void Painter::Quad(const Rect& rect, Color color, const TexturePtr& picture, const Rect& uv,
                   float degrees) {
  const auto first = static_cast<std::uint32_t>(list_.vertices.size());
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 arm = (corner - 0.5f) * rect.size();
    // kPlainUv belongs with the plain texture that IndicesFor picks when there is no picture, so
    // both must test the same pointer.
    AddVertex(rect.center() + (degrees == 0.0f ? arm : Rotated(arm, degrees)),
              picture ? uv.min + corner * uv.size() : GlyphAtlas::kPlainUv, color);
  }
  auto& indices = IndicesFor(picture, first);
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::Triangles(std::span<const DrawList::Vertex> vertices,
                        std::span<const std::uint32_t> indices, const TexturePtr& texture) {
  // IndicesFor reads the last vertex, so there has to be one.
  if (vertices.empty()) return;
  const auto first = static_cast<std::uint32_t>(list_.vertices.size());
  for (const DrawList::Vertex& vertex : vertices) {
    AddVertex(vertex.position, texture ? vertex.uv : GlyphAtlas::kPlainUv,
              Color(vertex.color) / 255.0f);
  }
  auto& target = IndicesFor(texture, first);
  // The caller's indices count from its own first vertex: index 2 becomes 102 when 100 vertices
  // are already in the list.
  for (const std::uint32_t index : indices) target.push_back(first + index);
}

float Painter::pixelsPerUnit() const {
  // The columns are the images of the two unit axes, and the longer one counts. The lower bound
  // keeps the divisions by this finite when an object is scaled to nothing.
  return std::max({glm::length(state_.toScreen[0]), glm::length(state_.toScreen[1]), 1e-3f});
}

void Painter::Begin() {
  atlas_.BeginFrame();
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
  // The layers themselves stay as they are; IndicesFor resets each one when it is taken into use
  // again.
  layerCount_ = 0;
  state_ = {};
}

const DrawList& Painter::Finish() {
  for (Layer& layer : std::span(layers_).first(layerCount_)) {
    list_.batches.push_back({.texture = std::move(layer.texture),
                             .clip = layer.clip,
                             .firstIndex = static_cast<std::uint32_t>(list_.indices.size()),
                             .indexCount = static_cast<std::uint32_t>(layer.indices.size())});
    list_.indices.insert(list_.indices.end(), layer.indices.begin(), layer.indices.end());
  }
  return list_;
}

// Outlines of the shape, each `outset` further out, joined by bands; `solid` fills the innermost.
void Painter::AddRings(const Shape& shape, std::span<const Ring> rings, bool solid,
                       const TexturePtr& picture, const Rect& uv) {
  const Vec2 half = shape.rect.size() / 2.0f;
  // Written as a negation so that NaN sizes are rejected too.
  if (!(half.x > 0.0f && half.y > 0.0f) || shape.top.a + shape.bottom.a <= 0.0f) return;
  const float shortest = std::min(half.x, half.y);
  // A blurred shape gets corners of at least half the blur, and no radius passes half the shorter
  // side: 50 on a 100 by 40 rectangle becomes 20.
  const float radius = std::min(std::max(shape.radius, shape.blur / 2.0f), shortest);
  // Grows with the root of the radius in pixels: 4 pixels take 4 segments, 64 take 13, and a
  // square corner takes none.
  const int segments = std::min(
      static_cast<int>(std::ceil(1.6f * std::sqrt(radius * pixelsPerUnit()))), kMostCornerSegments);
  std::array<Vec2, kMostCornerSegments + 1> arc{Vec2(1.0f)};  // a square corner is one point
  for (int i = 0; segments > 0 && i <= segments; ++i) arc[i] = Direction(90.0f * i / segments);

  const auto first = static_cast<std::uint32_t>(list_.vertices.size());
  for (const Ring& ring : rings) {
    // An inner ring can shrink to the middle line but not turn inside out.
    const float outset = std::max(ring.outset, -shortest);
    const float ringRadius = std::max(radius + outset, 0.0f);
    // From the centre of the shape to the centre of a corner's arc. Rings further out grow their
    // radius with the outset, so their corners stay concentric.
    const Vec2 reach = half + outset - ringRadius;
    for (const Vec2& quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      for (int i = 0; i <= segments; ++i) {
        // Mirrored quadrants walk the arc backwards, which keeps each ring a single loop in one
        // direction.
        const Vec2 normal = arc[quadrant.x == quadrant.y ? i : segments - i];
        const Vec2 arm = quadrant * (reach + normal * ringRadius);
        // Clamped so that rings outside the edge repeat the edge's colour and picture.
        const Vec2 within = glm::clamp(0.5f + arm / (2.0f * half), 0.0f, 1.0f);
        const Color color = glm::mix(shape.bottom, shape.top, within.y);
        AddVertex(shape.rect.center() + arm,
                  picture ? uv.min + within * uv.size() : GlyphAtlas::kPlainUv,
                  WithAlpha(color, color.a * ring.alpha));
      }
    }
  }

  auto& indices = IndicesFor(picture, first);
  const auto count = static_cast<std::uint32_t>(4 * (segments + 1));
  // A fan from the first vertex fills the innermost ring, which works because the ring is convex.
  for (std::uint32_t i = 1; solid && i + 1 < count; ++i) {
    indices.insert(indices.end(), {first, first + i, first + i + 1});
  }
  // Joins each ring to the next and stops at the last: two rings of 4 vertices make one band.
  for (std::uint32_t inner = first; inner + count < list_.vertices.size(); inner += count) {
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint32_t a = inner + i;
      // The modulo joins the last point of the ring to its first.
      const std::uint32_t b = inner + (i + 1) % count;
      indices.insert(indices.end(), {a, a + count, b + count, a, b + count, b});
    }
  }
}

void Painter::AddVertex(Vec2 position, Vec2 uv, Color color) {
  color.a *= state_.alpha;
  list_.vertices.push_back({state_.toScreen * Vec3(position, 1.0f), uv,
                            Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f)});
}

// What has just been added joins an earlier draw call if nothing drawn since lies under it, so a
// grid of cells with an icon each takes two calls and not two a cell.
std::vector<std::uint32_t>& Painter::IndicesFor(const TexturePtr& picture,
                                                std::size_t firstVertex) {
  const TexturePtr& texture = picture ? picture : atlas_.plain();
  Rect area = Rect::Around(list_.vertices.back().position, {});
  for (const DrawList::Vertex& vertex : std::span(list_.vertices).subspan(firstVertex)) {
    area = {glm::min(area.min, vertex.position), glm::max(area.max, vertex.position)};
  }

  // Goes from the newest layer back. In a row of cells with icons, a new cell skips the icon
  // layer, as no icon lies under it, and joins the cell layer before that. An overlap ends the
  // search, since joining anything earlier would draw beneath what is already there.
  for (std::size_t back = 1; back <= std::min(layerCount_, kLayersSearched); ++back) {
    Layer& layer = layers_[layerCount_ - back];
    if (layer.texture == texture && layer.clip == state_.clip) {
      layer.covered.push_back(area);
      return layer.indices;
    }
    if (std::ranges::any_of(layer.covered, [&](const Rect& r) { return Overlap(r, area); })) break;
  }

  // Growing the vector can move the layers, so a reference returned earlier must not be used after
  // another call.
  if (layerCount_ == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[layerCount_++];
  layer.texture = texture;
  layer.clip = state_.clip;
  layer.indices.clear();
  layer.covered.assign(1, area);
  return layer.indices;
}
