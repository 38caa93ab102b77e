/*
 * Builds triangle meshes in memory. AddVertex and AddTriangle are the primitives, and Append
 * copies a whole placed piece through them. The positions set the vertex count; the lists beside
 * them may be shorter.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  // Lists that lag behind the positions are filled up first, or the new values would belong to an
  // earlier vertex.
  normals.resize(positions.size(), this->normal(positions.size()));
  uvs.resize(positions.size());
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::size_t submesh) {
  if (submesh >= submeshes.size()) submeshes.resize(submesh + 1);
  submeshes[submesh].insert(submeshes[submesh].end(), {a, b, c});
}

Mesh& Mesh::Append(const Mesh& piece, const MeshPlacement& placement) {
  // Without the copy, the vertex loop would chase a list that grows as it reads it.
  if (&piece == this) return Append(Mesh(piece), placement);

  const auto first = static_cast<std::uint32_t>(positions.size());
  const glm::quat rotation = Euler(placement.rotation);
  const Vec3 scale = placement.scale;
  // An odd number of negative factors reverses the winding, so each triangle's last two indices
  // swap below to keep it clockwise from its front.
  const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
  // In proportion to one over the scale, without dividing by a zero in it.
  const Vec3 normalScale =
      Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y) * (mirrored ? -1.0f : 1.0f);
  const bool colored = placement.color || !piece.colors.empty();
  // White for the vertices already here, so that the new colours line up with the new positions.
  if (colored) colors.resize(first, kWhite);

  for (std::size_t i = 0; i < piece.positions.size(); ++i) {
    AddVertex(placement.position + rotation * (piece.positions[i] * scale),
              rotation * Unit(piece.normal(i) * normalScale), piece.uv(i));
    if (colored) colors.push_back(piece.color(i) * placement.color.value_or(kWhite));
  }
  for (std::size_t submesh = 0; submesh < piece.submeshes.size(); ++submesh) {
    const auto& indices = piece.submeshes[submesh];
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      AddTriangle(first + indices[i], first + indices[i + (mirrored ? 2 : 1)],
                  first + indices[i + (mirrored ? 1 : 2)], placement.submesh + submesh);
    }
  }
  return *this;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  for (const auto& indices : submeshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = positions[indices[i]];
      // Not normalised: its length is twice the triangle's area, so larger faces weigh more at a
      // shared vertex.
      const Vec3 face = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
      for (std::size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += face;
    }
  }
  // A vertex that no triangle uses sums to zero, which has no direction to normalise.
  for (Vec3& sum : normals) sum = sum == Vec3(0.0f) ? Vec3(0, 0, -1) : glm::normalize(sum);
}
