#include "engine/physics/box2d/Simulation.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/box2d/BodyLink.h"
#include "engine/physics/box2d/ColliderLink.h"
#include "engine/physics/box2d/Convert.h"
#include "engine/physics/box2d/Placement.h"

namespace {

constexpr float kGravity = 20.0f;  // units/s²

// With fewer, a heavy head shakes on its handle and a loaded see-saw sags off its pivot.
constexpr int kJointVelocityIterations = 20;
constexpr int kJointPositionIterations = 10;

// Sweeping goes through the contacts of a body again after each of its impacts. In a heap of bodies
// built into each other, or a handful of balls jammed into one hole, one step would take minutes.
// So a step that holds too many contacts does without it, and so do the steps after one that had
// too many checked.
constexpr int kMostSweptContacts = 5000;
constexpr int kStepsWithoutSweeping = 50;

const b2BodyDef kGroundDef;

}  // namespace

Simulation::Simulation() : world({0.0f, -kGravity}), ground(*world.CreateBody(&kGroundDef)) {
  layersMet_.fill(LayerMask::All());
  world.SetContactFilter(this);
  world.SetContactListener(&contacts_);
}

Simulation& Simulation::Of(const Component& component) {
  return *component.engine().physics().simulation_;
}

void Simulation::Step(float seconds) {
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
  Sync();
  staleJoints.RefreshAll();
  Sync();  // joints have a say in the inertia
  if (std::exchange(layersChanged_, false)) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
      Refilter(*body);
      body->SetAwake(true);
    }
  }
  for (BodyLink* body : bodies) body->BeginStep(seconds);
  Solve(seconds);
  contacts_.Collect();
  WritePoses();
  contacts_.Deliver();
}

void Simulation::RenewBroadPhase() {
  unsweptSteps_ = 0;
  Sync();
  std::vector<b2Body*> enabled;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->IsEnabled()) enabled.push_back(body);
    body->SetEnabled(false);
  }
  b2BroadPhase* broadPhase = &const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
  std::destroy_at(broadPhase);
  std::construct_at(broadPhase);
  for (b2Body* body : enabled) body->SetEnabled(true);
}

bool Simulation::LayersMeet(int a, int b) const {
  return LayerMask::All().Has(a) && layersMet_[a].Has(b);
}

void Simulation::SetLayersMeet(int a, int b, bool meet) {
  if (!LayerMask::All().Has(a) || !LayerMask::All().Has(b) || LayersMeet(a, b) == meet) return;
  layersMet_[a] = meet ? layersMet_[a].With(b) : layersMet_[a].Without(b);
  layersMet_[b] = meet ? layersMet_[b].With(a) : layersMet_[b].Without(a);
  layersChanged_ = true;
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return LayersMeet(LinkOf<ColliderLink>(a).layer(), LinkOf<ColliderLink>(b).layer());
}

void Simulation::RefreshShapes() {
  staleBodies.RefreshAll();
  staleColliders.RefreshAll();
  staleBodies.RefreshAll();  // new shapes spread the mass anew
}

void Simulation::Solve(float seconds) {
  const bool jointed = world.GetJointCount() > 0;
  const auto start = ThreadClock::now();
  // After a change of type or filter Box2D would look for contacts only at the end of the step,
  // and a thawed body would sink into the ground meanwhile.
  const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
  world.SetContinuousPhysics(world.GetContactCount() <= kMostSweptContacts && unsweptSteps_ == 0);
  world.Step(seconds, std::max(velocityIterations, jointed ? kJointVelocityIterations : 1),
             std::max(positionIterations, jointed ? kJointPositionIterations : 1));
  unsweptSteps_ =
      contacts_.TakeOverworked() ? kStepsWithoutSweeping : std::max(unsweptSteps_ - 1, 0);
  solverTime_ += ThreadClock::now() - start;
}

void Simulation::WritePoses() {
  writingPoses_ = true;
  for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->EndStep();
  for (std::size_t i = 0; i < displaced.size(); ++i) displaced[i]->RestorePose();
  displaced.clear();
  writingPoses_ = false;
}

void Refilter(b2Body& body) {
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    fixture->Refilter();
  }
}
