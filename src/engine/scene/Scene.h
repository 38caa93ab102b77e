#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

// Owns the objects and calls their hooks and routines, always in the order they were made.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  Engine& engine() const { return engine_; }
  const Time& time() const { return time_; }

  // Counts physics steps from this moment, so that they fall among the frames the same way each
  // time.
  void RestartSteps(float stepLength) {
    time_.stepLength = stepLength;
    steppedTo_ = time_.now;
  }

  Templates& templates() { return templates_; }

  // An empty object at the top of the scene.
  SceneObject& Create(std::string_view name);

  // A fresh copy of a template, at the origin of `parent` or of the scene.
  SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);

  // By a path of names from the top, "GameLevel/Soil".
  SceneObject* Find(std::string_view path) const { return root_->Find(path); }

  template <class T>
  std::vector<T*> FindAll() const {
    return root_->GetAllInChildren<T>();
  }

  // Destroys every object, the newest first.
  void Clear();

  // A frame, in the order that Engine runs it ----------------------------------------------------

  void BeginFrame(double realTime);
  void RunDueSteps(const std::function<void(float seconds)>& simulate);
  void RunFrameHooks();
  void RunGuiHooks();
  void EndFrame();

  void SendAppPause(bool paused);

 private:
  friend class Component;
  friend class SceneObject;

  struct Doomed {
    Handle<SceneObject> object;
    double when;
  };

  void Enlist(Component& component);
  void RunFirstFrames();
  void Run(Hook hook, void (Component::*call)());
  void RunStep(const std::function<void(float)>& simulate);
  void FreeTheDead();

  Engine& engine_;
  Time time_;
  double steppedTo_ = 0.0;     // game time
  float stepProgress_ = 0.0f;  // how much of the next step has passed, 0..1
  Templates templates_;
  std::unique_ptr<SceneObject> root_;

  std::array<std::vector<Component*>, 4> hooked_;  // by Hook, from Step to Gui
  std::vector<Handle<Component>> awaitingFirstFrame_;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::vector<Handle<SceneObject>> interpolated_;
  std::vector<Handle<SceneObject>> newlyInterpolated_;
  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<SceneObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
};
