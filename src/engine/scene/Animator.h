#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

struct AnimationDef {
  float duration = 0.0f;  // seconds; 0 for a still pose
  bool loop = false;
  std::string next;                          // the state to go on to; without one the end is held
  std::function<void(float progress)> pose;  // 0..1
};

// Named animation states, one playing at a time, and named flags that their poses may read.
class Animator : public Component {
 public:
  Animator& AddState(std::string name, AnimationDef animation);

  // Starts the state over, and takes its first pose at once. An unknown one is logged.
  void Play(std::string_view name);
  const std::string& state() const { return state_; }

  void SetFlag(std::string_view name, bool on);
  bool flag(std::string_view name) const { return flags_.contains(name); }

 private:
  void OnFrame() override;

  std::map<std::string, AnimationDef, std::less<>> states_;
  std::set<std::string, std::less<>> flags_;
  std::string state_;
  const AnimationDef* playing_ = nullptr;
  float elapsed_ = 0.0f;
};
