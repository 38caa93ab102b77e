#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/scene/Time.h"

// What a routine can `co_await`, besides another routine. Each wait gives back the scene's Time.
struct Wait {
  enum class For { Frame, EndOfFrame, Step, Seconds, RealSeconds };

  For what = For::Frame;
  double seconds = 0.0;
};

constexpr Wait NextFrame() { return {Wait::For::Frame}; }
constexpr Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }
constexpr Wait NextStep() { return {Wait::For::Step}; }
constexpr Wait Seconds(double seconds) { return {Wait::For::Seconds, seconds}; }
constexpr Wait RealSeconds(double seconds) { return {Wait::For::RealSeconds, seconds}; }

// Work that spans frames: a coroutine, run by Component::StartRoutine or awaited by another.
// Take parameters by value, and do not write one as a capturing lambda: both would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  // How far a started routine, with those it awaits, has come.
  struct Progress {
    const Time* time = nullptr;
    Frame innermost;
    Wait::For waitingFor = Wait::For::Frame;
    double until = 0.0;
    std::uint64_t sinceFrame = 0;
    bool stopped = false;
  };

  struct promise_type {
    struct Waiting : std::suspend_always {
      const Time& await_resume() const noexcept { return *time; }
      const Time* time;
    };
    struct Calling : std::suspend_always {
      Frame await_suspend(Frame) const noexcept { return callee; }
      Frame callee;
    };
    struct Returning : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Returning final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }

    Waiting await_transform(Wait wait);
    Calling await_transform(Routine&& callee);

    Progress* progress = nullptr;
    Frame caller;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RunningRoutine;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// What one rendered frame adds to an animation's time.
enum class Pace { Game, Real, StepLength };

// The timed ease: calls `apply` with the elapsed time, first 0, then once at the end of each
// frame, last with exactly `duration`.
Routine Over(float duration, std::function<void(float)> apply, Pace pace = Pace::Game);
