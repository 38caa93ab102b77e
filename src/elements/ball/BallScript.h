#pragma once

#include <memory>

#include "elements/Element.h"
#include "records/LevelData.h"

class Body;
class EyeScript;
class MeshRenderer;
class Squish;
class SurfaceSounds;

// A player's ball: the level is solved when each rests in a cup of its colour.
class BallScript : public Element {
 public:
  static constexpr float kScale = 4.0f;  // its usual diameter

  // A ball rests this far from its cup's position.
  static constexpr Vec2 kSeat{0.0f, 0.67f};

  void Setup(std::shared_ptr<BallItem> ballItem, int index);

  const std::shared_ptr<BallItem>& ballItem() const { return ballItem_; }
  int index() const { return index_; }
  Body& body() const { return *body_; }
  MeshRenderer& renderer() const { return *renderer_; }  // its object rolls with the body

  bool paused() const { return paused_; }
  bool inBasket() const { return inBasketItem_ != nullptr; }  // of any colour
  bool IsHome() const { return inBasket() && inBasketItem_->ballColor == ballItem_->ballColor; }

  void CheckBallInBasket();

  // Each power runs on its own, for this many physics steps (powers/Powers.cpp).
  void AddPower(PowerType power, int totalSteps);

  // The end of the Bomb power.
  void Explode();

  void Pause() override;
  void Resume() override;
  void EditModeBegan() override;
  void EditModeEnded() override;
  void BombDidExplode(const Blast& blast) override;
  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Playback(const SolutionPlayback& playback) override;
  void Replay(const SolutionPlayback& event) override;

  // From its skin.
  Handle<EyeScript> eyes;
  bool hasAccent = false;  // its second material has a colour of its own

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnLateFrame() override;
  void OnCollisionEnter(const Collision& hit) override;
  void OnCollisionStay(const Collision& contact) override;
  void OnCollisionExit(const Collision& contact) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  void CheckBelowBasket();
  void CheckLeftBasket();
  void ComeHome(int cupIndex, Vec3 cupPoint);
  Routine Rotate_CR();
  void KeepSpeed();
  void StrikeCup(const Collision& hit);
  void Shatter(const Collision& hit);

  std::shared_ptr<BallItem> ballItem_;
  int index_ = 0;
  std::shared_ptr<BallItem> inBasketItem_;  // the cup it is in or near

  Handle<Body> body_;
  Handle<SceneObject> rotateObject_;  // faces the last contact, and so aims the squish
  Handle<Squish> squish_;
  Handle<MeshRenderer> renderer_;
  Handle<SurfaceSounds> sounds_;
  PoseRecorder recorder_;

  Vec2 vel_;            // before the last step
  float speed_ = 0.0f;  // the same, after damping
  float ballAngle_ = 0.0f;
  bool isMoving_ = false;
  bool belowBasket_ = false;
  bool paused_ = false;
};
