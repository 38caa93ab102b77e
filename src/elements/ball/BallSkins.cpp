// The ball's template, in each of its skins.

#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ball/BallScript.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"

namespace {

constexpr float kBandAngle = 14.0f;  // to either side of the equator

Mesh BandedSphere() {
  const auto zone = [](float from, float to, int segments) {
    return Meshes::Lathe({.profile = Meshes::Arc({}, 0.5f, from, to, segments)});
  };
  return Mesh()
      .Append(zone(-90, -kBandAngle, 8))
      .Append(zone(kBandAngle, 90, 8))
      .Append(zone(-kBandAngle, kBandAngle, 3), {.submesh = 1});
}

void BuildBall(SceneObject& ball) {
  MeshRenderer& renderer = ball.Add<BallScript>().renderer();
  renderer.SetMesh(Looks::Shared(ball, "Ball", BandedSphere));
  renderer.materials().assign(2, Looks::Plastic(kWhite));
}

}  // namespace

void RegisterBalls(Templates& templates) {
  for (int skin = 0; skin < kMemberCount<Skin>; ++skin) {
    templates.Register("Balls/" + NameOf(static_cast<Skin>(skin)), BuildBall);
  }
}
