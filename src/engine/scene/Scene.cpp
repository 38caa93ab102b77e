/*
 * Drives a frame: the clocks advance, game time is caught up in fixed steps, the frame and gui
 * hooks run, and EndFrame destroys what is due. Hooks are called through one component list per
 * hook. Enlist adds to these lists and FreeTheDead alone shrinks them, so loops can go by index
 * while hooks create and destroy things. Destroyed objects and components keep their memory until
 * FreeTheDead.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/RunningRoutine.h"

namespace {

// A longer frame is a stall: game time skips it rather than owe the steps.
constexpr float kLongestFrame = 0.1f;

// Keeps a step that is due exactly now from slipping to the next frame by rounding.
constexpr double kStepTolerance = 1e-6;

using Moment = RunningRoutine::Moment;

// Routines that start meanwhile have had their turn.
void ResumeDue(const std::vector<std::shared_ptr<RunningRoutine>>& routines, Moment moment) {
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    if (RunningRoutine& routine = *routines[i]; routine.IsDue(moment)) routine.Resume();
  }
}

}  // namespace

Scene::Scene(Engine& engine)
    : engine_(engine),
      root_(std::make_unique<SceneObject>(SceneObject::Key{}, *this, nullptr, "")) {}

Scene::~Scene() { Clear(); }

SceneObject& Scene::Create(std::string_view name) { return root_->AddChild(name); }

SceneObject& Scene::Instantiate(const Template& source, SceneObject* parent) {
  SceneObject& object = (parent ? *parent : *root_).AddChild(source.objectName);
  source.build(object);
  return object;
}

// Frees memory at once, so it must not be called from a hook or a routine of this scene.
void Scene::Clear() {
  while (!root_->children().empty()) root_->children().back()->DestroyNow();
  FreeTheDead();
}

void Scene::BeginFrame(double realTime) {
  // The first frame has no earlier time to measure from.
  time_.realDelta = time_.frame == 0 ? 0.0f : static_cast<float>(realTime - time_.real);
  time_.real = realTime;
  time_.delta = std::min(time_.realDelta, kLongestFrame);
  time_.now += time_.delta;
  ++time_.frame;
}

void Scene::RunDueSteps(const std::function<void(float)>& simulate) {
  RunFirstFrames();
  // During a step the clock shows the step's own time and length; the frame's values are put back
  // afterwards.
  const Time frame = time_;
  // With steps of 0.02, steppedTo_ at 1.00 and now at 1.05, steps run for 1.02 and 1.04. The 0.01
  // left over makes stepProgress_ 0.5.
  while (steppedTo_ + time_.stepLength <= frame.now + kStepTolerance) {
    steppedTo_ += time_.stepLength;
    time_.now = steppedTo_;
    time_.delta = time_.stepLength;
    RunStep(simulate);
  }
  time_.now = frame.now;
  time_.delta = frame.delta;
  // The tolerance can put steppedTo_ slightly ahead of now, hence the clamp at 0.
  stepProgress_ =
      std::clamp(static_cast<float>(frame.now - steppedTo_) / time_.stepLength, 0.f, 1.f);
}

void Scene::RunFrameHooks() {
  Run(Hook::Frame, &Component::OnFrame);
  ResumeDue(routines_, Moment::AfterFrameHooks);
  RunFirstFrames();
  Run(Hook::LateFrame, &Component::OnLateFrame);
}

void Scene::RunGuiHooks() { Run(Hook::Gui, &Component::OnGui); }

void Scene::EndFrame() {
  ResumeDue(routines_, Moment::EndOfFrame);
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    // Copied, because an OnDestroy may queue more objects and reallocate the list.
    const Doomed entry = doomed_[i];
    if (entry.object && entry.when <= time_.now) entry.object->DestroyNow();
  }
  FreeTheDead();
}

void Scene::SendAppPause(bool paused) {
  for (Component* component : FindAll<Component>()) {
    if (component->running()) component->OnAppPause(paused);
  }
}

void Scene::Enlist(Component& component) {
  for (std::vector<Component*>& list : hooked_) list.push_back(&component);
}

void Scene::RunFirstFrames() {
  for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
    Component* component = awaitingFirstFrame_[i].get();
    // One that is not running is dropped here, and RefreshRunning queues it again when it next
    // runs. Those queued by an OnFirstFrame still get their turn in this loop.
    if (component && component->running() && !std::exchange(component->started_, true)) {
      component->OnFirstFrame();
    }
  }
  awaitingFirstFrame_.clear();
}

void Scene::Run(Hook hook, void (Component::*call)()) {
  const std::vector<Component*>& list = hooked_[static_cast<std::size_t>(hook)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A component added by a hook joins the list at once, but is passed over until its
    // OnFirstFrame has run.
    if (Component& component = *list[i]; component.started_ && component.Hears(hook)) {
      (component.*call)();
    }
  }
  RunFirstFrames();
}

void Scene::RunStep(const std::function<void(float)>& simulate) {
  // Taken in before the step, so that an object given its `to` below has had its `from` set in the
  // same step.
  interpolated_.insert(interpolated_.end(), newlyInterpolated_.begin(), newlyInterpolated_.end());
  newlyInterpolated_.clear();
  for (const Handle<SceneObject>& object : interpolated_) {
    if (object) object->stride_->from = object->pose();
  }

  Run(Hook::Step, &Component::OnStep);
  simulate(time_.delta);
  ResumeDue(routines_, Moment::AfterStep);
  RunFirstFrames();

  for (const Handle<SceneObject>& object : interpolated_) {
    if (object) object->stride_->to = object->pose();
  }
}

void Scene::FreeTheDead() {
  // These are raw pointers, so they must go before the components are freed below. Muted
  // components leave too, as their hook does nothing.
  for (std::size_t hook = 0; hook < hooked_.size(); ++hook) {
    std::erase_if(hooked_[hook], [=](const Component* component) {
      return component->destroyed() || component->IsMuted(static_cast<Hook>(hook));
    });
  }
  std::erase_if(routines_, [](const auto& routine) { return routine->stopped(); });
  std::erase_if(doomed_, [](const Doomed& entry) { return !entry.object; });
  std::erase_if(interpolated_, [](const Handle<SceneObject>& object) { return !object; });
  deadComponents_.clear();
  deadObjects_.clear();
}
