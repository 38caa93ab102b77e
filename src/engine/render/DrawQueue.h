#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

struct DrawVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Pixel color;
};

// What the drawables hand over for one frame. It points into them, and keeps its memory from
// frame to frame.
class DrawQueue {
 public:
  struct MeshItem {
    const MeshPtr* mesh;
    std::size_t submesh;
    const Material* material;
    glm::mat4 matrix;
    std::uint64_t owner;  // the same from frame to frame
    bool batched;
  };

  // Triangles made for this frame only, in world space and seen from both sides.
  struct Shape {
    const Material* material;
    float depth;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
  };

  struct BandPoint {
    Vec3 position;
    float width;
    Color color;
  };

  enum class BandEnds { Flat, Round, Joined };

  void Clear();

  void AddMesh(const MeshItem& item) { meshes_.push_back(item); }

  // The quads and bands that follow belong to this shape.
  void BeginShape(const Material& material, float depth);

  // `right` and `up` reach from the centre to the edges.
  void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color);

  // A band runs through the points added since the last one ended.
  void AddBandPoint(const BandPoint& point);
  void EndBand(BandEnds ends);

  const std::vector<MeshItem>& meshes() const { return meshes_; }
  const std::vector<Shape>& shapes() const { return shapes_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

 private:
  void AddJoin(const BandPoint& point, Vec2 in, Vec2 out, float u);
  void AddRib(const BandPoint& point, Vec2 along, Vec2 across, float u);
  void JoinRibs(std::size_t firstVertex);

  std::vector<MeshItem> meshes_;
  std::vector<Shape> shapes_;
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<BandPoint> band_;
};
