#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Gl.h"

// Vertices and indices on the graphics card.
class Geometry {
 public:
  Geometry();

  // Makes room, and forgets what it held.
  void Reserve(std::size_t vertexCount, std::size_t indexCount);
  void WriteVertices(std::size_t first, std::span<const DrawVertex> vertices, RenderStats& stats);
  void WriteIndices(std::size_t first, std::span<const GLuint> indices, RenderStats& stats);

  GLuint layout() const { return layout_; }

  // Sets the bound vertex array up to read DrawVertex from this buffer.
  static void DescribeVertices(GLuint buffer);

  // Has the bound vertex array read a matrix for each copy it draws, from this one on.
  static void DescribeCopies(GLuint matrices, std::size_t first);

 private:
  Gl::VertexArray layout_;
  Gl::Buffer vertices_;
  Gl::Buffer indices_;
};

// Adds the mesh's vertices, moved by `matrix`, and gives the middle of their bounds.
Vec3 AppendVertices(const Mesh& mesh, const glm::mat4& matrix, std::vector<DrawVertex>& vertices);

// Adds a submesh's whole triangles, but none that names a vertex the mesh lacks.
void AppendIndices(const Mesh& mesh, std::size_t submesh, std::size_t firstVertex, bool mirrored,
                   std::vector<GLuint>& indices);

bool Mirrors(const glm::mat4& matrix);
