#pragma once

#include "elements/ObstacleScript.h"

// A board that swings about one end, and the base of all obstacles on a pivot. The root stands at
// the pivot; the moving part is its child "Door", whose contacts the root hears as its own.
class TrapDoorScript : public ObstacleScript {
 public:
  TrapDoorScript() : ObstacleScript({.sounds = true}) {}

  SceneObject& door() const { return *door_; }

  void Place(const Placement& at) override;
  void Pause() override;
  void BombDidExplode(const Blast& blast) override;
  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Playback(const SolutionPlayback& playback) override;

 protected:
  static constexpr float kBoardDepth = 9.0f;
  static constexpr float kAxlePocket = 0.85f;  // a radius

  void OnCreate() override;

  // What a hint's position stands for; its angle is always the door's.
  virtual SceneObject& recordedPart() const { return object(); }

  // Makes `part` a plank of this size. Takes one number from the level's sequence.
  static void MakePlank(SceneObject& part, Vec3 scale, float centerX = 0.0f);

  // Weighs the door and hangs it on the root, by this point of its own.
  void Hang(Vec2 anchor);

  // A steel pin that shows where the door turns, and is all that a fire leaves.
  void AddAxle(float radius);

  void PushBothEnds(const Blast& blast);

 private:
  Handle<SceneObject> door_;
  float lastRotation_ = 0.0f;
};
