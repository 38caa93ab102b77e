/*
 * Switches a component between running and not running, and starts and stops its routines.
 * RefreshRunning works out the state and calls OnEnable or OnDisable only when it changes. Finish
 * is the one-way end, used by Remove and by the destruction of the object. Routines are shared:
 * the component marks them stopped, while the scene resumes them after their first run and holds
 * them until its clean-up.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Scene.h"

namespace {

Routine DelayedCall(double seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return scene().engine(); }
Platform& Component::platform() const { return engine().platform(); }
const Time& Component::time() const { return scene().time(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

void Component::Remove() {
  if (finished_) return;
  Finish();
  // Expires only after Finish, so that handles still work in OnDisable and OnDestroy.
  Expire();
  object_->Release(*this);
}

void Component::StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }

void Component::StartRoutine(std::string_view name, Routine routine) {
  if (!name.empty()) StopRoutine(name);
  if (finished_ || !object_->activeInScene()) return;
  // Drops only this component's share. The scene's share keeps a routine alive that is replacing
  // itself by name.
  std::erase_if(routines_, [](const auto& entry) { return entry->stopped(); });
  const auto started = std::make_shared<RunningRoutine>(name, std::move(routine), time());
  routines_.push_back(started);
  scene().routines_.push_back(started);
  started->Resume();
}

void Component::StopRoutine(std::string_view name) {
  for (const auto& routine : routines_) {
    if (routine->name() == name) routine->Stop();
  }
}

void Component::StopAllRoutines() {
  for (const auto& routine : routines_) routine->Stop();
}

bool Component::IsRoutineRunning(std::string_view name) const {
  return std::ranges::any_of(routines_, [&](const auto& routine) {
    return !routine->stopped() && routine->name() == name;
  });
}

void Component::CallAfter(std::string_view name, double seconds, std::function<void()> call) {
  StartRoutine(name, DelayedCall(seconds, std::move(call)));
}

void Component::RefreshRunning() {
  const bool running = enabled_ && !finished_ && object_->activeInScene();
  if (running == running_) return;
  running_ = running;
  if (!running) return OnDisable();
  // Being enabled twice before the first frame queues it twice; started_ keeps OnFirstFrame to one
  // call.
  if (!started_) scene().awaitingFirstFrame_.emplace_back(this);
  OnEnable();
}

void Component::Finish() {
  if (std::exchange(finished_, true)) return;
  // finished_ is already set, so RefreshRunning switches a running component off, and OnDisable
  // comes before OnDestroy.
  StopAllRoutines();
  RefreshRunning();
  OnDestroy();
}
