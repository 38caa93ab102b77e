#pragma once

#include "engine/render/Mesh.h"

// The shapes of the solid obstacles, in world units. They are coloured by their vertices, so each
// needs one material only.
namespace Models {

inline constexpr float kSlabDepth = 9.0f;  // from just before the sand's face to behind its back
inline constexpr float kWallThickness = 1.2f;

// Whatever never moves is riveted steel.
Mesh Girder(float length);
Mesh CurvedGirder(float radius, float degrees, int segments);  // counter-clockwise from +x
Mesh Peg(float radius);

Mesh Crate(Vec2 size);
Mesh StoneBlock(float side);

Mesh Spike(float radius, float height);  // stands on the origin and points up

// For an object that is sized by its scale: the mesh that comes out as `model` at that scale.
MeshPtr Unscaled(const Mesh& model, Vec3 scale);

}  // namespace Models
