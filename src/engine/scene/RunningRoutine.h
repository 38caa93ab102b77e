/*
 * Holds a started coroutine and tells the scene when to resume it, by matching the wait recorded
 * in its Progress against the moment the frame has reached.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Routine.h"

// A started routine. Stopping only marks it, because it may be the code that is running; the
// scene frees it at the end of the frame.
class RunningRoutine {
 public:
  enum class Moment { AfterStep, AfterFrameHooks, EndOfFrame };

  RunningRoutine(std::string_view name, Routine routine, const Time& time)
      : name_(name), routine_(std::move(routine)) {
    progress_ = {.time = &time, .innermost = routine_.frame_};
    // The promise keeps this address, so a RunningRoutine must not be moved once built.
    routine_.frame_.promise().progress = &progress_;
  }

  const std::string& name() const { return name_; }
  bool stopped() const { return progress_.stopped; }

  void Stop() { progress_.stopped = true; }
  void Resume() { progress_.innermost.resume(); }

  bool IsDue(Moment moment) const {
    if (stopped()) return false;
    const Time& time = *progress_.time;
    // A NextFrame awaited in frame 7 is due in frame 8, never later in frame 7; Seconds(0) waits
    // as long. Step waits skip this check, so one awaited in OnStep is due after that same step.
    const bool laterFrame = moment == Moment::AfterFrameHooks && time.frame > progress_.sinceFrame;
    switch (progress_.waitingFor) {
      case Wait::For::Step:
        return moment == Moment::AfterStep;
      case Wait::For::EndOfFrame:
        return moment == Moment::EndOfFrame;
      case Wait::For::Seconds:
        return laterFrame && time.now >= progress_.until;
      case Wait::For::RealSeconds:
        return laterFrame && time.real >= progress_.until;
      case Wait::For::Frame:
        break;
    }
    return laterFrame;
  }

 private:
  std::string name_;
  Routine routine_;
  Routine::Progress progress_;
};
