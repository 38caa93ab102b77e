#pragma once

#include <list>
#include <map>
#include <optional>
#include <span>

#include "engine/render/gl/MeshBatch.h"

// Turns a frame's queue into as few draw calls as it can, in the order to make them, and keeps
// the graphics card supplied with their triangles.
class FramePlan {
 public:
  enum class Stage { Opaque, Blended, OnTop };

  struct Call {
    const Material* material;
    GLuint layout;
    std::size_t firstIndex;
    std::size_t indexCount;
    float depth;
    bool isShape = false;
    bool mirrored = false;
    std::size_t firstCopy = 0;  // copy 0 is unmoved
    std::size_t copies = 1;
  };

  explicit FramePlan(RenderStats& stats);

  // Adds the liquid's body to the queue.
  void Build(DrawQueue& queue);

  std::span<const Call> calls() const { return calls_; }
  const std::optional<Call>& liquidDrops() const { return liquidDrops_; }

  // With whatever shader is in use.
  void Draw(const Call& call) const;

  static Stage StageOf(const Material& material);

 private:
  struct UploadedMesh {
    Geometry geometry;
    std::vector<std::size_t> submeshStarts;  // and the end of the last
    Vec3 center;
  };

  // One mesh or shape, before it is merged with its like.
  struct Piece {
    Call call;
    const glm::mat4* matrix;
    std::size_t materialNumber;
    std::size_t number;
  };

  void GatherLiquid(DrawQueue& queue);
  void GatherMeshes(const DrawQueue& queue);
  void AddPiece(Call call, const glm::mat4* matrix = nullptr);
  void MergePieces(const DrawQueue& queue);
  void CopyIndices(const DrawQueue& queue, std::size_t first, std::size_t count);
  const UploadedMesh& Uploaded(const MeshPtr& mesh);

  RenderStats& stats_;
  std::map<std::weak_ptr<const Mesh>, UploadedMesh, std::owner_less<>> meshes_;
  std::list<MeshBatch> batches_;

  std::vector<const Material*> materials_;  // the different ones of this frame
  std::vector<Piece> pieces_;
  std::vector<Call> calls_;
  std::optional<Call> liquidDrops_;
  Material liquid_;

  std::vector<glm::mat4> matrices_;
  std::vector<GLuint> shapeIndices_;
  Gl::StreamBuffer matrixBuffer_{GL_ARRAY_BUFFER};
  Gl::VertexArray shapeLayout_;
  Gl::StreamBuffer shapeVertexBuffer_{GL_ARRAY_BUFFER};
  Gl::StreamBuffer shapeIndexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
};
