/*
 * Draws a blast in two separate parts. The flash leaves the level for the game view's canvas,
 * where it grows, fades and destroys itself, while the stars and smoke stay in the world at the
 * blast's point. Both read the object's position in Show, so it must be set before that call.
 */
#include "elements/bombs/Explosion.h"

#include "core/CameraScript.h"
#include "elements/Looks.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "ui/UIManager.h"
#include "ui/effects/StarParty.h"
#include "ui/hud/GameView.h"
#include "util/TQLerp.h"

namespace {
constexpr float kFlashWidth = 14.0f;  // world units
constexpr float kFlashGrowth = 1.5f;
constexpr float kFlashTime = 0.3f;  // seconds
constexpr float kSmokeDepth = -1.0f;
}  // namespace

void Explosion::Show(float size) {
  const Camera& camera = CameraScript::instance->camera();
  // Read before SetParent, which keeps the local values and so moves the object in the world.
  const Vec3 point = object().position();
  const Vec2 center = camera.WorldToScreen(point);
  // Projecting two points 14 * size units apart gives the width in pixels at the current zoom;
  // dividing by the canvas scale below turns it into canvas units.
  const float pixels = camera.WorldToScreen(point + Vec3(kFlashWidth * size, 0, 0)).x - center.x;

  object().SetParent(&GameView::instance->object(), SceneObject::Keep::Local);
  object().SetSiblingIndex(0);  // under the buttons
  const float width = pixels / UIManager::instance->canvasTransform().scale();
  object().Add<UiRect>(Place::Centered(Vec2(width))).SetScreenPosition(center);
  StartRoutine(Grow());
}

Routine Explosion::Grow() {
  Image& image = object().Add<Image>(ImageDef{.picture = "Effects/Explosion"});
  co_await Over(kFlashTime, [&](float t) {
    image.rect().SetScale(TQLerp::EaseOutCubic(1.0f, kFlashGrowth, t, kFlashTime));
    image.SetAlpha(TQLerp::EaseInCubic(1.0f, 0.0f, t, kFlashTime));
  });
  object().Destroy();
}

void BombParty::Show(float size) {
  // Its own sound is left empty.
  object().Add<StarParty>(StarPartyDef{.amount = 14, .maxSpeed = 0.7f, .sound = ""}).Show(size);

  object().SetPosition({object().xy(), kSmokeDepth});
  object().Add<ParticleSystem>(ParticleDef{
      .material = Material::Picture(Looks::Picture(object(), "Effects/Smoke")),
      .emitter = Emitter::Cone(90, 180, 3.5f * size),
      .burst = 18,
      .playOnEnable = true,
      .lifetime = {0.7f, 1.3f},
      .speed = {4 * size, 16 * size},
      .size = {4 * size, 7 * size},
      .angle = {0, 360},
      .spin = {-50, 50},
      .colors = {Rgb(0xf2ece4, 0.8f), Rgb(0xb8b0aa, 0.8f), Rgb(0x8a8380, 0.7f)},
      .sizeOverLife = {0.6f, 1.0f, 1.15f},
      .gravity = {0, 5, 0},
      .drag = 4.0f,
  });
}
