#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

struct MeshRendererDef {
  MeshPtr mesh;
  std::vector<Material> materials{Material{}};  // by submesh; the last serves for any further ones

  // For many different opaque meshes that seldom move or change, as the sand's do: those with
  // equal materials are joined and drawn as one. Copies of one mesh draw together without it.
  bool batched = false;
};

class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(MeshRendererDef def = {}) : def_(std::move(def)) {}
  MeshRenderer(MeshPtr mesh, Material material) : def_{std::move(mesh), {std::move(material)}} {}

  const MeshPtr& mesh() const { return def_.mesh; }
  void SetMesh(MeshPtr mesh) { def_.mesh = std::move(mesh); }
  void SetMesh(Mesh mesh) { def_.mesh = Share(std::move(mesh)); }

  // This renderer's own: change them freely.
  Material& material(std::size_t index = 0) { return def_.materials.at(index); }
  const Material& material(std::size_t index = 0) const { return def_.materials.at(index); }
  std::vector<Material>& materials() { return def_.materials; }
  const std::vector<Material>& materials() const { return def_.materials; }

  void Submit(DrawQueue& queue) const override;

 private:
  MeshRendererDef def_;
};
