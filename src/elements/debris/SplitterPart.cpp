/*
 * Moves one piece of debris by hand each frame: gravity changes the velocity, a short ray looks
 * for a surface to bounce off, and then the piece moves, turns and shrinks. Init has to come
 * before the first frame, because a duration of zero ends the piece at once. A bounce costs speed
 * and life, and may sound a knock through an audio source further up the tree.
 */
#include "elements/debris/SplitterPart.h"

#include <fmt/core.h>

#include <glm/ext/quaternion_common.hpp>

#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "util/LocalRandom.h"
#include "util/TQLerp.h"

namespace {

constexpr LayerMask kBouncesOn = LayerMask::Of(LayerNumber::Default, LayerNumber::Sand,
                                               LayerNumber::Obstacle, LayerNumber::BasketBall);
constexpr float kLookAhead = 2.0f;  // sizes
constexpr float kSpeedAfterBounce = 0.3f;
constexpr float kLifeAfterBounce = 0.9f;
constexpr float kFastestSpin = 400.0f;  // degrees/s

constexpr float kQuietestKnock = 8.0f;  // units/s
constexpr float kKnockVolume = 0.02f;   // for each unit of speed and of size
constexpr int kClipsPerSurface = 3;

std::string_view KnockOn(Tag surface) {
  switch (surface) {
    case Tag::Soil:
      return "HitSand";
    case Tag::Wood:
      return "HitWood";
    case Tag::Wall:
    case Tag::Stone:
      return "HitWall";
    default:
      return {};
  }
}

}  // namespace

void SplitterPart::Init(float startSize, float lifeTime, Vec2 velocity, LocalRandom& scatter) {
  srcSize_ = size_ = startSize;
  duration_ = lifeTime;
  velocity_ = velocity;
  spin_ = scatter.Within(Vec3(2 * kFastestSpin));
  voice_ = scatter.Number(kClipsPerSurface);
  object().SetTag(Tag::Splitter).SetLayer(LayerNumber::Splitter).SetLocalScale(size_);
}

void SplitterPart::OnFrame() {
  const float delta = time().delta;
  // Age counts realDelta while motion counts delta, so life and movement part wherever the two
  // differ.
  elapsed_ += time().realDelta;
  velocity_ += engine().physics().gravity() * delta;
  // Before the test and the move, because a bounce shortens duration_ and turns velocity_ for this
  // same frame.
  Bounce();
  if (elapsed_ >= duration_) return object().SetActive(false).Destroy();

  // Cubic, so at half its life a piece still has 7/8 of its size. A bounce raises the share of
  // life used, and the size drops with it.
  size_ = TQLerp::EaseInCubic(srcSize_, 0.0f, elapsed_, duration_);
  object().SetXY(object().xy() + velocity_ * delta).SetLocalScale(size_);
  object().SetLocalRotation(Euler(spin_ * delta) * object().localRotation());
}

void SplitterPart::Bounce() {
  const float speed = glm::length(velocity_);
  // A piece at rest gives the ray no direction.
  if (speed == 0.0f) return;
  const auto hit =
      engine().physics().Raycast(object().xy(), velocity_, kLookAhead * size_, kBouncesOn);
  if (!hit) return;
  // Reflecting keeps the length, so 20 units/s leave as 6, and a life of 2 s becomes 1.8 s.
  velocity_ = kSpeedAfterBounce * glm::reflect(velocity_, hit->normal);
  duration_ *= kLifeAfterBounce;
  Knock(hit->collider->tag(), speed);
}

void SplitterPart::Knock(Tag surface, float speed) {
  const std::string_view clips = KnockOn(surface);
  if (speed < kQuietestKnock || clips.empty()) return;
  // Used without a test, so some parent must have a source; SplitterScript::OnCreate adds it. The
  // pieces of a burst share it, and a knock during another is dropped.
  AudioSource& source = *object().GetInParents<AudioSource>();
  if (source.playing()) return;
  // By the size at the start, not the present one: speed 10 and size 0.5 give a volume of 0.1.
  source.SetVolume(kKnockVolume * speed * srcSize_);
  source.Play(fmt::format("{}{}", clips, voice_));
}
