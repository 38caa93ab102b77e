#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "util/Math.h"

// Where and how Mesh::Append puts a piece.
struct MeshPlacement {
  Vec3 position{0.0f};
  Vec3 rotation{0.0f};  // degrees, as for Euler()
  Vec3 scale{1.0f};
  std::size_t submesh = 0;     // where the piece's first submesh goes
  std::optional<Color> color;  // for its vertices
};

// Triangles, each clockwise as seen from its front.
struct Mesh {
  std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::size_t submesh = 0);
  Mesh& Append(const Mesh& piece, const MeshPlacement& placement = {});

  // Smooth across the vertices that triangles share.
  void RecalculateNormals();

  // A vertex beyond the end of a list faces the camera, at (0, 0) of the texture, in white.
  Vec3 normal(std::size_t i) const { return i < normals.size() ? normals[i] : Vec3(0, 0, -1); }
  Vec2 uv(std::size_t i) const { return i < uvs.size() ? uvs[i] : Vec2(0.0f); }
  Color color(std::size_t i) const { return i < colors.size() ? colors[i] : kWhite; }

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<std::vector<std::uint32_t>> submeshes;  // three indices a triangle; one per material
};

// A shared mesh never changes: to edit one, copy it and give the renderer the copy.
using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }
