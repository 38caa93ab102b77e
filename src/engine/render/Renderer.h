#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

class Camera;
class DirectionalLight;
class Drawable;
class Engine;
class SpotLight;

// High has 4x multisampling and shadows, Medium 2x multisampling, Low neither.
enum class RenderQuality { High, Medium, Low };

// What the last frame took.
struct RenderStats {
  int drawCalls = 0;
  std::size_t uploadedBytes = 0;
};

// Draws the scene, and keeps the textures and meshes that its objects share.
class Renderer {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer();

  // The texture resource of this name, such as "Sand/Dunes"; null, and logged once, if missing.
  TexturePtr LoadTexture(std::string_view name);
  bool HasTexture(std::string_view name) const;

  // The mesh kept under this name; `build` makes it the first time.
  MeshPtr SharedMesh(std::string_view name, const std::function<Mesh()>& build);

  // Null if there is none.
  Camera* camera() const { return cameras_.empty() ? nullptr : cameras_.back(); }
  DirectionalLight* light() const { return lights_.empty() ? nullptr : lights_.back(); }
  SpotLight* spotLight() const { return spotLights_.empty() ? nullptr : spotLights_.back(); }

  RenderQuality quality() const { return quality_; }
  void SetQuality(RenderQuality quality) { quality_ = quality; }

  // Below 300 surfaces lose their rim and the spot light, below 600 their shadows too.
  int shaderLod() const { return shaderLod_; }
  void SetShaderLod(int maximum) { shaderLod_ = maximum; }

  // The world through the camera, then `overlay` on top. Both need the engine's window.
  void Draw(const DrawList& overlay);
  Bitmap ReadPixels();

  const RenderStats& stats() const { return stats_; }

 private:
  friend class Camera;
  friend class DirectionalLight;
  friend class Drawable;
  friend class SpotLight;

  struct Gpu;

  Engine& engine_;
  RenderQuality quality_ = RenderQuality::High;
  int shaderLod_ = std::numeric_limits<int>::max();
  RenderStats stats_;

  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::map<std::string, MeshPtr, std::less<>> meshes_;

  // Those that are running, in the order they were enabled.
  std::vector<Camera*> cameras_;
  std::vector<DirectionalLight*> lights_;
  std::vector<SpotLight*> spotLights_;
  std::map<std::uint64_t, const Drawable*> drawables_;
  std::uint64_t lastSerial_ = 0;

  std::unique_ptr<Gpu> gpu_;  // made by the first Draw
};
