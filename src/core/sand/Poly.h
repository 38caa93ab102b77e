#pragma once

#include "core/sand/Cutters.h"
#include "engine/scene/Component.h"
#include "records/GameGlobals.h"

class MeshRenderer;
class PolygonCollider;
class Templates;

namespace Pobrix {

// One piece of sand. Pieces start as small squares, so that a dig re-meshes only a few.
class Poly : public Component {
 public:
  static constexpr float depth = 7.0f;  // from the face to the back of the slab
  static constexpr int side =
      static_cast<int>(GameGlobals::soilCellSize / GameGlobals::soilMultiple * kSandScale);

  const SandPath& path() const { return path_; }
  float area() const { return area_; }

  // Becomes the grid square in this column and row.
  void CreateMeshAt(int vx, int vy);
  void UpdateMesh(SandPath outline);

  // It leaves play, dug away whole, and the walls that it hid show.
  void DigAway();

  // Builds its walls anew, when a neighbour came to hide some or ceased to.
  void RefreshWalls();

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
