#include "engine/widgets/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/widgets/text/Fonts.h"

namespace {

constexpr int kPageSize = 1024;  // pixels
constexpr std::size_t kMostPages = 6;
constexpr int kGap = 2;
constexpr int kPlainSpot = 8;
constexpr Pixel kNoInk{255, 255, 255, 0};

// Glyphs are made only at sizes on a ladder, so a text whose scale is animated needs few of them.
// Small ones are made up to twice as large as shown: they then stay sharp between two pixels.
constexpr float kStepsPerDoubling = 4.0f;
constexpr float kOversampling = 2.0f;
constexpr float kMostOversampling = 48.0f;  // pixels added to the size
constexpr float kSmallestSize = 8.0f;
constexpr float kLargestSize = 320.0f;
constexpr float kOutlineStepsPerEm = 100.0f;
constexpr float kWidestOutline = 0.3f;  // ems

}  // namespace

void GlyphAtlas::BeginFrame() {
  if (pages_.size() <= kMostPages) return;
  pages_.clear();
  entries_.clear();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph, float size, float outline) {
  const float wanted = std::min({size * kOversampling, size + kMostOversampling, kLargestSize});
  const int step = static_cast<int>(std::log2(std::max(kSmallestSize, wanted)) * kStepsPerDoubling);
  const int outlineStep = std::lround(std::min(outline, kWidestOutline) * kOutlineStepsPerEm);
  const auto [place, isNew] = entries_.try_emplace({&glyph, step, outlineStep});
  Entry& entry = place->second;
  if (!isNew) return entry;

  const float em = std::exp2(step / kStepsPerDoubling);
  const auto picture = fonts_.Rasterise(glyph, em, em * outlineStep / kOutlineStepsPerEm);
  if (!picture) return entry;
  const glm::ivec2 extent = picture->bitmap.size();
  if (std::max(extent.x, extent.y) > kPageSize - kPlainSpot - 3 * kGap) return entry;
  const glm::ivec2 corner = Allocate(extent);
  entry.page = pages_.back();
  entry.page->Paste(picture->bitmap, corner);

  // With a pixel of the gap all round, for the edge to fade into.
  const Vec2 padded = Vec2(extent) + 2.0f;
  const Vec2 inPage(corner.x - 1, kPageSize - corner.y - extent.y - 1);
  const Vec2 fromPen(picture->from.x - 1, picture->from.y - extent.y - 1);
  entry.uv = {inPage / float{kPageSize}, (inPage + padded) / float{kPageSize}};
  entry.box = {fromPen / em, (fromPen + padded) / em};
  return entry;
}

const TexturePtr& GlyphAtlas::plain() {
  if (pages_.empty()) AddPage();
  return pages_.front();
}

void GlyphAtlas::AddPage() {
  pages_.push_back(std::make_shared<Texture>(Bitmap(glm::ivec2(kPageSize), kNoInk),
                                             TextureDef{.mipmaps = false}));
  pages_.back()->Paste(Bitmap(glm::ivec2(kPlainSpot), Pixel(255)), {0, 0});
  cursor_ = {kPlainSpot + kGap, kGap};
  shelfHeight_ = kPlainSpot;
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
  if (cursor_.x + size.x + kGap > kPageSize) {
    cursor_ = {kGap, cursor_.y + shelfHeight_ + kGap};
    shelfHeight_ = 0;
  }
  if (pages_.empty() || cursor_.y + size.y + kGap > kPageSize) AddPage();
  const glm::ivec2 corner = cursor_;
  cursor_.x += size.x + kGap;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return corner;
}
