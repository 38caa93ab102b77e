#pragma once

#include "engine/scene/SceneObject.h"

class LocalRandom;

// One piece of debris: it flies, bounces, shrinks and goes. It has no body, so nothing in the
// level ever feels it. Its knocks sound through the audio source of its parent.
class SplitterPart : public Component {
 public:
  void Init(float startSize, float lifeTime, Vec2 velocity, LocalRandom& scatter);

 private:
  void OnFrame() override;
  void Bounce();
  void Knock(Tag surface, float speed);

  Vec2 velocity_{0.0f};
  Vec3 spin_{0.0f};  // degrees/s
  int voice_ = 1;    // which of a surface's clips it plays
  float srcSize_ = 0.0f;
  float size_ = 0.0f;
  float elapsed_ = 0.0f;
  float duration_ = 0.0f;  // each bounce cuts it
};
