#pragma once

#include "elements/pivots/TrapDoorScript.h"

class SledgeHammerHeadScript;

// A wooden handle on a pivot, with a stone head whose hard blows cut the sand.
class SledgeHammerScript : public TrapDoorScript {
 public:
  SceneObject& stoneHead() const;

  void Place(const Placement& at) override;
  void Pause() override;
  void Resume() override;
  void BombDidExplode(const Blast& blast) override;
  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Playback(const SolutionPlayback& playback) override;

 private:
  void OnCreate() override;
  void OnStep() override;
  SceneObject& recordedPart() const override { return door(); }

  Handle<SledgeHammerHeadScript> head_;
  PoseRecorder looseHead_;
};
