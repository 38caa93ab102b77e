/*
 * Makes a bead that squashes when it is knocked and gives its power to a ball that touches it.
 * Placing sets the power and its length in steps, and with them the colour and symbol. A live
 * contact and a replayed hint event both end in PowerUpNow, which lets just the first of them
 * through. The model sits inside a squashing object inside a turning one, so that the squash
 * follows the direction of the last contact.
 */
#include "elements/powers/PowerUpScript.h"

#include <array>

#include "core/GameManager.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/Squish.h"
#include "elements/ball/BallScript.h"
#include "elements/pickups/Pickups.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/SpriteRenderer.h"
#include "util/TQMath.h"

namespace {

constexpr float kRadius = 1.25f;
constexpr float kMass = 0.15f;  // light enough not to turn a ball aside
constexpr float kStepsPerSecond = 60.0f;
constexpr float kSymbolSize = 2.1f;

// By PowerType.
constexpr std::array kColors{Rgb(0xe03131), Rgb(0xf06a0c), Rgb(0x0b9fae), Rgb(0x8440e0)};

void PlacePowerUp(const Placement& at) {
  at.object.SetAngle(0);
  // Seconds become steps at 60 a second, so 2.5 gives 150. Rounding to the nearest protects
  // against a product that falls just short of a whole number.
  at.object.Get<PowerUpScript>()->Setup(
      at.record.power, static_cast<int>(std::nearbyint(at.record.time * kStepsPerSecond)));
  at.CutRound(kPickupPocket);
}

}  // namespace

void PowerUpScript::OnCreate() {
  rotateObject_ = object().AddChild("Rotate").SetLocalPosition({0, 0, kPickupForward});
  squish_ = rotateObject_->AddChild("Scale").Add<Squish>(SquishDef{.pace = Pace::Game});
  renderer_ =
      Looks::AddModel(squish_->object(), Meshes::UnitSphere(), Looks::Plastic(Rgb(0x8890a0)));
  renderer_->object().SetLocalScale({2 * kRadius, 2 * kRadius, kRadius});
  // The bead is flattened to a half-depth of 0.625. The symbol stands 0.6875 in front of its
  // centre, just clear of the surface.
  letter_ = object()
                .AddChild("Letter")
                .SetLocalPosition({0, 0, kPickupForward - 0.55f * kRadius})
                .Add<SpriteRenderer>(SpriteDef{.size = Vec2(kSymbolSize), .color = kClear});
}

void PowerUpScript::Setup(PowerType power, int totalSteps) {
  power_ = power;
  totalSteps_ = totalSteps;
  // A power outside the enum has no entry in kColors, so the bead then stays grey and its symbol
  // clear.
  if (!IsMember(power)) return;
  Material& paint = renderer_->material();
  paint.color = kColors.at(static_cast<std::size_t>(power));
  paint.emissionColor = 0.2f * paint.color;
  paint.gloss = 0.35f;  // a stronger glint would hide the symbol
  letter_->SetTexture(Looks::Picture(object(), "Powers/" + NameOf(power)));
  letter_->SetColor(kWhite);
}

void PowerUpScript::OnCollisionEnter(const Collision& hit) {
  if (hit.other.layer() == LayerNumber::Air) return;
  if (hit.other.layer() == LayerNumber::Ball) {
    if (BallScript* ball = hit.other.object().Get<BallScript>()) PowerUpNow(*ball);
    // Contact with the ball layer ends here, with or without a power given. What follows is for
    // other objects, which only dent the bead.
    return;
  }
  const Vec2 toContact = hit.point - object().xy();
  ballAngle_ = TQMath::GetAngle(toContact.x, toContact.y, false);
  squish_->Hit(glm::length(hit.relativeVelocity));
}

void PowerUpScript::PowerUpNow(BallScript& ball) {
  // The hidden layer marks a spent bead, so a second ball, or a hint event after a real touch,
  // changes nothing.
  if (object().layer() == LayerNumber::Hidden) return;
  Game().TriggerPowerUp(*object().Get<ObstacleScript>(), ball.index());
  ball.AddPower(power_, totalSteps_);
  // Unlike a coin, the bead is solid, so its body must leave the simulation or balls would go on
  // bumping into it unseen.
  object().Get<Body>()->SetSimulated(false);
  VanishInSparkles(object(), renderer_->material().color, "PowerUp");
}

void PowerUpScript::Replay(const SolutionPlayback& event) {
  if (event.action != PlaybackAction::PowerUp) return;
  // For this action the event's degrees hold the ball's index and not an angle. If no such ball is
  // found, the event is passed over.
  if (BallScript* ball = Game().FindBall(static_cast<int>(event.degrees()))) PowerUpNow(*ball);
}

void PowerUpScript::OnLateFrame() {
  // The bead's body can roll, and its children turn with it. Both angles are therefore set again
  // each frame, to keep the squash aimed and the symbol upright.
  rotateObject_->SetAngle(ballAngle_);
  letter_->object().SetAngle(0);
}

void BuildPowerUp(SceneObject& pickup) {
  pickup.SetLayer(LayerNumber::Obstacle);
  pickup.Add<Body>(BodyDef{.mass = kMass, .angularDrag = 1.0f});
  pickup.Add<CircleCollider>(CircleDef{.radius = kRadius, .bounciness = 0.2f});
  pickup.Add<ObstacleScript>(ObstacleDef{.place = PlacePowerUp});
  pickup.Add<PowerUpScript>();
}
