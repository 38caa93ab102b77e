/*
 * Draws a texture into the widget's rectangle, either whole, cropped, with rounded corners or as
 * nine slices. The texture comes from a name, loaded on first use, or is handed in directly;
 * setting one way discards the other. Slices take precedence over fit and radius.
 */
#include "engine/widgets/Image.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Painter.h"

void Image::SetPicture(std::string_view name) {
  def_.picture = name;
  // Dropping the old texture is what makes texture() load the new name.
  texture_ = nullptr;
}

const TexturePtr& Image::texture() const {
  if (!texture_ && !def_.picture.empty()) texture_ = engine().renderer().LoadTexture(def_.picture);
  return texture_;
}

void Image::SetTexture(TexturePtr texture) {
  def_.picture.clear();
  texture_ = std::move(texture);
}

void Image::Paint(Painter& painter) const {
  Rect area = bounds();
  // Calling texture() also loads it, so texture_ can be used directly from here on, in PaintSlices
  // too.
  if (!texture() || area.size().x * area.size().y <= 0.0f) return;
  if (def_.slices.total() != Vec2(0.0f)) return PaintSlices(painter);

  const Vec2 texels = texture_->size();
  // A picture of 100 by 50 in a 200 by 200 area has zoom (2, 4). Contain takes 2 and draws 200 by
  // 100; Cover takes 4 and shows the middle half of the picture's width.
  const Vec2 zoom = area.size() / texels;
  Rect uv = Painter::kWhole;
  if (def_.fit == ImageFit::Contain) {
    area = Rect::Around(area.center(), texels * std::min(zoom.x, zoom.y));
  } else if (def_.fit == ImageFit::Cover) {
    uv = Rect::Around(uv.center(), zoom / std::max(zoom.x, zoom.y));
  }

  if (def_.radius > 0.0f) {
    painter.Fill({area, def_.radius, color()}, texture_, uv);
  } else {
    painter.Quad(area, color(), texture_, uv);
  }
}

void Image::PaintSlices(Painter& painter) const {
  const Rect area = bounds();
  const Vec2 texels = texture_->size();
  const Vec2 low(def_.slices.left, def_.slices.bottom);
  const Vec2 high(def_.slices.right, def_.slices.top);
  // The edges give way where the rectangle is too small for them.
  const Vec2 scale = glm::min(area.size() / glm::max(low + high, 1.0f), def_.sliceScale);

  // Cuts and uvs run in step, so cell (x, y) lies between entries x and x + 1 across, y and y + 1
  // upwards.
  const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const Vec2 uvs[] = {Vec2(0.0f), low / texels, 1.0f - high / texels, Vec2(1.0f)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, color(), texture_,
                   {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}
