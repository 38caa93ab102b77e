/*
 * Keeps many meshes in shared vertex and index buffers and rewrites just what changed. Keep marks
 * a member and notes whether its mesh or matrix differs; Upload then blanks stale index ranges,
 * stages the changed members behind the used part and writes them. Space lost to blanked ranges is
 * won back when the buffers overflow and the whole batch is laid out again.
 */
#include "engine/render/gl/MeshBatch.h"

namespace {
constexpr std::size_t kRoomFactor = 2;
}  // namespace

void MeshBatch::Keep(const DrawQueue::MeshItem& item) {
  Member& member = members_[{item.owner, item.submesh}];
  member.kept = true;
  if (member.mesh == *item.mesh && member.matrix == item.matrix) return;
  member.mesh = *item.mesh;
  member.matrix = item.matrix;
  member.changed = true;
}

void MeshBatch::Upload(RenderStats& stats) {
  for (const auto& [key, member] : members_) {
    if (member.kept && !member.changed) continue;
    // Zeroed indices make triangles with three equal corners, which cover no pixels. A new member
    // has a count of 0 and so blanks nothing.
    stagedIndices_.assign(member.indexCount, 0);
    geometry_.WriteIndices(member.firstIndex, stagedIndices_, stats);
  }
  std::erase_if(members_, [](const auto& entry) { return !entry.second.kept; });

  StageChanged();
  if (used_.vertices + stagedVertices_.size() > room_.vertices ||
      used_.indices + stagedIndices_.size() > room_.indices) {
    // Marking the whole batch and staging from zero replaces the positions that the first
    // StageChanged gave out. If 300 indices are needed, room for 600 is reserved.
    for (auto& [key, member] : members_) member.changed = true;
    used_ = {};
    StageChanged();
    room_ = {stagedVertices_.size() * kRoomFactor, stagedIndices_.size() * kRoomFactor};
    geometry_.Reserve(room_.vertices, room_.indices);
  }
  geometry_.WriteVertices(used_.vertices, stagedVertices_, stats);
  geometry_.WriteIndices(used_.indices, stagedIndices_, stats);
  used_.vertices += stagedVertices_.size();
  used_.indices += stagedIndices_.size();

  depth_ = 0.0f;
  for (auto& [key, member] : members_) {
    member.kept = member.changed = false;
    depth_ += member.depth / static_cast<float>(members_.size());
  }
}

void MeshBatch::StageChanged() {
  stagedVertices_.clear();
  stagedIndices_.clear();
  for (auto& [key, member] : members_) {
    if (!member.changed) continue;
    member.firstIndex = used_.indices + stagedIndices_.size();
    AppendIndices(*member.mesh, key.second, used_.vertices + stagedVertices_.size(),
                  Mirrors(member.matrix), stagedIndices_);
    member.indexCount = used_.indices + stagedIndices_.size() - member.firstIndex;
    member.depth = AppendVertices(*member.mesh, member.matrix, stagedVertices_).z;
  }
}
