#pragma once

#include <optional>

#include "elements/ObstacleScript.h"

class AudioSource;
class MeshRenderer;
class SpriteRenderer;

// A knock or a shove arms it, and it goes off when it slows down; a hard hit sets it off at once.
class BombScript : public ObstacleScript {
 public:
  BombScript();

  bool aboutToExplode() const { return state_ == State::Armed; }
  bool exploding() const { return state_ == State::Exploded; }

  void StartBlink();
  void ExplodeNow();

  void Playback(const SolutionPlayback& playback) override;
  void Replay(const SolutionPlayback& event) override;

 private:
  enum class State { Idle, Armed, Exploded };

  void OnCreate() override;
  void OnStep() override;
  void OnCollisionEnter(const Collision& hit) override;
  void OnCollisionStay(const Collision& contact) override;

  Routine Blink_CR();
  void SetLamp(bool lit);

  State state_ = State::Idle;
  std::optional<Vec2> startPos_;  // in a hint
  Handle<MeshRenderer> renderer_;
  Handle<SpriteRenderer> halo_;
  Handle<AudioSource> audioSource_;
};
