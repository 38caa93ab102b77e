/*
 * Queues a draw for each submesh that has indices and is not wholly dissolved, all with the
 * object's matrix.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

void MeshRenderer::Submit(DrawQueue& queue) const {
  if (!def_.mesh || def_.materials.empty()) return;
  const glm::mat4 matrix = object().DrawMatrix();
  for (std::size_t submesh = 0; submesh < def_.mesh->submeshes.size(); ++submesh) {
    // With two materials and four submeshes, the last three share material 1.
    const Material& surface = def_.materials[std::min(submesh, def_.materials.size() - 1)];
    if (def_.mesh->submeshes[submesh].empty() || surface.dissolveProgress >= 1.0f) continue;
    queue.AddMesh({&def_.mesh, submesh, &surface, matrix, serial(), def_.batched});
  }
}
