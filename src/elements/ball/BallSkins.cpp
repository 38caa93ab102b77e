// The ball's template, in each of its skins.

#include <algorithm>

#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ball/BallScript.h"
#include "elements/ball/EyeScript.h"
#include "elements/ball/SkinLooks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"

namespace {

constexpr float kRadius = 0.5f;
// Turns the skins' picture units into the model's: 0.5 / 50 = 0.01, so an ear at (31, 43) sits at
// (0.31, 0.43).
constexpr float kUnit = kRadius / SkinLook::kBallRadius;
constexpr float kDegreesPerSegment = 9.0f;
constexpr int kLumpSegments = 20;
constexpr float kPointThickness = 0.6f;  // of its width
constexpr float kEyeLift = 1.01f;        // clear of the surface

void AddZone(Mesh& mesh, SkinLook::Zone zone, std::size_t submesh) {
  // An empty zone is normal: a second area that starts at the south pole leaves nothing below it.
  if (zone.from >= zone.to) return;
  // Rounded up, so that no segment spans more than 9 degrees: a band of 28 degrees gets 4.
  const int segments = static_cast<int>(std::ceil((zone.to - zone.from) / kDegreesPerSegment));
  Mesh piece = Meshes::Lathe({.profile = Meshes::Arc({}, kRadius, zone.from, zone.to, segments)});
  // Exact normals, or a seam would show between two zones of one colour.
  std::ranges::transform(piece.positions, piece.normals.begin(), Unit<Vec3>);
  mesh.Append(piece, {.rotation = {zone.tilt, 0, 0}, .submesh = submesh});
}

void AddLump(Mesh& mesh, const SkinLook::Lump& lump, float side) {
  // The depth follows the thinner radius. A pointed ear of 19 by 22 is 19 * 0.6 = 11.4 units deep.
  // A side of -1 flips both the position and the angle, which gives the mirror image.
  const float depth = std::min(lump.radii.x, lump.radii.y) * (lump.pointed ? kPointThickness : 1);
  mesh.Append(lump.pointed ? Meshes::Cone(1.0f, 2.0f) : Meshes::Sphere(1.0f, kLumpSegments),
              {.position = kUnit * Vec3(side * lump.center.x, lump.center.y, 0),
               .rotation = {0, 0, side * lump.angle},
               .scale = kUnit * Vec3(lump.radii, depth)});
}

Mesh BallMesh(const SkinLook& look) {
  Mesh mesh;
  const auto [from, to, tilt] = look.second;
  // The rest of the ball, below and above the second area. All three pieces share one tilt, or
  // their edges would not meet.
  AddZone(mesh, {-90.0f, from, tilt}, 0);
  AddZone(mesh, {to, 90.0f, tilt}, 0);
  AddZone(mesh, look.second, 1);
  for (const SkinLook::Lump& lump : look.lumps) {
    AddLump(mesh, lump, 1.0f);
    if (lump.paired) AddLump(mesh, lump, -1.0f);
  }
  // A ball rolls about the view's axis, so a picture cast on it from the front always faces us.
  std::ranges::transform(mesh.positions, mesh.uvs.begin(), [](Vec3 position) {
    // The picture is 1.4 wide against the ball's 1, which leaves room for ears and leaves: x = 0.5
    // falls on 0.857 and x = 0.7 on the picture's edge.
    return Vec2(position) / (kUnit * SkinLook::kPictureSize) + 0.5f;
  });
  return mesh;
}

EyeScript& AddEyes(SceneObject& model, const SkinLook::Eyes& look) {
  SceneObject& eyes = model.AddChild("Eyes");
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 at = Vec2(side * look.right.x, look.right.y) / SkinLook::kBallRadius;
    // Solves for the depth on a unit sphere, on the side that faces the player. An eye at (20, 7)
    // gives (0.4, 0.14) and z = -0.906. The place must lie within the ball's outline, or the root
    // has no real value.
    const Vec3 normal(at, -std::sqrt(1.0f - glm::dot(at, at)));
    eyes.AddChild("Eye")
        .SetLocalPosition(normal * kRadius * kEyeLift)
        .SetLocalRotation(
            Euler({Degrees(std::asin(normal.y)), -Degrees(std::atan2(normal.x, -normal.z)), 0}))
        .Add<SpriteRenderer>(SpriteDef{.texture = Looks::Picture(model, "Skins/Parts/EyeOpen"),
                                       .size = Vec2(kUnit * look.size)});
  }
  return eyes.Add<EyeScript>();
}

void BuildBall(SceneObject& object, const SkinLook& look) {
  const std::string name = NameOf(look.skin);
  BallScript& ball = object.Add<BallScript>();
  MeshRenderer& renderer = ball.renderer();
  renderer.SetMesh(Looks::Shared(object, "Balls/" + name, [&] { return BallMesh(look); }));

  Material material = Looks::Plastic(look.accent.value_or(kWhite));
  if (look.skin != Skin::Ball) material.decal = Looks::Picture(object, "Skins/Parts/" + name);
  // Both materials start alike. BallScript::Setup later paints the first in the ball's colour, and
  // the second too unless hasAccent is set, so that flag has to be right before Setup runs.
  renderer.materials().assign(2, material);
  ball.hasAccent = look.accent.has_value();
  if (look.eyes) ball.eyes = AddEyes(renderer.object(), *look.eyes);
}

}  // namespace

void RegisterBalls(Templates& templates) {
  for (const SkinLook& look : SkinLooks()) {
    // The look is captured by value because the list it comes from lives only as long as this
    // loop.
    templates.Register("Balls/" + NameOf(look.skin),
                       [look](SceneObject& ball) { BuildBall(ball, look); });
  }
}
