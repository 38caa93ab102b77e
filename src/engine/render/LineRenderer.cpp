/*
 * Hands a line to the draw queue as one band, begun at the depth of its first point, fed point by
 * point and ended as joined, round or flat.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

void LineRenderer::Submit(DrawQueue& queue) const {
  if (def_.points.empty()) return;
  const glm::mat4 matrix = def_.worldSpace ? glm::mat4(1.0f) : object().DrawMatrix();
  queue.BeginShape(def_.material, (matrix * Vec4(def_.points.front(), 1.0f)).z);
  for (const Vec3& point : def_.points) {
    queue.AddBandPoint({matrix * Vec4(point, 1.0f), def_.width, def_.color});
  }
  using enum DrawQueue::BandEnds;
  // A loop has no ends, so it outranks roundEnds.
  queue.EndBand(def_.loop ? Joined : def_.roundEnds ? Round : Flat);
}
