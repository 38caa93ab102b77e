/*
 * Shows fire on one mesh with three particle systems that emit from its surface: lasting flames, a
 * burst of steam and a burst of ash. Init makes them and so must come before any other call. Each
 * frame the object takes over the mesh's place, angle and scale, and it destroys itself once the
 * mesh's renderer is gone. A flag remembers whether the flames are lit, so that a pause and its
 * end leave a dead fire dead.
 */
#include "elements/fire/FirePart.h"

#include <algorithm>

#include "elements/Looks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Flames are flat and just before the sand's face, where nothing cuts them off.
constexpr float kDepth = -0.8f;
// As the z scale it presses points from all over the mesh's surface into one thin layer.
constexpr float kThickness = 0.001f;

// For each unit of the mesh's width and height.
constexpr float kFlamesPerSecond = 3.6f;
constexpr float kPuffs = 1.0f;
constexpr float kAshFlakes = 3.0f;
constexpr float kLargestSpan = 40.0f;

// Its width and height together, in the world.
float SpanOf(const MeshRenderer& model) {
  // Takes the farthest point from the origin on each axis, scales it, doubles it and adds both
  // axes. A mesh reaching 0.5 each way, scaled to 6 by 2, gives 2 * (3 + 1) = 8. The mesh must not
  // be null, which FireParty::Init checks.
  Vec2 reach(0.0f);
  for (const Vec3& point : model.mesh()->positions) reach = glm::max(reach, glm::abs(Vec2(point)));
  return std::min(2 * glm::dot(reach, glm::abs(Vec2(model.object().scale()))), kLargestSpan);
}

}  // namespace

void FirePart::Init(const MeshRenderer& model) {
  model_ = model;
  // Measured once, so the amounts stay the same if the mesh changes its scale later.
  const float span = SpanOf(model);
  const auto add = [&](std::string_view picture, ParticleDef def) -> ParticleSystem& {
    def.material = Material::Picture(Looks::Picture(object(), picture));
    def.emitter = Emitter::Surface(model.mesh());
    return object().Add<ParticleSystem>(std::move(def));
  };
  flames_ = add("Effects/Flame",
                {.rate = kFlamesPerSecond * span,
                 .lifetime = {0.45f, 0.8f},
                 .speed = {0.0f, 4.0f},
                 .size = {1.6f, 3.0f},
                 .angle = {-12, 12},
                 .sizeOverLife = {0.15f, 0.8f, 1.0f, 0.7f, 0.25f},
                 .colorOverLife = {Rgb(0xfff2a0, 0.6f), Rgb(0xffc62e, 0.95f), Rgb(0xff7a14, 0.9f),
                                   Rgb(0xf03c14, 0.7f), Rgb(0xa01e10, 0.0f)},
                 .gravity = {0, 55, 0},
                 .drag = 9.0f});
  // The cast drops the fraction: a span of 0.9 gives no puff here and 2 flakes of ash below.
  steam_ = add("Effects/Smoke", {.burst = static_cast<int>(kPuffs * span),
                                 .lifetime = {0.7f, 1.2f},
                                 .speed = {0.5f, 2.0f},
                                 .size = {2.0f, 3.5f},
                                 .angle = {0, 360},
                                 .colors = {WithAlpha(kWhite, 0.6f)},
                                 .sizeOverLife = {0.5f, 1.2f},
                                 .gravity = {0, 7, 0}});
  ash_ = add("Effects/Shard", {.burst = static_cast<int>(kAshFlakes * span),
                               .lifetime = {0.6f, 1.4f},
                               .speed = {0.0f, 2.0f},
                               .size = {0.3f, 0.7f},
                               .angle = {0, 360},
                               .spin = {-200, 200},
                               .colors = {Rgb(0x2a2422), Rgb(0x5c5450), Rgb(0xff7a1e)},
                               .gravity = {0, -6, 0},
                               .drag = 1.0f});
  // Takes the mesh's place at once, so that a Play before the next frame does not emit from the
  // spawning point.
  OnFrame();
}

void FirePart::Play() {
  onFire_ = true;
  flames_->Play();
}

void FirePart::Stop() {
  onFire_ = false;
  flames_->Stop();
}

void FirePart::Quench() {
  // Stop also clears onFire_, so a later Resume does not light the flames again.
  Stop();
  steam_->Play();
}

void FirePart::Crumble() {
  Stop();
  ash_->Play();
}

void FirePart::Pause() {
  // Only flames are held; steam and ash run on through a pause.
  if (onFire_) flames_->Pause();
}

void FirePart::Resume() {
  if (onFire_) flames_->Play();
}

void FirePart::OnFrame() {
  if (!model_) return object().Destroy();
  const SceneObject& burning = model_->object();
  object().SetPosition({burning.xy(), kDepth}).SetAngle(burning.angle());
  // A world scale set as a local one, which fits as long as the parent has a scale of one.
  object().SetLocalScale({Vec2(burning.scale()), kThickness});
}
