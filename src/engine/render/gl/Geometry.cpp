/*
 * Keeps vertices and indices in GL buffers, and turns a Mesh into the lists that fill them.
 * Reserve has to come before the writes, since it replaces the storage. Vertex data goes to
 * attribute locations 0 to 3 and the matrix of each copy to 4 to 7, which shaders have to match.
 */
#include "engine/render/gl/Geometry.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/Renderer.h"

namespace {

constexpr GLuint kMatrixLocation = 4;

template <class T>
void Write(GLuint buffer, std::size_t first, std::span<const T> items, RenderStats& stats) {
  if (items.empty()) return;
  // This target is no part of a vertex array, so even an index buffer can be written without
  // disturbing the bound layout.
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
  // `first` counts items, not bytes: index 10 starts at byte 40. The range must lie within what
  // was reserved.
  glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(first * sizeof(T)),
                  static_cast<GLsizeiptr>(items.size_bytes()), items.data());
  stats.uploadedBytes += items.size_bytes();
}

}  // namespace

Geometry::Geometry() {
  // Bound first, because the index buffer and the attributes are recorded in the bound vertex
  // array.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  DescribeVertices(vertices_);
}

void Geometry::Reserve(std::size_t vertexCount, std::size_t indexCount) {
  const auto reserve = [](GLuint buffer, std::size_t bytes) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
  };
  reserve(vertices_, vertexCount * sizeof(DrawVertex));
  reserve(indices_, indexCount * sizeof(GLuint));
}

void Geometry::WriteVertices(std::size_t first, std::span<const DrawVertex> vertices,
                             RenderStats& stats) {
  Write(vertices_, first, vertices, stats);
}

void Geometry::WriteIndices(std::size_t first, std::span<const GLuint> indices,
                            RenderStats& stats) {
  Write(indices_, first, indices, stats);
}

void Geometry::DescribeVertices(GLuint buffer) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  Gl::Attribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
  Gl::Attribute(1, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, normal));
  Gl::Attribute(2, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
  Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void Geometry::DescribeCopies(GLuint matrices, std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, matrices);
  for (GLuint column = 0; column < 4; ++column) {
    // A matrix fills four locations, one for each column. Column 1 of matrix 3 starts at byte 3 *
    // 64 + 16 = 208.
    Gl::Attribute(kMatrixLocation + column, 4, GL_FLOAT, sizeof(glm::mat4),
                  first * sizeof(glm::mat4) + column * sizeof(Vec4));
    // Moves on once for each copy instead of once for each vertex.
    glVertexAttribDivisor(kMatrixLocation + column, 1);
  }
}

Vec3 AppendVertices(const Mesh& mesh, const glm::mat4& matrix, std::vector<DrawVertex>& vertices) {
  // Keeps normals upright on their surface under uneven scaling: doubling x turns (1, 1, 0) into
  // (0.5, 1, 0). They are not brought back to length 1 here.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  // The bounds start inside out, so the first vertex sets both. With no vertices the middle comes
  // out as 0.
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 position = matrix * Vec4(mesh.positions[i], 1.0f);
    vertices.push_back(
        {position, normalMatrix * mesh.normal(i), mesh.uv(i), ToPixel(mesh.color(i))});
    low = glm::min(low, position);
    high = glm::max(high, position);
  }
  return (low + high) / 2.0f;
}

void AppendIndices(const Mesh& mesh, std::size_t submesh, std::size_t firstVertex, bool mirrored,
                   std::vector<GLuint>& indices) {
  const auto& source = mesh.submeshes[submesh];
  const auto first = static_cast<GLuint>(firstVertex);
  // Stops before an unfinished triangle: 7 indices give two triangles, and the last index is
  // ignored.
  for (std::size_t i = 0; i + 2 < source.size(); i += 3) {
    if (std::max({source[i], source[i + 1], source[i + 2]}) >= mesh.positions.size()) continue;
    // Mirroring turns the winding round, and swapping two corners turns it back. With firstVertex
    // 10, the corners 0, 1, 2 become 10, 12, 11 when mirrored.
    indices.insert(indices.end(), {first + source[i], first + source[i + (mirrored ? 2 : 1)],
                                   first + source[i + (mirrored ? 1 : 2)]});
  }
}

// Flipping one axis gives a negative determinant; flipping two is a half turn and gives a positive
// one.
bool Mirrors(const glm::mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0.0f; }
