/*
 * Turns a sprite into one quad in the draw queue, with its colour passed beside the material
 * rather than in it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float kLiquidReach = 2.0f;  // a drop draws its neighbours in from this many radii away
}  // namespace

SpriteRenderer::SpriteRenderer(const SpriteDef& def)
    : material_(Material::Picture(def.texture, def.blend)),
      size_(def.size),
      pivot_(def.pivot),
      color_(def.color) {
  material_.shading = def.shading;
  material_.sortOrder = def.sortOrder;
  material_.alwaysOnTop = def.alwaysOnTop;
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
  if (color_.a <= 0.0f) return;
  const glm::mat4 matrix = object().DrawMatrix();
  // With size 2 by 2 and pivot (0.5, 0) the centre lies at (0, 1), so the object is at the middle
  // of the lower edge.
  const Vec3 center = matrix * Vec4((0.5f - pivot_) * size_, 0.0f, 1.0f);
  // A liquid drop of size 1 gets a half extent of 1 instead of 0.5, leaving room for its field
  // around it.
  const Vec2 half = size_ / 2.0f * (material_.shading == Shading::Liquid ? kLiquidReach : 1.0f);
  queue.BeginShape(material_, center.z);
  queue.AddQuad(center, matrix[0] * half.x, matrix[1] * half.y, color_);
}
