#pragma once

#include "engine/scene/SceneObject.h"

class BallScript;

// A timed power, on a child of the ball that has it.
class PowerScript : public Component {
 public:
  void StartPower(BallScript& ball, int totalSteps);

 protected:
  BallScript& ball() const { return *ball_; }
  float shareLeft() const;  // from 1 down to 0

  // Calls `apply` with the elapsed time after each step of live play, last with `duration`. Steps
  // rather than frames, because what is eased here changes how the ball moves.
  Routine OverSteps(float duration, std::function<void(float)> apply);

 private:
  virtual void BeginPower() = 0;
  virtual void EndPower() = 0;   // its time is up
  virtual void RemovePower() {}  // the ball came to a cup first

  void OnStep() override;

  Handle<BallScript> ball_;
  int totalSteps_ = 0;
  int step_ = 0;
  bool powerOn_ = false;
};
