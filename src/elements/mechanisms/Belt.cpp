// A conveyor: to the eye a band around wheels, to the physics a close row of turning rollers.

#include <algorithm>

#include "core/Field.h"
#include "core/GameManager.h"
#include "elements/Catalogue.h"
#include "elements/ContactRelay.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"

namespace {

constexpr float kThinnest = 0.05f;
constexpr float kRollersPerThickness = 5.0f;
constexpr float kMostRollers = 400.0f;
constexpr float kMostRollersInALevel = 2000.0f;
constexpr float kGrip = 2.0f;  // a friction

// Of a round thing's spin is left after each step on the band, or it would roll on the spot.
constexpr float kSpinKept = 0.8f;

constexpr float kHalfDepth = 4.5f;
constexpr float kBandShare = 0.42f;  // of the radius
constexpr float kWidestBand = 0.6f;
constexpr float kTreadLength = 4.0f;   // of one repeat of the texture
constexpr float kEdgeOfTread = 0.1f;   // the edge shows only the tips of its chevrons
constexpr float kWheelSpacing = 1.4f;  // thicknesses
constexpr float kMostWheelGaps = 20.0f;

// Counter-clockwise.
std::vector<Vec2> Stadium(float length, float radius) {
  std::vector<Vec2> outline = Meshes::Arc({length / 2, 0}, radius, -90, 90, 12);
  for (const Vec2& point : Meshes::Arc({-length / 2, 0}, radius, 90, 270, 12)) {
    outline.push_back(point);
  }
  return outline;
}

// The running surface and the edge that faces the player; u runs counter-clockwise around both.
Mesh Band(float length, float radius, float innerRadius) {
  const std::vector<Vec2> outer = Stadium(length, radius);
  const std::vector<Vec2> inner = Stadium(length, innerRadius);
  Mesh band;
  float u = 0;
  for (std::size_t step = 0; step <= outer.size(); ++step) {
    const std::size_t i = step % outer.size();
    const Vec3 out(Unit(outer[i] - inner[i]), 0);
    const std::uint32_t v = band.AddVertex({outer[i], kHalfDepth}, out, {u, 0});
    band.AddVertex({outer[i], -kHalfDepth}, out, {u, 1});
    band.AddVertex({outer[i], -kHalfDepth}, {0, 0, -1}, {u, 0.5f - kEdgeOfTread});
    band.AddVertex({inner[i], -kHalfDepth}, {0, 0, -1}, {u, 0.5f + kEdgeOfTread});
    u += glm::distance(outer[i], outer[(i + 1) % outer.size()]);
    if (step == 0) continue;
    for (const std::uint32_t a : {v, v + 2}) {
      band.AddTriangle(a - 4, a - 3, a);
      band.AddTriangle(a - 3, a + 1, a);
    }
  }
  // A whole number of repeats, so that the band has no seam.
  const float around = band.uvs.back().x;
  for (Vec2& uv : band.uvs) uv.x *= std::ceil(around / kTreadLength) / around;
  return band;
}

class BeltScript : public ObstacleScript {
 public:
  void Place(const Placement& at) override {
    const float length = record().length;
    const float thickness = record().height() / 2;
    at.SetDepth(0);
    if (length < 0 || thickness < kThinnest) return;

    speed_ = record().offset;
    AddRollers(length, thickness);
    AddModel(length, thickness / 2);
    const Vec2 half = object().right() * length / 2.0f;
    Game().CutRoundedLine(record().pos - half, record().pos + half, thickness / 2);
  }

 private:
  void AddRollers(float length, float thickness) {
    float room = kMostRollersInALevel;
    for (const BeltScript* belt : object().parent()->GetAllInChildren<BeltScript>()) {
      room -= static_cast<float>(belt->bodies_.size());
    }
    const float count =
        std::min({std::ceil(kRollersPerThickness * length / thickness), kMostRollers, room});
    for (int i = 0; i < count; ++i) {
      SceneObject& roller = object().AddChild("Roller");
      roller.SetLayer(LayerNumber::Belt).SetTag(Tag::Wall);
      // From one end of the band to the other, as it is drawn.
      const float along = count > 1 ? i / (count - 1) : 0.5f;
      roller.SetLocalPosition({length * (along - 0.5f), 0, 0});
      bodies_.emplace_back(
          roller.Add<Body>(BodyDef{.type = BodyType::Kinematic, .interpolated = false}));
      roller.Add<CircleCollider>(CircleDef{.radius = thickness / 2, .friction = kGrip});
      roller.Add<ContactRelay>();
    }
  }

  void AddModel(float length, float radius) {
    SceneObject& model = object().AddChild("Model").SetLocalPosition({0, 0, Field::kObstacleDepth});
    const float inner = radius - std::min(kBandShare * radius, kWidestBand);
    band_ = model.Add<MeshRenderer>(Share(Band(length, radius, inner)),
                                    Material{.mainTex = Looks::Picture(model, "Surfaces/Belt"),
                                             .textureScale = {speed_ < 0 ? -1 : 1, 1}});
    const float around = 2 * (length + kPi * radius);
    treadPerDegree_ = Radians(radius) * std::ceil(around / kTreadLength) / around;

    const Mesh plate = Meshes::Extrusion(
        {.outline = Stadium(length + kThinnest, inner), .depth = 2 * kHalfDepth - 0.1f});
    model.Add<MeshRenderer>(Share(plate), Material{.color = Rgb(0x46516b)});

    const MeshPtr wheel =
        Looks::Shared(model, "BeltWheel", [] { return Meshes::Cylinder(1.0f, 0.3f, 0.08f, 20); });
    Material steel = Looks::Plastic(Rgb(0xd5dce8));
    steel.decal = Looks::Picture(model, "Machines/Wheel");
    const float gaps =
        std::clamp(std::floor(length / (2 * radius * kWheelSpacing)), 1.0f, kMostWheelGaps);
    for (int i = 0; i <= gaps; ++i) {
      wheels_.emplace_back(Looks::AddModel(model, wheel, steel, "Wheel")
                               .object()
                               .SetLocalPosition({length * (i / gaps - 0.5f), 0, -kHalfDepth})
                               .SetLocalScale({inner, inner, 1}));
    }
  }

  void OnStep() override {
    angle_ = std::fmod(angle_ + speed_, 360.0f);
    for (const Handle<Body>& roller : bodies_) roller->MoveAngle(object().angle() + angle_);
    for (const Handle<Body>& load : std::exchange(loads_, {})) {
      if (load) load->SetAngularVelocity(kSpinKept * load->angularVelocity());
    }
  }

  void OnCollisionStay(const Collision& contact) override {
    const Handle<Body> load = contact.other.body();
    if (speed_ == 0 || !dynamic_cast<CircleCollider*>(&contact.other)) return;
    if (std::ranges::find(loads_, load) == loads_.end()) loads_.push_back(load);
  }

  // By the frame, because the steps are too coarse for the eye.
  void OnFrame() override {
    if (!band_) return;
    const float turn = speed_ * time().delta / time().stepLength;
    for (const Handle<SceneObject>& wheel : wheels_) wheel->SetAngle(wheel->angle() + turn);
    float& tread = band_->material().textureOffset.x;
    tread = std::fmod(tread - std::abs(turn) * treadPerDegree_, 1.0f);
  }

  std::vector<Handle<Body>> bodies_;
  std::vector<Handle<Body>> loads_;  // the round things that touched it in the last step
  std::vector<Handle<SceneObject>> wheels_;
  Handle<MeshRenderer> band_;
  float speed_ = 0.0f;  // degrees a step, counter-clockwise
  float angle_ = 0.0f;
  float treadPerDegree_ = 0.0f;
};

}  // namespace

void RegisterBelt(Templates& templates) {
  templates.Register("Obstacles/Belt", [](SceneObject& belt) { belt.Add<BeltScript>(); });
}
