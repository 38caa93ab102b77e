#include "core/Layers.h"

#include "engine/physics/PhysicsWorld.h"

// Layers meet unless it says otherwise here. A later line holds over an earlier one.
void SetUpLayerMatrix(PhysicsWorld& physics) {
  using namespace LayerNumber;
  physics.SetLayersMeet(Ball, Basket, false);
  physics.SetLayerMeetsOnly(Star, LayerMask::Of(Ball));

  for (const int outOfPlay : {Hidden, Drag}) physics.SetLayerMeetsOnly(outOfPlay, {});
}
