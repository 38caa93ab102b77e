/*
 * Makes the meshes of the solid obstacles by appending slabs, lathed profiles, quads and rivets to
 * one mesh, with the colours in the vertices. Each shape is centred on depth 0 with its front at
 * negative z, except the spike, which stands on its base. Sizes are the real ones. A caller whose
 * object is stretched by its scale passes the result through Unscaled, which cancels that scale
 * beforehand.
 */
#include "elements/solids/Models.h"

#include <algorithm>

#include "elements/Looks.h"
#include "engine/render/Meshes.h"

namespace Models {
namespace {

// The camera is on the side of negative z, so this is the front: -4.5 for a slab 9 deep.
constexpr float kFace = -kSlabDepth / 2;

// A pale edge round a dark web stands out on light sand and on dark.
constexpr Color kFlange = Rgb(0xaab6c8);
constexpr Color kWeb = Rgb(0x39435a);
constexpr float kWebWidth = 0.72f;
constexpr float kRivetSpacing = 2.4f;
constexpr float kRivetRadius = 0.21f;
constexpr float kMostRivets = 40;

constexpr float kBattenWidth = 1.0f;
constexpr float kPlankWidth = 1.3f;
constexpr float kMostPlanks = 24;
constexpr float kRecess = 0.3f;

void AddRivet(Mesh& mesh, Vec2 at, float radius = kRivetRadius, Color color = Rgb(0xe6ecf5)) {
  mesh.Append(Meshes::Sphere(radius, 8),
              {.position = {at, kFace}, .scale = {1, 1, 0.7f}, .color = color});
}

// Calls `add` with the distance of each rivet from the start of a beam.
void SpaceRivets(float length, const std::function<void(float)>& add) {
  // Half a wall's thickness is left free at either end. A beam of length 10 has a span of 8.8,
  // which rounds to 4 gaps of 2.2, so its rivets are at 0.6, 2.8, 5, 7.2 and 9.4. At least one gap
  // is kept, so the division below is never by zero.
  const float margin = std::min(kWallThickness, length) / 2;
  const float span = length - 2 * margin;
  const float gaps = std::clamp(std::round(span / kRivetSpacing), 1.0f, kMostRivets);
  for (float i = 0; i <= gaps; ++i) add(margin + span * i / gaps);
}

// A piece of timber whose grain runs along its length. `front` is the depth of its face.
void AddTimber(Mesh& mesh, Vec2 center, Vec2 size, float degrees, float front, float shade) {
  // Timber is centred on depth 0, so its back mirrors its front: a front at -4.5 makes it 9 deep.
  const float depth = -2 * front;
  Mesh timber = Looks::Slab({size, depth}, 0.12f);
  // Shifts the grain by the piece's place, so that neighbouring planks do not show the same
  // stretch of it.
  for (Vec2& uv : timber.uvs) uv += 0.37f * center;
  for (Color& color : timber.colors) color *= Color(Vec3(shade), 1);
  mesh.Append(timber, {.position = {center, 0}, .rotation = {0, 0, degrees}});
}

}  // namespace

Mesh Girder(float length) {
  length = std::abs(length);
  Mesh mesh = Looks::Slab({length, kWallThickness, kSlabDepth}, 0.16f);
  for (Color& color : mesh.colors) color *= kFlange;
  // The web is shorter than the girder by as much as it is narrower, so an equal border of 0.24
  // shows all round. It lies 0.02 before the face, as surfaces at the same depth would flicker.
  mesh.Append(Meshes::Quad({std::max(length - (kWallThickness - kWebWidth), 0.0f), kWebWidth}),
              {.position = {0, 0, kFace - 0.02f}, .color = kWeb});
  SpaceRivets(length, [&](float along) { AddRivet(mesh, {along - length / 2, 0}); });
  return mesh;
}

Mesh CurvedGirder(float radius, float degrees, int segments) {
  Mesh mesh;
  // The profile's y points at the camera.
  const auto sweep = [&](std::vector<Vec2> profile, Color color, bool capped) {
    // Moves the profile out to the radius. On a tight curve the inner edge stops at the axis
    // instead of crossing to the other side.
    for (Vec2& point : profile) point.x = std::max(point.x + radius, 0.0f);
    mesh.Append(Meshes::Lathe(
                    {.profile = profile, .sweep = degrees, .segments = segments, .capped = capped}),
                {.rotation = {-90, 0, 0}, .color = color});
  };
  constexpr float kHalf = kWallThickness / 2;
  constexpr float kBevel = 0.14f;
  // A y of -kFace is the front, so both bevels are on the front edges and the back stays square.
  sweep({{kHalf, kFace},
         {kHalf, -kFace - kBevel},
         {kHalf - kBevel, -kFace},
         {kBevel - kHalf, -kFace},
         {-kHalf, -kFace - kBevel},
         {-kHalf, kFace}},
        kFlange, true);
  // Comes before the web and rivets are appended, so that it works on the flange alone.
  Looks::ShadeSides(mesh);
  sweep({{kWebWidth / 2, 0.02f - kFace}, {-kWebWidth / 2, 0.02f - kFace}}, kWeb, false);
  // Rivets are spaced along the middle line and each distance is turned back into an angle, so the
  // radius must not be zero.
  SpaceRivets(radius * Radians(degrees),
              [&](float along) { AddRivet(mesh, radius * Direction(Degrees(along / radius))); });
  return mesh;
}

Mesh Peg(float radius) {
  Mesh mesh;
  mesh.Append(Meshes::Cylinder(radius, kSlabDepth, 0.16f), {.color = kFlange});
  Looks::ShadeSides(mesh);
  mesh.Append(Meshes::Disc(0.68f * radius), {.position = {0, 0, kFace - 0.02f}, .color = kWeb});
  AddRivet(mesh, {}, 0.36f * radius);
  return mesh;
}

// Dark planks, a brace across them, and a nailed frame of battens.
Mesh Crate(Vec2 size) {
  // A fifth of the shorter side at most, so that small crates keep room for planks. A crate of 4
  // by 3 gets battens of 0.6 and an inside of 2.8 by 1.8.
  const float batten = std::min(kBattenWidth, 0.2f * std::min(size.x, size.y));
  const Vec2 inner = size - 2 * batten;
  const Vec2 corner = (size - batten) / 2.0f;
  Mesh mesh;

  const float planks = std::clamp(std::round(inner.y / kPlankWidth), 1.0f, kMostPlanks);
  for (float i = 0; i < planks; ++i) {
    // Planks reach half a batten under the frame at either end, so no gap shows there.
    AddTimber(mesh, {0, inner.y * ((i + 0.5f) / planks - 0.5f)},
              {inner.x + batten, inner.y / planks}, 0, kFace + kRecess, 0.72f);
  }
  // The brace follows the inside's diagonal, at a depth between the planks and the frame.
  AddTimber(mesh, {}, {glm::length(inner), 0.9f * batten}, Degrees(std::atan2(inner.y, inner.x)),
            kFace + kRecess / 3, 0.92f);
  for (const float side : {-1.0f, 1.0f}) {
    // The upright battens lie 0.02 behind the level ones and run 0.05 under them at either end,
    // which hides the joints without flicker.
    AddTimber(mesh, {side * corner.x, 0}, {inner.y + 0.1f, batten}, 90, kFace + 0.02f, 1.0f);
    AddTimber(mesh, {0, side * corner.y}, {size.x, batten}, 0, kFace, 1.0f);
    for (const float end : {-1.0f, 1.0f}) {
      AddRivet(mesh, corner * Vec2(end, side), 0.19f * batten, Rgb(0x3c4a70));
    }
  }
  return mesh;
}

// A dressed stone: a rough boss within a chiselled margin.
Mesh StoneBlock(float side) {
  side = std::abs(side);
  const float margin = std::min(0.12f * side, 0.7f);
  Mesh mesh = Looks::Slab({side, side, kSlabDepth - 0.5f}, 0.3f);
  for (Color& color : mesh.colors) color *= Rgb(0xd0d0d6);
  // The boss is 9.2 deep and the block 8.5, so it stands out by 0.35. On a side of 4 the margin is
  // 0.48.
  return mesh.Append(Looks::Slab({Vec2(side - 2 * margin), kSlabDepth + 0.2f}, 0.3f));
}

Mesh Spike(float radius, float height) {
  Mesh spike = Meshes::Lathe(
      {.profile = {{radius, 0}, {0.55f * radius, 0.45f * height}, {0, height}}, .segments = 10});
  // One colour for each position, in the same order. The base ring is dark and whatever is above
  // it bright.
  for (const Vec3& point : spike.positions) {
    spike.colors.push_back(point.y > 0 ? Rgb(0xff3b30) : Rgb(0x8c1420));
  }
  return spike;
}

MeshPtr Unscaled(const Mesh& model, Vec3 scale) {
  constexpr float kThinnest = 0.01f;
  // For a scale of 4 along x, the points are squeezed to a quarter and the object stretches them
  // back. The lower limit avoids a division by zero.
  return Share(Mesh().Append(model, {.scale = 1.0f / glm::max(glm::abs(scale), kThinnest)}));
}

}  // namespace Models
