#pragma once

#include <cstdint>

class PhysicsWorld;

// What an object's shapes meet.
namespace LayerNumber {
enum : int {
  Default = 0,  // the frame around the field
  Sand = 8,
  Ball = 9,
  Basket = 10,  // parts of a cup that balls pass through
  Obstacle = 11,
  BasketBall = 12,  // parts of a cup that balls strike
  Drag = 13,        // whatever is being edited
  Star = 14,
  Splitter = 15,
  Hinge = 16,
  Hidden = 17,  // out of play: meets nothing and is not drawn
  Air = 18,
  Turbine = 19,
  Bumper = 20,
  Fuse = 21,
  Goal = 22,
  Wireframe = 23,
  WaterParticle = 24,
  Floater = 25,
  Belt = 26,
  Spike = 27,
  Balloon = 28,
  Wetness = 29,  // the trigger around a drop of water
};
}  // namespace LayerNumber

// What an object is, to the things that touch it.
enum class Tag : std::uint8_t {
  None,
  Soil,
  Wood,
  Wall,
  Stone,
  Spike,
  Ball,
  Balloon,
  Hinge,
  Water,
  Coin,
  Arc,
  Air,
  Accelerator,
  Bumper,
  Splitter,
};

void SetUpLayerMatrix(PhysicsWorld& physics);
