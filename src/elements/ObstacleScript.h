#pragma once

#include <memory>

#include "elements/Element.h"
#include "elements/Placement.h"

class Body;
class SurfaceSounds;

struct ObstacleDef {
  void (*place)(const Placement&) = nullptr;  // the type's rule, if it needs one
  bool sounds = false;                        // of impacts and rolling
};

// On the root of every obstacle, alone or as the base of its own script. Add it after the body.
class ObstacleScript : public Element {
 public:
  explicit ObstacleScript(const ObstacleDef& def = {}) : def_(def) {}

  // The builder calls these two, in this order. The record is the level's own, not a copy.
  virtual void Setup(std::shared_ptr<Obstacle> obstacle, int index);
  virtual void Place(const Placement& placement);

  Obstacle& record() const { return *obstacle_; }
  const std::shared_ptr<Obstacle>& obstacle() const { return obstacle_; }
  int index() const { return index_; }

  // The moving part's; null for an obstacle that stands still.
  Body* body() const { return body_.get(); }
  bool paused() const { return paused_; }

  // One obstacle can come to hang below another, and then hears its entries too.
  bool IsMine(const SolutionPlayback& playback) const {
    return playback.item == PlaybackItem::obstacle && playback.i == index_;
  }

  void Pause() override;
  void Resume() override;
  void EditModeBegan() override;
  void EditModeEnded() override;
  void BombDidExplode(const Blast& blast) override;
  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Playback(const SolutionPlayback& playback) override;

 protected:
  void OnCreate() override;
  void OnCollisionEnter(const Collision& hit) override;
  void OnCollisionStay(const Collision& contact) override;
  void OnCollisionExit(const Collision& contact) override;

  // For a body that is not on the root.
  void SetBody(Body& body);

 private:
  ObstacleDef def_;
  std::shared_ptr<Obstacle> obstacle_;
  int index_ = 0;
  Handle<Body> body_;
  Handle<SurfaceSounds> sounds_;
  PoseRecorder recorder_;
  bool paused_ = false;
};
