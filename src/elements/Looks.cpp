/*
 * Supplies the materials and meshes that elements are drawn with; the two are made apart and meet
 * in AddModel, which puts them on a child object. Textures and shared meshes come from the
 * renderer of the object's scene. Block builds on Slab, and Slab on ShadeSides, so a change to the
 * shading reaches all three.
 */
#include "elements/Looks.h"

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "util/TQRandom.h"

namespace Looks {
namespace {

constexpr float kEdgeRadius = 0.22f;  // world units
constexpr float kTextureSize = 10.0f;
constexpr float kThinnest = 0.01f;
constexpr float kSideShade = 0.62f;

Renderer& RendererOf(const SceneObject& object) { return object.scene().engine().renderer(); }

}  // namespace

Material Of(const SceneObject& object, Stuff stuff) {
  const auto surface = [&](std::string_view texture, std::uint32_t tint, float gloss) {
    return Material{.color = Rgb(tint), .mainTex = Picture(object, texture), .gloss = gloss};
  };
  switch (stuff) {
    case Stuff::Wood:
      return surface("Surfaces/Wood", 0xe2b690, 0.2f);
    case Stuff::Stone:
      return surface("Surfaces/Stone", 0xd4d8e0, 0.25f);
    case Stuff::Wall:
      return surface("Surfaces/Wall", 0x66728a, 0.15f);
    case Stuff::Metal:
      break;
  }
  return surface("Surfaces/Metal", 0xb9c2d0, 0.8f);
}

Material Plastic(Color color) { return {.color = color, .gloss = 0.8f, .rim = 0.3f}; }

Material Steel() { return {.gloss = 0.5f}; }

TexturePtr Picture(const SceneObject& object, std::string_view name) {
  return RendererOf(object).LoadTexture(name);
}

MeshPtr Shared(const SceneObject& object, std::string_view name,
               const std::function<Mesh()>& build) {
  // A name already known gets its old mesh, so the name must tell apart all that `build` can vary.
  return RendererOf(object).SharedMesh(name, build);
}

MeshRenderer& AddModel(SceneObject& parent, MeshPtr mesh, Material material,
                       std::string_view name) {
  return parent.AddChild(name).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

Mesh Slab(Vec3 size, float edgeRadius) {
  const Vec3 half = glm::max(size, kThinnest) / 2.0f;
  // The radius is held to half the thinnest side: a slab 0.2 deep with radius 0.22 gets 0.1.
  Mesh slab = Meshes::RoundedBox(2.0f * half, std::min({edgeRadius, half.x, half.y, half.z}));
  for (std::size_t i = 0; i < slab.positions.size(); ++i) {
    const Vec3 p = slab.positions[i];
    // The front takes its texture from x and y. On a side that faces x, the depth is added to x,
    // so the grain runs on round the edge and is not smeared.
    slab.uvs[i] = (Vec2(p) + (p.z + half.z) * glm::abs(Vec2(slab.normals[i]))) / kTextureSize;
  }
  ShadeSides(slab);
  return slab;
}

void ShadeSides(Mesh& mesh) {
  // Vertices without a colour start white; existing colours are kept and darkened.
  mesh.colors.resize(mesh.positions.size(), kWhite);
  for (std::size_t i = 0; i < mesh.colors.size(); ++i) {
    // Squared, so front and back both count as 1. A normal with z 0.5 gives 0.25, and a shade of
    // 0.715.
    const float facing = mesh.normal(i).z * mesh.normal(i).z;
    mesh.colors[i] *= Color(Vec3(glm::mix(kSideShade, 1.0f, facing)), 1.0f);
  }
}

Mesh Block(const SceneObject& object, Vec3 size) {
  // At scale 4, a size of 1 is built 4 wide with normal edges, then shrunk to 1 for the object to
  // stretch again. The lower limit keeps the division from zero, and the absolute value allows for
  // mirrored objects.
  const Vec3 scale = glm::max(glm::abs(object.scale()), kThinnest);
  return Mesh().Append(Slab(size * scale, kEdgeRadius), {.scale = 1.0f / scale});
}

void ShuffleGrain(Material& material, Vec2 direction) {
  material.textureOffset = direction * TQRandom::Value(1);
}

}  // namespace Looks
