/*
 * Draw has the drawables on the camera's layers submit themselves to a queue, hands the queue to
 * the world pass and lays the overlay on top. What lives on the graphics card sits in Gpu, made
 * once there is a window, while textures and meshes are kept by name and shared.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/WorldPass.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"
#include "util/Log.h"

namespace {
std::string FileName(std::string_view texture) { return std::string(texture) + ".png"; }
}  // namespace

// Members are built in the order they stand, so `textures` must come before the two passes that
// are given it.
struct Renderer::Gpu {
  Gpu(const Renderer& renderer, RenderStats& stats)
      : textures(stats), world(renderer, textures, stats), overlay(textures, stats) {}

  DrawQueue queue;
  TextureCache textures;
  WorldPass world;
  OverlayPass overlay;
};

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() = default;

TexturePtr Renderer::LoadTexture(std::string_view name) {
  if (const auto known = textures_.find(name); known != textures_.end()) return known->second;
  const auto file = engine_.platform().resources.Find(FileName(name));
  const TexturePtr texture = file ? Texture::Open(*file) : nullptr;
  if (file && !texture) Log::Warning("The texture {} is no picture", name);
  // A null is kept as well, so a name that failed is not searched for again.
  textures_.emplace(name, texture);
  return texture;
}

bool Renderer::HasTexture(std::string_view name) const {
  return engine_.platform().resources.Exists(FileName(name));
}

MeshPtr Renderer::SharedMesh(std::string_view name, const std::function<Mesh()>& build) {
  auto known = meshes_.find(name);
  if (known == meshes_.end()) known = meshes_.emplace(name, Share(build())).first;
  return known->second;
}

void Renderer::Draw(const DrawList& overlay) {
  if (!engine_.hasWindow()) return;
  if (!gpu_) gpu_ = std::make_unique<Gpu>(*this, stats_);
  stats_ = {};
  gpu_->textures.DropUnused();

  if (const Camera* eye = camera()) {
    gpu_->queue.Clear();
    // Rising serials give the same order of submission each frame, which FramePlan falls back on
    // to settle ties.
    for (const auto& [serial, drawable] : drawables_) {
      if (eye->DrawsLayer(drawable->object().layer())) drawable->Submit(gpu_->queue);
    }
    gpu_->world.Draw(gpu_->queue, engine_.screenSize());
  } else {
    // Without a camera nothing else here would wipe the last frame from under the overlay.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Gl::Clear(kBlack);
  }
  gpu_->overlay.Draw(overlay, engine_.screenSize());
}

Bitmap Renderer::ReadPixels() {
  const glm::ivec2 size = engine_.screenSize();
  Bitmap frame(size);
  if (!engine_.hasWindow()) return frame;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels().data());
  // GL gives the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and row 2
  // stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&frame.at(0, y), &frame.at(0, y) + size.x, &frame.at(0, size.y - 1 - y));
  }
  for (Pixel& pixel : frame.pixels()) pixel.a = 255;
  return frame;
}
