#include "core/Layers.h"

#include "engine/physics/PhysicsWorld.h"

// Layers meet unless it says otherwise here. A later line holds over an earlier one.
void SetUpLayerMatrix(PhysicsWorld& physics) {
  using namespace LayerNumber;
  physics.SetLayersMeet(Ball, Basket, false);
  physics.SetLayerMeetsOnly(Star, LayerMask::Of(Ball));

  constexpr LayerMask solid =
      LayerMask::Of(Default, Sand, Obstacle, BasketBall, Hinge, Bumper, Belt, Spike, Balloon);
  physics.SetLayerMeetsOnly(Air, solid.With(Ball, Floater));
  physics.SetLayerMeetsOnly(WaterParticle, solid.With(WaterParticle, Turbine));
  physics.SetLayerMeetsOnly(Wetness,
                            LayerMask::Of(Ball, Basket, BasketBall, Obstacle, Floater, Fuse));

  for (const int outOfPlay : {Hidden, Drag}) physics.SetLayerMeetsOnly(outOfPlay, {});
}
