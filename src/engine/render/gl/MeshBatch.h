#pragma once

#include <map>

#include "engine/render/gl/Geometry.h"

// Many meshes of one material, joined in world space. One that changes is blanked where it was and
// added again at the end; only when the room runs out are they all written anew.
class MeshBatch {
 public:
  explicit MeshBatch(Material material) : material_(std::move(material)) {}

  // Each frame: Keep every member, then Upload, which drops those that were not kept.
  void Keep(const DrawQueue::MeshItem& item);
  void Upload(RenderStats& stats);

  bool empty() const { return members_.empty(); }
  const Material& material() const { return material_; }
  GLuint layout() const { return geometry_.layout(); }
  std::size_t indexCount() const { return used_.indices; }
  float depth() const { return depth_; }

 private:
  struct Member {
    MeshPtr mesh;
    glm::mat4 matrix;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    float depth = 0.0f;
    bool kept = false;
    bool changed = false;
  };

  struct Counts {
    std::size_t vertices = 0;
    std::size_t indices = 0;
  };

  void StageChanged();

  Material material_;
  std::map<std::pair<std::uint64_t, std::size_t>, Member> members_;  // by owner and submesh
  Geometry geometry_;
  Counts used_;
  Counts room_;
  float depth_ = 0.0f;
  std::vector<DrawVertex> stagedVertices_;
  std::vector<GLuint> stagedIndices_;
};
