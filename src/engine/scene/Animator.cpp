/*
 * Plays one named state at a time. OnFrame turns the elapsed game time into a progress of 0 to 1
 * for the state's pose function, and an ended state hands over to its `next`.
 */
#include "engine/scene/Animator.h"

#include <cmath>

#include "util/Log.h"

Animator& Animator::AddState(std::string name, AnimationDef animation) {
  states_[std::move(name)] = std::move(animation);
  return *this;
}

void Animator::Play(std::string_view name) {
  const auto entry = states_.find(name);
  if (entry == states_.end()) return Log::Warning("No animation state named {}", name);
  state_ = entry->first;
  playing_ = &entry->second;
  elapsed_ = 0.0f;
  playing_->pose(0.0f);
}

void Animator::SetFlag(std::string_view name, bool on) {
  if (on) {
    flags_.emplace(name);
  } else {
    flags_.erase(std::string(name));
  }
}

void Animator::OnFrame() {
  if (!playing_) return;
  const AnimationDef& animation = *playing_;
  elapsed_ += time().delta;
  // With a duration of 2, an elapsed 2.5 wraps to 0.5, a progress of 0.25.
  if (animation.loop && animation.duration > 0) elapsed_ = std::fmod(elapsed_, animation.duration);
  if (elapsed_ < animation.duration) return animation.pose(elapsed_ / animation.duration);

  // Cleared before the final pose, so that a Play made by that pose survives when there is no
  // `next`.
  playing_ = nullptr;
  animation.pose(1.0f);
  if (!animation.next.empty()) Play(animation.next);
}
