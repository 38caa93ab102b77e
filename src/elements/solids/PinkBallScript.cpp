/*
 * A loose ball that is placed in a round pocket and bursts when it touches something tagged as a
 * spike, or when a recorded solution says so. Both ways lead to ExplodeNow, which tells the game,
 * throws the debris, hides the ball and lets go of its balloons.
 */
#include "elements/solids/PinkBallScript.h"

#include "core/Field.h"
#include "core/GameManager.h"
#include "elements/Looks.h"
#include "elements/balloons/Balloon2Script.h"
#include "elements/debris/BallPartyScript.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace {

constexpr float kDiameter = 4.0f;
constexpr float kBounciness = 0.15f;
constexpr float kWidePocket = 2.5f;
// Leaves 0.02 round a ball of radius 2.
constexpr float kTightPocket = 2.02f;
constexpr Color kPink = Rgb(0xf0509e);

}  // namespace

void PinkBallScript::Place(const Placement& at) {
  at.SetDepth(Field::kBallDepth);
  at.CutRound(at.WantsWidePocket() ? kWidePocket : kTightPocket);
}

void PinkBallScript::OnCollisionEnter(const Collision& hit) {
  if (hit.other.tag() == Tag::Spike) ExplodeNow();
}

void PinkBallScript::Replay(const SolutionPlayback& event) {
  if (IsMine(event) && event.action == PlaybackAction::Explode) ExplodeNow();
}

void PinkBallScript::ExplodeNow() {
  // Bursting switches the object off, so a second spike or a replayed event after that changes
  // nothing.
  if (!object().active()) return;
  Game().TriggerPinkBallExplosion(*this);
  // The burst is given the ball's renderer, so it comes before the object is switched off.
  BallPartyScript::Burst(object(), *object().Get<MeshRenderer>(), nullptr, {});
  object().SetLayer(LayerNumber::Hidden).SetActive(false);
  ReleaseBalloons(*body());
}

void BuildPinkBall(SceneObject& ball) {
  ball.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Ball).SetLocalScale(kDiameter);
  ball.Add<Body>(BodyDef{.angularDrag = 0.3f});
  ball.Add<CircleCollider>(CircleDef{.bounciness = kBounciness});
  Material paint = Looks::Plastic(kPink);
  paint.emissionColor = 0.2f * kPink;
  paint.decal = Looks::Picture(ball, "Surfaces/PolkaDots");
  ball.Add<MeshRenderer>(Meshes::UnitSphere(), paint);
  ball.Add<PinkBallScript>();
}
