// What a ball collects by touching it: coins and stars.

#include "elements/pickups/Pickups.h"

#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/pickups/CoinScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"

namespace {

constexpr int kSparkles = 20;

constexpr float kStarRadius = 1.8f;
constexpr float kStarDepth = -0.2f;  // it lies on the sand

// Five points, each with a ridge up to the middle.
Mesh StarMesh() {
  // Even corners are the points at 1.8 and odd ones the notches at 0.936, going round from the top
  // in steps of 36 degrees. Corner 10 is a full turn on from corner 0, so the last triangle closes
  // the star.
  const auto corner = [](int i) {
    const float radius = i % 2 == 0 ? kStarRadius : 0.52f * kStarRadius;
    return Vec3(radius * Direction(90.0f - 36.0f * static_cast<float>(i)), 0);
  };
  constexpr Vec3 kPeak{0, 0, -0.6f};
  Mesh star;
  // Each triangle has three vertices of its own, although their places coincide with a
  // neighbour's. Shared ones would blend the normals and round off the ridges.
  for (int i = 0; i < 10; ++i) {
    const std::uint32_t first = star.AddVertex(kPeak, {}, {});
    star.AddVertex(corner(i), {}, {});
    star.AddVertex(corner(i + 1), {}, {});
    star.AddTriangle(first, first + 1, first + 2);
  }
  star.RecalculateNormals();
  // The same star is used twice: once in yellow, and once in brown as a rim, 1.2 times as wide,
  // almost flat and set 0.1 further back.
  return Mesh()
      .Append(star, {.color = Rgb(0xffd92e)})
      .Append(star,
              {.position = {0, 0, 0.1f}, .scale = {1.2f, 1.2f, 0.1f}, .color = Rgb(0xa85408)});
}

void BuildStar(SceneObject& star) {
  star.SetLayer(LayerNumber::Star);
  // The radius of 1.44 lies between the notches at 0.936 and the points at 1.8, so a ball has to
  // come a little inside the tips.
  star.Add<CircleCollider>(CircleDef{.radius = 0.8f * kStarRadius, .trigger = true});
  star.Add<MeshRenderer>(Looks::Shared(star, "Star", StarMesh), Material{.gloss = 0.5f});
  star.Add<ObstacleScript>(
      ObstacleDef{.place = [](const Placement& at) { at.SetDepth(kStarDepth); }});
}

}  // namespace

void VanishInSparkles(SceneObject& pickup, Color color, std::string_view clip) {
  // The order matters: the pickup and its present children are hidden first, and the puff is added
  // afterwards on the default layer. Hiding last would take the sparkles away too.
  pickup.SetLayerWithChildren(LayerNumber::Hidden);
  SceneObject& puff = pickup.AddChild("Sparkles").SetLayer(LayerNumber::Default);
  puff.SetLocalPosition({0, 0, kPickupForward - 1.0f});
  puff.Add<ParticleSystem>(
          ParticleDef{.material = Material::Picture(Looks::Picture(pickup, "Effects/Sparkle")),
                      .lifetime = {0.4f, 0.8f},
                      .speed = {6.0f, 18.0f},
                      .size = {1.2f, 2.4f},
                      .colors = {color, color, kWhite},
                      .sizeOverLife = {1.0f, 0.8f, 0.0f},
                      .drag = 4.0f})
      .Emit(kSparkles);
  puff.Add<AudioSource>().Play(clip);
}

void RegisterPickups(Templates& templates) {
  templates.Register("Obstacles/Coin", BuildCoin);
  templates.Register("Obstacles/Star", BuildStar);
}
