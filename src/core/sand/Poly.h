#pragma once

#include "core/sand/Cutters.h"
#include "engine/scene/Component.h"

class MeshRenderer;
class PolygonCollider;
class Templates;

namespace Pobrix {

// One piece of sand. Pieces start as small squares, so that a dig re-meshes only a few.
class Poly : public Component {
 public:
  static constexpr float depth = 7.0f;  // from the face to the back of the slab

  const SandPath& path() const { return path_; }
  float area() const { return area_; }

  // Becomes the grid square in this column and row.
  void CreateMeshAt(int vx, int vy);
  void UpdateMesh(SandPath outline);

 private:
  void OnCreate() override;

  SandPath path_;
  float area_ = 0.0f;
  Handle<PolygonCollider> collider_;
  Handle<MeshRenderer> face_;
  Handle<MeshRenderer> bevel_;
};

}  // namespace Pobrix

void RegisterSand(Templates& templates);
