#pragma once

#include <vector>

#include "engine/render/Mesh.h"

struct LatheDef {
  // (distance from the y axis, y). The surface faces to the right of the way it runs: upwards
  // for the outside of a vase, and on down for its inside.
  std::vector<Vec2> profile;
  float start = 0.0f;    // degrees from +x towards +z
  float sweep = 360.0f;  // 180 is the far half, which shows the camera its inside
  int segments = 32;
  float creaseAngle = 40.0f;  // a sharper bend of the profile is an edge, not a curve
  bool capped = true;         // closes the two cuts of a partial sweep
};

struct ExtrusionDef {
  std::vector<Vec2> outline;  // either way round; may be concave
  float depth = 1.0f;         // from z = -depth / 2 to depth / 2
  float bevel = 0.0f;         // rounds the front and back edges, inside the outline
  float creaseAngle = 40.0f;
  float uvScale = 1.0f;  // texture repeats per unit; (0.5, 0.5) is at the origin
};

// Shapes centred on the origin. Flat ones face the camera.
namespace Meshes {

// One unit across and made once, so that all their users draw together. Renderer::SharedMesh does
// the same for any other shape.
const MeshPtr& UnitQuad();
const MeshPtr& UnitBox();
const MeshPtr& UnitSphere();

Mesh Quad(Vec2 size);
Mesh Disc(float radius, int segments = 32);

// Each face shows the whole texture; u runs along x wherever the face does.
Mesh Box(Vec3 size);
Mesh RoundedBox(Vec3 size, float radius);

// Poles on y. The middle of the texture faces the camera, upright and unmirrored.
Mesh Sphere(float radius, int segments = 32);

// Along z. The texture lies flat on the ends.
Mesh Cylinder(float radius, float length, float bevel = 0.0f, int segments = 32);

// Its tip points up.
Mesh Cone(float radius, float height, int segments = 20);

// A ring that faces the camera, or the part of one from +x counter-clockwise.
Mesh Torus(float radius, float tubeRadius, float sweep = 360.0f, int segments = 32);

Mesh Lathe(const LatheDef& def);
Mesh Extrusion(const ExtrusionDef& def);

// For profiles and outlines: points of a circle, from one angle to another, both included.
std::vector<Vec2> Arc(Vec2 center, float radius, float from, float to, int segments);

}  // namespace Meshes
