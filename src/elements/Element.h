#pragma once

#include "core/Layers.h"
#include "engine/scene/SceneObject.h"
#include "records/Solution.h"

// An explosion, as those who feel it see it.
struct Blast {
  // A push stronger than this puts out a fire and shatters ice.
  static constexpr float kViolentImpulse = 16.0f;

  // Away from the source, and weaker with the distance, depth included.
  Vec2 ImpulseAt(Vec3 point) const;

  SceneObject& source;
  float scale;  // 1 for a bomb of the usual size
};

// A component of a level's object that answers the messages sent to the level. A message reaches
// every element on the active objects below the level's roots, and must be harmless when repeated.
class Element : public Component {
 public:
  virtual void Pause() {}
  virtual void Resume() {}
  virtual void EditModeBegan() {}
  virtual void EditModeEnded() {}
  virtual void BombDidExplode(const Blast&) {}

  // Each step of a recording: add your pose if it has changed.
  virtual void RecordChanges(SolutionPlaybackFrame&) {}

  // A hint's entry for this object or one above it: Playback for a pose, Replay for an event.
  virtual void Playback(const SolutionPlayback&) {}
  virtual void Replay(const SolutionPlayback&) {}
};

// Writes an object's pose into a hint whenever it has moved.
class PoseRecorder {
 public:
  void Record(SolutionPlaybackFrame& frame, PlaybackItem item, int index,
              const SceneObject& object);

 private:
  Vec3 lastPos_;
};
