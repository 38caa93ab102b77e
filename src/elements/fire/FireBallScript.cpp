// A loose, heavy ball that burns until it is put out.

#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/fire/FirePart.h"
#include "elements/fire/FireParty.h"
#include "elements/fire/FlamableScript.h"
#include "elements/solids/IronBallScript.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"
#include "util/LocalRandom.h"
#include "util/TQMath.h"

namespace {

constexpr float kMassPerRadius = 1.43f;
constexpr float kClearance = 0.6f;

constexpr float kDimmestFlicker = 0.8f;
constexpr float kCoolingTime = 1.0f;  // seconds

// These number the submeshes and also the materials, so the list given to the renderer must keep
// this order, rock first.
enum Part : std::size_t { kRock, kLava };

// Makes the lava flicker, and cools it away when the fire is out.
class FireBallScript : public Component {
 public:
  // Both are kept as references and must live as long as this script; BuildFireBall takes them
  // from the same ball.
  FireBallScript(MeshRenderer& renderer, const FlamableScript& fire)
      : renderer_(renderer), fire_(fire) {}

 private:
  void OnFirstFrame() override {
    scatter_ = LocalRandom::At(object().xy());
    glowAngle_ = scatter_.Range(0, 360);
  }

  void OnFrame() override {
    // A step between -10 and 90 degrees each frame runs forward unevenly, by about 40 on average,
    // so one flicker lasts about nine frames.
    glowAngle_ = TQMath::FixAngle(glowAngle_ + scatter_.Range(-10, 90));
    // Maps the sine from -1..1 to 0..1: an angle of 30 gives 0.5, then 0.75, and a brightness of
    // 0.95.
    const float flicker = TQMath::ProgressInIntervall(TQMath::Sin(glowAngle_), -1, 1);
    const float warming = (fire_.burning() ? 1 : -1) * time().delta / kCoolingTime;
    // Goes up or down by a full unit in kCoolingTime, so a fire that returns halfway warms again
    // from where it was.
    heat_ = std::clamp(heat_ + warming, 0.0f, 1.0f);
    // Heat is the alpha: at 0 the lava is clear and the rock below it shows. This relies on the
    // lava's alpha blending.
    renderer_.material(kLava).color = {Vec3(glm::mix(kDimmestFlicker, 1.0f, flicker)), heat_};
  }

  MeshRenderer& renderer_;
  const FlamableScript& fire_;
  LocalRandom scatter_{0};  // its own numbers: frames must not use up the level's
  float glowAngle_ = 0.0f;
  float heat_ = 1.0f;
};

Mesh FireBallMesh() {
  // The lava lies slightly outside the rock, as two surfaces at the same radius would fight over
  // the same pixels.
  return Mesh()
      .Append(Meshes::Sphere(0.49f), {.submesh = kRock})
      .Append(Meshes::Sphere(0.5f), {.submesh = kLava});
}

void PlaceFireBall(const Placement& at) {
  const float radius = at.SizeAsBall();
  // Mass grows with the radius and not with its square: a radius of 5 gives 7.15.
  at.object.Get<Body>()->SetMass(kMassPerRadius * radius);
  at.CutRound(radius + kClearance);
}

void BuildFireBall(SceneObject& ball) {
  ball.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Stone);
  ball.Add<Body>(BodyDef{.angularDrag = 0.2f});
  ball.Add<CircleCollider>();
  ball.Add<ObstacleScript>(ObstacleDef{.place = PlaceFireBall, .sounds = true});
  ball.Add<IronBallScript>();

  Material rock = Looks::Of(ball, Looks::Stuff::Stone);
  rock.color = Rgb(0x5a5054);
  const Material lava{.blend = Blend::Alpha,
                      .mainTex = Looks::Picture(ball, "Surfaces/Lava"),
                      .textureScale = {2, 1},
                      .receiveShadows = false};
  auto& renderer = ball.Add<MeshRenderer>(
      MeshRendererDef{Looks::Shared(ball, "FireBall", FireBallMesh), {rock, lava}});
  // It begins in the burning state, and FlamableScript::OnFirstFrame then makes the fire. Not
  // being combustible keeps FireParty from counting towards its end.
  auto& fire =
      ball.Add<FlamableScript>(FlamableDef{.fireState = FireState::burning, .combustible = false});
  ball.Add<FireBallScript>(renderer, fire);
}

}  // namespace

void RegisterFire(Templates& templates) {
  // The two fire names below are the ones that FlamableScript::StartFire and FireParty::Init spawn
  // by, so they must change together.
  templates.Register("Obstacles/FireBall", BuildFireBall);
  templates.Register("FireParty", [](SceneObject& fire) { fire.Add<FireParty>(); });
  templates.Register("FirePart", [](SceneObject& flames) { flames.Add<FirePart>(); });
}
