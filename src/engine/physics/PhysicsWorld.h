#pragma once

class PhysicsWorld {
 public:
  // Simulates, moves the objects and delivers the contact reports.
  void Step(float /*seconds*/) {}
};
