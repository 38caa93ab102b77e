#include "core/sand/Poly.h"

#include <algorithm>
#include <utility>

#include "core/Field.h"
#include "core/GameManager.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "util/Triangulator.h"

namespace Pobrix {
namespace {

// The walls' normals all aim here, which lights them softly from above.
constexpr Vec3 kWallLight{20.0f, 70.0f, 24.0f};

// A wall darkens with depth, and its grain is fetched from aside so that it does not smear.
constexpr Color kDeepTint = Rgb(0xb89c90);
constexpr float kWallBrightness = 1.14f;
constexpr Vec2 kGrainSlant{0.3f, 0.3f};

// Or the walls between two polygons would show through the face as hairlines.
constexpr float kWallSetBack = 0.01f;

Vec2 TextureCoordinate(Vec2 point) { return point / Field::kWidth + 0.5f; }

Mesh FaceMesh(const std::vector<Vec2>& points, const std::vector<int>& triangles) {
  Mesh mesh;
  mesh.positions.reserve(points.size());
  mesh.uvs.reserve(points.size());
  for (const Vec2& point : points) {
    mesh.positions.emplace_back(point, 0.0f);
    mesh.uvs.push_back(TextureCoordinate(point));
  }
  mesh.submeshes.emplace_back(triangles.begin(), triangles.end());
  return mesh;
}

// The walls along the outline, but for those that another piece's walls hide.
Mesh CreateBevelMesh(const SandPath& path, const SandSeams& seams) {
  const auto n = static_cast<std::uint32_t>(path.size());
  Mesh mesh;
  for (const float z : {kWallSetBack, Poly::depth}) {
    for (const SandPoint& corner : path) {
      const Vec2 point = ToWorld(corner);
      mesh.AddVertex({point, z}, Unit(kWallLight - Vec3(point, z)),
                     TextureCoordinate(point + z * kGrainSlant));
      mesh.colors.push_back(z < Poly::depth ? kWhite : kDeepTint);
    }
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t j = (i + 1) % n;
    if (seams.IsHidden(path[i], path[j])) continue;
    mesh.AddTriangle(i, j, i + n);
    mesh.AddTriangle(j, j + n, i + n);
  }
  return mesh;
}

}  // namespace

void Poly::OnCreate() {
  const MeshRendererDef look{
      .materials = {{.color = Game().sandColor, .mainTex = Game().sandTexture}}, .batched = true};
  collider_ = object().Add<PolygonCollider>();
  face_ = object().Add<MeshRenderer>(look);
  face_->material().receiveShadows = false;
  bevel_ = object().Add<MeshRenderer>(look);
  bevel_->material().color *= Color(Vec3(kWallBrightness), 1.0f);
}

void Poly::CreateMeshAt(int vx, int vy) {
  const SandPoint corner = SandPoint(vx, vy) * side;
  UpdateMesh({corner, corner + SandPoint(side, 0), corner + side, corner + SandPoint(0, side)});
}

void Poly::UpdateMesh(SandPath outline) {
  // A cut that missed gives the same ring back, perhaps from another point.
  if (std::ranges::is_permutation(outline, path_)) return;
  const SandPath before = std::exchange(path_, std::move(outline));

  std::vector<Vec2> points(path_.size());
  std::ranges::transform(path_, points.begin(), ToWorld);
  Triangulator triangulator(points);
  std::vector<int> triangles = triangulator.Triangulate();
  area_ = triangulator.area;

  face_->SetMesh(FaceMesh(points, triangles));
  collider_->SetOutline(std::move(points), std::move(triangles));
  Game().sandSeams.Move(*this, before, path_);
}

void Poly::DigAway() {
  object().SetActive(false);
  Game().sandSeams.Move(*this, path_, {});
}

void Poly::RefreshWalls() { bevel_->SetMesh(CreateBevelMesh(path_, Game().sandSeams)); }

}  // namespace Pobrix

void RegisterSand(Templates& templates) {
  templates.Register("Poly", [](SceneObject& object) {
    object.SetLayer(LayerNumber::Sand).SetTag(Tag::Soil).Add<Pobrix::Poly>();
  });
}
