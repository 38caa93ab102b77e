/*
 * Keeps a gradient quad stretched over the camera's view. OnLateFrame refits it every time it
 * runs, while the colours change only when UpdateGradient is called.
 */
#include "core/scenery/GradientSprite.h"

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "core/sand/Poly.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace {
constexpr float kMargin = 0.1f;  // of the view, for a camera that is drawn between two steps
}  // namespace

void GradientSprite::OnCreate() {
  renderer_ =
      object().Add<MeshRenderer>(Meshes::UnitQuad(), Material{.shading = Shading::Gradient});
}

void GradientSprite::OnLateFrame() {
  const Camera& camera = CameraScript::instance->camera();
  const Vec3 low = camera.ViewportToWorld(Vec2(-kMargin), Pobrix::Poly::depth);
  const Vec3 high = camera.ViewportToWorld(Vec2(1 + kMargin), Pobrix::Poly::depth);
  const float x = camera.object().position().x;
  // The quad is centred on the camera's x, so the farther edge sets its width: with x at 10 and
  // edges at -5 and 20, it is 30 wide.
  const float halfWidth = std::max(x - low.x, high.x - x);
  object().SetPosition({x, (low.y + high.y) / 2, low.z});
  object().SetLocalScale({2 * halfWidth, high.y - low.y, 1});
}

void GradientSprite::UpdateGradient() {
  renderer_->material().topColor = Game().backgroundColor1;
  renderer_->material().bottomColor = Game().backgroundColor2;
}
