// Hinge pegs and nails. One step after the level is built, each joins the bodies that it finds
// near it: two to each other, or one to the world.

#include <algorithm>

#include "editor/LevelEditor.h"
#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"

namespace {

constexpr LayerMask kJoinable = LayerMask::Of(LayerNumber::Obstacle, LayerNumber::Floater,
                                              LayerNumber::Spike, LayerNumber::Balloon);
constexpr float kHingeReach = 1.5f;
constexpr float kNailReach = 1.0f;

constexpr float kPegRadius = 0.8f;
constexpr float kPegMass = 0.3f;
constexpr float kNailRadius = 0.6f;
constexpr float kFaceDepth = -4.65f;  // from the root: on the front of a board
constexpr float kArmWidth = 0.6f;
constexpr float kArmOverlap = 1.0f;  // how far a fixed peg's arm reaches onto its body

constexpr Color kFixedColor = Rgb(0x8793ab);
constexpr Color kMovingColor = Rgb(0xffb627);

// A round head with this picture on it, and the shaft behind.
MeshRenderer& AddPin(SceneObject& root, std::string_view picture, float radius) {
  const MeshPtr pin = Looks::Shared(root, "Pin", [] {
    Mesh mesh;
    mesh.Append(Meshes::Cylinder(1.0f, 0.5f, 0.2f), {.position = {0, 0, kFaceDepth - 0.2f}});
    return mesh.Append(Meshes::Cylinder(0.6f, -2 * kFaceDepth, 0, 12), {.submesh = 1});
  });
  Material head = Looks::Plastic(kFixedColor);
  head.decal = Looks::Picture(root, picture);
  return root.AddChild("Model")
      .SetLocalScale({radius, radius, 1})
      .Add<MeshRenderer>(MeshRendererDef{.mesh = pin, .materials = {head, {.color = kFixedColor}}});
}

void AddJointAt(SceneObject& object, Vec3 point, HingeDef hinge) {
  hinge.anchor = object.ToLocal(point);
  object.Add<HingeJoint>(hinge);
}

class HingeScript : public ObstacleScript {
 public:
  void Setup(std::shared_ptr<Obstacle> obstacle, int index) override {
    ObstacleScript::Setup(std::move(obstacle), index);
    if (!LevelEditor::instance->IsEditing()) {
      StartRoutine(CheckAndSetupHingeJoints());
    }
  }

 private:
  // A strap from the peg to a point of a body that it holds.
  struct Arm {
    Handle<MeshRenderer> model;
    Handle<SceneObject> held;
    Vec3 point;
  };

  void OnCreate() override {
    object().SetLayer(LayerNumber::Hinge).SetTag(Tag::Hinge);
    object().Add<Body>(
        BodyDef{.type = BodyType::Kinematic, .mass = kPegMass, .fixedRotation = true});
    // Until it has looked around, it must not push away what it is about to hold.
    shape_ = object().Add<CircleCollider>(CircleDef{.radius = kPegRadius, .trigger = true});
    pin_ = AddPin(object(), "Machines/Bearing", kPegRadius);
    ObstacleScript::OnCreate();
  }

  Routine CheckAndSetupHingeJoints() {
    co_await NextStep();
    const std::vector<Collider*> found = FindShapes();
    const bool moving = found.size() == 2;
    const auto holdsPeg = [this](const Collider* shape) {
      return shape->bounds().Contains(object().xy());
    };
    body()->SetType(moving ? BodyType::Dynamic : BodyType::Static);
    pin_->material().color = moving ? kMovingColor : kFixedColor;
    shape_->SetTrigger(!found.empty() && holdsPeg(found[0]));
    for (const Collider* shape : found) {
      object().Add<HingeJoint>(HingeDef{.connected = shape->body()});
      if (moving || !holdsPeg(shape)) AddArm(*shape, moving);
    }
    // Also straight to each other: through the light peg alone, heavy bodies would sag apart.
    if (moving) {
      // Bodies that meet at the peg would jam on each other's corners.
      const bool apart = std::ranges::all_of(found, [this](const Collider* shape) {
        return glm::distance(shape->bounds().ClosestPoint(object().xy()), object().xy()) >
               kPegRadius;
      });
      AddJointAt(found[0]->body()->object(), object().position(),
                 {.connected = found[1]->body(), .collideConnected = apart});
    }
  }

  // Of two bodies at most.
  std::vector<Collider*> FindShapes() const {
    std::vector<Collider*> found;
    for (Collider* shape :
         engine().physics().OverlapCircle(object().xy(), kHingeReach, kJoinable)) {
      const Body* other = shape->body();
      if (!other || other->object().Get<HingeScript>()) continue;
      if (found.empty() || (found.size() == 1 && found[0]->body() != other)) found.push_back(shape);
    }
    return found;
  }

  void AddArm(const Collider& shape, bool moving) {
    SceneObject& held = shape.body()->object();
    const Vec2 nearest = shape.bounds().ClosestPoint(object().xy());
    const Vec2 end = moving ? held.xy() : nearest + kArmOverlap * Unit(held.xy() - nearest);
    arms_.push_back({Looks::AddModel(object(), Meshes::UnitBox(),
                                     Looks::Plastic(pin_->material().color), "Arm"),
                     held, held.ToLocal({end, 0})});
  }

  void OnLateFrame() override {
    for (const Arm& arm : arms_) {
      SceneObject& strap = arm.model->object();
      strap.SetActive(arm.held && arm.held->layer() != LayerNumber::Hidden);
      if (!strap.active()) continue;
      const Vec2 reach = Vec2(arm.held->ToWorld(arm.point)) - object().xy();
      strap.SetPosition(object().position() + Vec3(reach / 2.0f, kFaceDepth))
          .SetAngle(Degrees(std::atan2(reach.y, reach.x)))
          .SetLocalScale({glm::length(reach), kArmWidth, 0.2f});
    }
  }

  Handle<Collider> shape_;
  Handle<MeshRenderer> pin_;
  std::vector<Arm> arms_;
};

class NailsScript : public ObstacleScript {
 public:
  void Setup(std::shared_ptr<Obstacle> obstacle, int index) override {
    ObstacleScript::Setup(std::move(obstacle), index);
    StartRoutine(CheckAndSetupHingeJoints());
  }

  // A nail that is driven in goes where its body goes.
  void Playback(const SolutionPlayback&) override {}

 private:
  void OnCreate() override {
    object().SetLayer(LayerNumber::Hinge).SetTag(Tag::Wall);
    shape_ = object().Add<CircleCollider>(CircleDef{.radius = kNailRadius, .trigger = true});
    pin_ = AddPin(object(), "Machines/Nail", kNailRadius);
    ObstacleScript::OnCreate();
  }

  Routine CheckAndSetupHingeJoints() {
    co_await NextStep();
    const std::vector<Collider*> near =
        engine().physics().OverlapCircle(object().xy(), kNailReach, kJoinable);
    const auto first = std::ranges::find_if(near, [](const Collider* c) { return c->body(); });
    shape_->SetTrigger(first != near.end());
    if (first == near.end()) co_return;

    // The next thing in reach holds it; what has no body stands for the world.
    const auto next = std::find_if(first, near.end(), [&](const Collider* shape) {
      return shape->body() != (*first)->body();
    });
    Body* other = next != near.end() ? (*next)->body() : nullptr;
    pin_->material().color = other ? kMovingColor : kFixedColor;

    SceneObject& host = (*first)->object();
    host.Add<FixedJoint>(FixedDef{.anchor = host.ToLocal(object().position()), .connected = other});
    object().SetParent(&host);
    object().SetLocalAngle(0).SetLocalScale(1.0f / host.scale());
  }

  Handle<Collider> shape_;
  Handle<MeshRenderer> pin_;
};

}  // namespace

void RegisterFasteners(Templates& templates) {
  templates.Register("Obstacles/Hinge", [](SceneObject& peg) { peg.Add<HingeScript>(); });
  templates.Register("Obstacles/Nails", [](SceneObject& nail) { nail.Add<NailsScript>(); });
}
