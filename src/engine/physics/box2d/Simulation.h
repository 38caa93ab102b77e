#pragma once

#include <box2d/box2d.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/box2d/ContactTracker.h"
#include "engine/physics/box2d/Link.h"
#include "util/ThreadClock.h"

class BodyLink;
class Component;

// The Box2D world and what its links share.
class Simulation : private b2ContactFilter {
 public:
  Simulation();

  static Simulation& Of(const Component& component);

  // Realises the queued changes to bodies and colliders. Joints wait for the step.
  void Sync() {
    if (!staleBodies.empty() || !staleColliders.empty()) RefreshShapes();
  }

  void Step(float seconds);
  void RenewBroadPhase();

  bool LayersMeet(int a, int b) const;
  void SetLayersMeet(int a, int b, bool meet);

  // Whether objects are being moved to their bodies, rather than by the game.
  bool writingPoses() const { return writingPoses_; }

  std::chrono::duration<double> solverTime() const { return solverTime_; }

  b2World world;
  b2Body& ground;  // what joints to the world hold on to
  int velocityIterations = 8;
  int positionIterations = 3;

  Link::Queue staleBodies;
  Link::Queue staleColliders;
  Link::Queue staleJoints;
  std::vector<BodyLink*> bodies;     // the oldest first
  std::vector<BodyLink*> displaced;  // whose objects a body above them has dragged along
  std::uint32_t collidersMade = 0;

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  void RefreshShapes();
  void Solve(float seconds);
  void WritePoses();

  ContactTracker contacts_{*this};
  std::array<LayerMask, LayerMask::kLayerCount> layersMet_;
  bool layersChanged_ = false;
  bool writingPoses_ = false;
  int unsweptSteps_ = 0;  // that are still to do without sweeping
  ThreadClock::duration solverTime_{};
};

// Makes Box2D decide anew what the body's fixtures meet.
void Refilter(b2Body& body);
