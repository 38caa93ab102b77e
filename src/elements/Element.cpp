/*
 * Works out an explosion's push at a point, and adds an object's pose to a hint once it has moved
 * far enough.
 */
#include "elements/Element.h"

#include "records/GameGlobals.h"

namespace {
constexpr float kBlastCore = 6.0f;  // at scale 1; the push grows no stronger inside it
constexpr float kSmallestRecordedMove = 0.01f;
}  // namespace

Vec2 Blast::ImpulseAt(Vec3 point) const {
  const Vec3 away = point - source.position();
  const float distance = std::max(glm::length(away), kBlastCore * scale);
  // At scale 1, distances 3 and 6 both give bombForce / 6, and 12 gives half of that. The check
  // avoids dividing by zero at scale 0.
  return distance > 0 ? Vec2(GameGlobals::bombForce * scale / distance * Unit(away)) : Vec2(0.0f);
}

void PoseRecorder::Record(SolutionPlaybackFrame& frame, PlaybackItem item, int index,
                          const SceneObject& object) {
  if (glm::distance(object.position(), lastPos_) < kSmallestRecordedMove) return;
  // Set only when a pose is written, so slow steps add up: at 0.004 each, the third is recorded.
  lastPos_ = object.position();
  frame.pList.emplace_back(item, index, object.xy(), object.angle());
}
