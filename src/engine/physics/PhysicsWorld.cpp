#include "engine/physics/PhysicsWorld.h"

class Simulation {};

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float) {}
