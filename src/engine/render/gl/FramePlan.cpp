/*
 * Build turns the queue into pieces, sorts and merges them into calls, and fills the buffers that
 * Draw reads. Liquid drops get a call of their own, kept apart in liquidDrops(). Uploaded meshes
 * and batches last from frame to frame, while the other lists start afresh. Calls point to
 * materials without owning them, so those must stay in place until the drawing is done.
 */
#include "engine/render/gl/FramePlan.h"

#include <algorithm>
#include <tuple>

namespace {

bool IsLiquid(const DrawQueue::Shape& shape) { return shape.material->shading == Shading::Liquid; }

}  // namespace

FramePlan::FramePlan(RenderStats& stats) : stats_(stats) {
  glBindVertexArray(shapeLayout_);
  Geometry::DescribeVertices(shapeVertexBuffer_);
}

void FramePlan::Build(DrawQueue& queue) {
  // The weak keys do not keep a mesh alive, so its buffers go in the first Build after its last
  // owner lets go.
  std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
  materials_.clear();
  pieces_.clear();
  calls_.clear();
  shapeIndices_.clear();
  // Matrix 0 is the identity, for shapes and batches, which bring no matrix of their own.
  matrices_.assign(1, glm::mat4(1.0f));

  // Must come first: the drops' indices have to start at 0 in shapeIndices_, and the quad added to
  // the queue has to be there for the loop below.
  GatherLiquid(queue);
  GatherMeshes(queue);
  for (const DrawQueue::Shape& shape : queue.shapes()) {
    // The quad that shows the liquid has liquid shading too; only its material's address tells it
    // from the drops, which are skipped.
    if (shape.indexCount == 0 || (IsLiquid(shape) && shape.material != &liquid_)) continue;
    AddPiece({shape.material, shapeLayout_, shape.firstIndex, shape.indexCount, shape.depth, true});
  }
  MergePieces(queue);

  // The binding of an index buffer belongs to the bound vertex array, so without this line the
  // fill would change some mesh's array instead.
  glBindVertexArray(shapeLayout_);
  shapeVertexBuffer_.Fill(queue.vertices(), stats_);
  shapeIndexBuffer_.Fill(shapeIndices_, stats_);
  matrixBuffer_.Fill(matrices_, stats_);
}

void FramePlan::Draw(const Call& call) const {
  Gl::SetEnabled(GL_CULL_FACE, !call.isShape && !call.material->doubleSided);
  glFrontFace(call.mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(call.layout);
  // OpenGL ES 3.0 has no first instance for a draw, so the matrix attributes are pointed at the
  // call's first matrix instead.
  Geometry::DescribeCopies(matrixBuffer_, call.firstCopy);
  Gl::DrawTriangles(call.firstIndex, call.indexCount, stats_, call.copies);
}

// Being on top outweighs the blend, even for an opaque material. The order of Stage is the order
// of drawing, as it is the first sort key.
FramePlan::Stage FramePlan::StageOf(const Material& material) {
  if (material.alwaysOnTop) return Stage::OnTop;
  return material.blend == Blend::Opaque ? Stage::Opaque : Stage::Blended;
}

// The drops become one call for the liquid's field, and one quad around them all that shows it.
void FramePlan::GatherLiquid(DrawQueue& queue) {
  liquidDrops_.reset();
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  Color color = kWhite;
  for (const DrawQueue::Shape& shape : queue.shapes()) {
    if (!IsLiquid(shape) || shape.indexCount == 0) continue;
    // True only for the first drop, whose material and colour then stand for the whole liquid.
    if (shapeIndices_.empty()) {
      liquid_ = *shape.material;
      color = ToColor(queue.vertices()[queue.indices()[shape.firstIndex]].color);
    }
    CopyIndices(queue, shape.firstIndex, shape.indexCount);
  }
  if (shapeIndices_.empty()) return;

  for (const GLuint index : shapeIndices_) {
    low = glm::min(low, queue.vertices()[index].position);
    high = glm::max(high, queue.vertices()[index].position);
  }
  const Vec3 center = (low + high) / 2.0f;
  liquid_.blend = Blend::Alpha;
  liquidDrops_ = {&liquid_, shapeLayout_, 0, shapeIndices_.size(), center.z, true};
  queue.BeginShape(liquid_, center.z);
  // Drops from x = 2 to x = 6 give a centre of 4 and a half axis of 2.
  queue.AddQuad(center, {high.x - center.x, 0, 0}, {0, high.y - center.y, 0}, color);
}

void FramePlan::GatherMeshes(const DrawQueue& queue) {
  for (const DrawQueue::MeshItem& item : queue.meshes()) {
    // Only opaque items may join a batch, because blended ones must each be sorted by depth.
    if (item.batched && StageOf(*item.material) == Stage::Opaque) {
      const auto batch = std::ranges::find(batches_, *item.material, &MeshBatch::material);
      (batch != batches_.end() ? *batch : batches_.emplace_back(*item.material)).Keep(item);
      continue;
    }
    const UploadedMesh& mesh = Uploaded(*item.mesh);
    const std::size_t first = mesh.submeshStarts[item.submesh];
    AddPiece({.material = item.material,
              .layout = mesh.geometry.layout(),
              .firstIndex = first,
              .indexCount = mesh.submeshStarts[item.submesh + 1] - first,
              .depth = (item.matrix * Vec4(mesh.center, 1.0f)).z,
              .mirrored = Mirrors(item.matrix)},
             &item.matrix);
  }

  for (MeshBatch& batch : batches_) batch.Upload(stats_);
  // Done before the pieces below take the addresses of the batches' materials.
  batches_.remove_if([](const MeshBatch& batch) { return batch.empty(); });
  for (const MeshBatch& batch : batches_) {
    AddPiece({&batch.material(), batch.layout(), 0, batch.indexCount(), batch.depth()});
  }
}

void FramePlan::AddPiece(Call call, const glm::mat4* matrix) {
  // A depth that is not a number compares with nothing, which would break the order that sorting
  // relies on.
  if (!std::isfinite(call.depth)) return;
  auto equal = std::ranges::find_if(
      materials_, [&](const Material* known) { return *known == *call.material; });
  // Equal materials are replaced by the first of them, so that merging can compare plain pointers.
  if (equal == materials_.end()) equal = materials_.insert(equal, call.material);
  call.material = *equal;
  pieces_.push_back(
      {call, matrix, static_cast<std::size_t>(equal - materials_.begin()), pieces_.size()});
}

void FramePlan::MergePieces(const DrawQueue& queue) {
  // Opaque pieces may come in any order, so the like ones are brought together.
  std::ranges::sort(pieces_, {}, [](const Piece& piece) {
    const Call& call = piece.call;
    const Stage stage = StageOf(*call.material);
    const bool free = stage == Stage::Opaque;
    // Opaque pieces go by material, layout, first index and mirroring, their order and depth being
    // blanked. The others go by sortOrder, then from far to near: depth 10 comes before depth 2.
    // The piece's number settles ties, since this sort does not keep equal elements in order.
    return std::tuple(stage, free ? 0 : call.material->sortOrder, free ? 0.0f : -call.depth,
                      piece.materialNumber, free ? call.layout : 0,
                      free && !call.isShape ? call.firstIndex : 0, free && call.mirrored,
                      piece.number);
  });

  for (const Piece& piece : pieces_) {
    Call call = piece.call;
    if (call.isShape) {
      // The exchange passes on the old start and stores the new one. Copying in sorted order puts
      // neighbouring shapes side by side, so a merged call is one unbroken range.
      CopyIndices(queue, std::exchange(call.firstIndex, shapeIndices_.size()), call.indexCount);
    } else if (piece.matrix) {
      call.firstCopy = matrices_.size();
      matrices_.push_back(*piece.matrix);
    }
    Call* last = calls_.empty() ? nullptr : &calls_.back();
    const bool alike = last && last->material == call.material && last->layout == call.layout &&
                       last->mirrored == call.mirrored;
    if (alike && call.isShape) {
      last->indexCount += call.indexCount;
    } else if (alike && last->firstIndex == call.firstIndex) {
      // Matrices are also added in sorted order: three like crates at the start become one call
      // with firstCopy 1 and copies 3.
      ++last->copies;
    } else {
      calls_.push_back(call);
    }
  }

  // From front to back, so that what is hidden is never shaded.
  const auto blended = std::ranges::find_if(
      calls_, [](const Call& call) { return StageOf(*call.material) != Stage::Opaque; });
  // Only the opaque calls are sorted again; the rest must keep their order from far to near. A
  // merged call goes by the depth of its first piece.
  std::ranges::sort(calls_.begin(), blended, {}, [](const Call& call) {
    return std::tuple(call.depth, call.firstCopy, call.layout, call.firstIndex);
  });
}

void FramePlan::CopyIndices(const DrawQueue& queue, std::size_t first, std::size_t count) {
  const auto indices = std::span(queue.indices()).subspan(first, count);
  shapeIndices_.insert(shapeIndices_.end(), indices.begin(), indices.end());
}

const FramePlan::UploadedMesh& FramePlan::Uploaded(const MeshPtr& mesh) {
  const auto [entry, isNew] = meshes_.try_emplace(mesh);
  UploadedMesh& uploaded = entry->second;
  // A mesh is uploaded once, so changes made to it afterwards do not reach the card.
  if (!isNew) return uploaded;

  std::vector<DrawVertex> vertices;
  std::vector<GLuint> indices;
  uploaded.center = AppendVertices(*mesh, glm::mat4(1.0f), vertices);
  uploaded.submeshStarts = {0};
  for (std::size_t submesh = 0; submesh < mesh->submeshes.size(); ++submesh) {
    AppendIndices(*mesh, submesh, 0, false, indices);
    // Taken from the indices really added, as faulty triangles are left out. Submeshes of 36 and
    // 24 indices give 0, 36, 60.
    uploaded.submeshStarts.push_back(indices.size());
  }
  uploaded.geometry.Reserve(vertices.size(), indices.size());
  uploaded.geometry.WriteVertices(0, vertices, stats_);
  uploaded.geometry.WriteIndices(0, indices, stats_);
  return uploaded;
}
