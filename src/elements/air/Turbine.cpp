// A fan that blows a stream of air along its up axis.

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "core/PrefabManager.h"
#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/air/AirParticleScript.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "util/TQRandom.h"

namespace {

constexpr float kPocketRadius = 3.6f;
constexpr float kAirSpeed = 35.0f;
constexpr float kStreamHalfWidth = 2.0f;
constexpr float kFanSpeed = -600.0f;  // degrees/s

constexpr int kBlades = 5;
constexpr float kTilt = 33.0f;        // towards the player, who would see only the duct otherwise
constexpr float kModelDepth = -2.2f;  // from the root

// The submeshes follow the order of the materials in OnCreate: the casing, the rim, then the dark
// inside of the mouth.
Mesh Housing() {
  Mesh mesh = Meshes::Lathe({.profile = {{0.0f, -2.9f},
                                         {1.1f, -2.9f},
                                         {1.5f, -2.5f},
                                         {1.6f, -1.6f},
                                         {2.5f, -1.2f},
                                         {2.9f, -0.4f},
                                         {3.0f, 0.6f}}});
  mesh.Append(Meshes::Lathe({.profile = Meshes::Arc({2.85f, 0.6f}, 0.28f, -90, 270, 10)}),
              {.submesh = 1});
  return mesh.Append(Meshes::Lathe({.profile = {{2.7f, 0.6f}, {2.6f, -0.4f}, {0.0f, -0.6f}}}),
                     {.submesh = 2});
}

Mesh Fan() {
  Mesh blade;
  blade.Append(Meshes::Sphere(0.5f, 12),
               {.position = {1.45f, 0, 0}, .rotation = {22, 0, 0}, .scale = {2.2f, 0.16f, 1.25f}});
  Mesh fan;
  // Five blades, 72 degrees apart around the y axis, which is also the axis that the fan spins
  // about.
  for (int i = 0; i < kBlades; ++i) fan.Append(blade, {.rotation = {0, 360.0f * i / kBlades, 0}});
  return fan.Append(Meshes::Sphere(0.62f, 16), {.scale = {1, 1.5f, 1}, .submesh = 1});
}

class TurbineScript : public Component {
  void OnCreate() override {
    const Material white = Looks::Plastic(Rgb(0xf4f8fc));
    const Material orange = Looks::Plastic(Rgb(0xf2542d));
    SceneObject& model = object().AddChild("Model");
    model.SetLocalPosition({0, 0, kModelDepth});
    model.Add<MeshRenderer>(MeshRendererDef{
        .mesh = Looks::Shared(model, "TurbineHousing", Housing),
        .materials = {Looks::Plastic(Rgb(0x4a5673)), orange, {.color = Rgb(0x183447)}}});
    // A child of the model, so it takes on the model's tilt and has only its own spin to set.
    fan_ = model.AddChild("Fan").SetLocalPosition({0, 0.45f, 0});
    fan_->Add<MeshRenderer>(MeshRendererDef{.mesh = Looks::Shared(model, "TurbineFan", Fan),
                                            .materials = {white, orange}});
  }

  void OnStep() override {
    // Spawns on every second step. The counter rests while a solution is shown, since the first
    // test already returns.
    if (Game().isShowingSolution || counter_++ % 2 == 0) return;
    // The same number sets the starting point and the lane, so a speck sets out on the side that
    // it will keep to: 0.5 starts 1 unit to the right.
    const float lane = TQRandom::Range(-1.0f, 1.0f);
    SceneObject& particle = PrefabManager::Spawn("AirParticle", &object()).SetName("Air Particle");
    particle.SetLocalPosition({kStreamHalfWidth * lane, 0, kModelDepth});
    // Taken from the root's up axis, not from the model, whose tilt is only for show and must not
    // bend the stream.
    particle.Get<AirParticleScript>()->Setup(kAirSpeed * object().up(), lane);
  }

  void OnFrame() override {
    // The same view into its mouth wherever it stands, or it would not show which way it blows.
    const Vec3 toEye =
        Unit(CameraScript::instance->camera().object().position() - object().position());
    // How many degrees the eye stands towards the side that the fan blows to. Seen squarely it is
    // 0 and the model turns by -33; at 10 it turns by -23, so the angle between the view and the
    // mouth stays the same.
    const float seenFrom = Degrees(std::asin(glm::dot(Vec2(toEye), object().up())));
    fan_->parent()->SetLocalRotation(Euler({seenFrom - kTilt, 0, 0}));

    // The blades stop while a solution is shown, but the tilt above still follows the camera.
    if (Game().isShowingSolution) return;
    // Kept within one turn, as a growing angle would lose precision in a float. A turn takes 0.6
    // seconds.
    fanAngle_ = std::fmod(fanAngle_ + kFanSpeed * time().delta, 360.0f);
    fan_->SetLocalRotation(Euler({0, fanAngle_, 0}));
  }

  Handle<SceneObject> fan_;
  float fanAngle_ = 0.0f;
  unsigned counter_ = 0;
};

void BuildTurbine(SceneObject& turbine) {
  // On a child, which keeps its layer when editing ends: the air must pass through it.
  SceneObject& duct = turbine.AddChild("Duct").SetLayer(LayerNumber::Turbine).SetTag(Tag::Wall);
  duct.Add<PolygonCollider>(PolygonDef{
      .outline = {{-1.3f, -2.9f}, {1.3f, -2.9f}, {3, -0.6f}, {3, 1.6f}, {-3, 1.6f}, {-3, -0.6f}}});
  // The root itself gets no collider; the only one is on the duct.
  turbine.Add<TurbineScript>();
  turbine.Add<ObstacleScript>(
      ObstacleDef{.place = [](const Placement& at) { at.CutRound(kPocketRadius); }});
}

}  // namespace

void RegisterTurbine(Templates& templates) {
  templates.Register("Obstacles/Turbine", BuildTurbine);
  // The name has to match the one that TurbineScript spawns. The script adds the body, the
  // collider and the trail itself when it is created.
  templates.Register("AirParticle", [](SceneObject& speck) { speck.Add<AirParticleScript>(); });
}
