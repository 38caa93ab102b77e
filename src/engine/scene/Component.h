#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

class Collider;
class Engine;
class RunningRoutine;
class Scene;
class SceneObject;
struct Collision;
struct Platform;

// The hooks that are called often enough to be worth skipping where they are not overridden.
enum class Hook {
  Step,
  Frame,
  LateFrame,
  Gui,
  Changed,
  CollisionEnter,
  CollisionStay,
  CollisionExit,
  TriggerEnter,
  TriggerStay,
  TriggerExit,
};

// Transform and Parent also reach the components of every object below the one that changed.
enum class ObjectChange { Transform, Parent, Layer };

// A piece of behaviour on a scene object, made by SceneObject::Add. It is not on its object yet
// while its constructor runs: set up in OnCreate.
class Component : public Tracked {
 public:
  virtual ~Component();

  SceneObject& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;
  Platform& platform() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Enabled, on an object that is active in the scene.
  bool running() const { return running_; }

  // Takes this component off its object, at once.
  void Remove();

  // Runs the routine up to its first wait. It ends early when this component is removed or its
  // object deactivated, and does not start on an inactive object. A name replaces the routine
  // that runs under it.
  void StartRoutine(Routine routine);
  void StartRoutine(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Delayed calls are routines, and share their names and their ends.
  void CallAfter(std::string_view name, double seconds, std::function<void()> call);
  void CancelCall(std::string_view name) { StopRoutine(name); }

 protected:
  Component();

 private:
  friend class Scene;
  friend class SceneObject;

  // Override what you need. OnCreate and OnDestroy also run on inactive objects; the others only
  // while the component is running, and the timed ones only after OnFirstFrame.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnFirstFrame() {}
  virtual void OnAppPause(bool /*paused*/) {}

  // Being reached tells these that they are not overridden, so they are not called again.
  virtual void OnStep() { Mute(Hook::Step); }
  virtual void OnFrame() { Mute(Hook::Frame); }
  virtual void OnLateFrame() { Mute(Hook::LateFrame); }
  virtual void OnGui() { Mute(Hook::Gui); }
  virtual void OnObjectChanged(ObjectChange) { Mute(Hook::Changed); }
  virtual void OnCollisionEnter(const Collision&) { Mute(Hook::CollisionEnter); }
  virtual void OnCollisionStay(const Collision&) { Mute(Hook::CollisionStay); }
  virtual void OnCollisionExit(const Collision&) { Mute(Hook::CollisionExit); }
  virtual void OnTriggerEnter(Collider& /*other*/) { Mute(Hook::TriggerEnter); }
  virtual void OnTriggerStay(Collider& /*other*/) { Mute(Hook::TriggerStay); }
  virtual void OnTriggerExit(Collider& /*other*/) { Mute(Hook::TriggerExit); }

  static constexpr unsigned Bit(Hook hook) { return 1u << static_cast<unsigned>(hook); }
  void Mute(Hook hook) { muted_ |= Bit(hook); }
  bool IsMuted(Hook hook) const { return (muted_ & Bit(hook)) != 0; }
  bool Hears(Hook hook) const { return running_ && !IsMuted(hook); }

  void RefreshRunning();
  void Finish();

  SceneObject* object_ = nullptr;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  unsigned muted_ = 0;
  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
  bool finished_ = false;
};
