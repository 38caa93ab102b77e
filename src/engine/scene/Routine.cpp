/*
 * Implements the waits and nested calls of coroutines. A started routine and those it awaits share
 * one Progress: a wait records there what it waits for, a call makes the callee innermost, and a
 * return makes the caller innermost again. One Resume therefore reaches the deepest routine
 * directly.
 */
#include "engine/scene/Routine.h"

namespace {

float FrameTime(const Time& time, Pace pace) {
  switch (pace) {
    case Pace::Real:
      return time.realDelta;
    case Pace::StepLength:
      return time.stepLength;
    case Pace::Game:
      break;
  }
  return time.delta;
}

}  // namespace

Routine::promise_type::Waiting Routine::promise_type::await_transform(Wait wait) {
  const Time& time = *progress->time;
  progress->waitingFor = wait.what;
  progress->until = (wait.what == Wait::For::RealSeconds ? time.real : time.now) + wait.seconds;
  progress->sinceFrame = time.frame;
  return {{}, &time};
}

Routine::promise_type::Calling Routine::promise_type::await_transform(Routine&& callee) {
  promise_type& inner = callee.frame_.promise();
  inner.progress = progress;
  inner.caller = Frame::from_promise(*this);
  progress->innermost = callee.frame_;
  return {{}, callee.frame_};
}

std::coroutine_handle<> Routine::promise_type::Returning::await_suspend(
    Frame finished) const noexcept {
  const promise_type& promise = finished.promise();
  // Without a caller the whole routine is done. One that was stopped while running does not
  // continue in its caller either: control goes back to whoever resumed it.
  if (!promise.caller) promise.progress->stopped = true;
  if (promise.progress->stopped) return std::noop_coroutine();
  promise.progress->innermost = promise.caller;
  return promise.caller;
}

Routine Over(float duration, std::function<void(float)> apply, Pace pace) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    apply(elapsed);
    const Time& time = co_await EndOfFrame();
    elapsed += FrameTime(time, pace);
  }
  // With frames of 0.4 and a duration of 1, `apply` gets 0, 0.4, 0.8 and then 1, not 1.2.
  apply(duration);
}
