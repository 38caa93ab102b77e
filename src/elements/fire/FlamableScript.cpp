/*
 * Decides when a thing catches fire, goes out and burns away, and passes fire between touching
 * shapes. FlamablePartScript hears the contacts where the body is and hands them to the
 * FlamableScript that owns it. Each change of state there is guarded, told to the game, and then
 * given to a FireParty, which does the counting and the painting. The FireParty acts back on the
 * owner when its counter runs out. The state must change before the FireParty is called, because
 * its painting reads it.
 */
#include "elements/fire/FlamableScript.h"

#include "core/GameManager.h"
#include "core/PrefabManager.h"
#include "elements/ObstacleScript.h"
#include "elements/balloons/Balloon2Script.h"
#include "elements/fire/FireParty.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "util/Log.h"

namespace {

// A contact between a burning obstacle and another obstacle counts two for each report, so 25
// reports light it; with one obstacle it takes 50.
constexpr int kIgnitionTime = 50;  // contact reports

bool IsObstacle(const SceneObject& object) { return object.Get<ObstacleScript>() != nullptr; }

}  // namespace

// ---- The part

std::vector<SceneObject*> FlamablePartScript::Pieces() const {
  // The list grows while it is walked, level by level. It goes by index because push_back may move
  // the elements. Skipping an obstacle also skips all that hangs below it.
  std::vector<SceneObject*> pieces{&object()};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (const auto& child : pieces[i]->children()) {
      if (!IsObstacle(*child)) pieces.push_back(child.get());
    }
  }
  return pieces;
}

void FlamablePartScript::OnCollisionEnter(const Collision& hit) {
  // Water that is a solid shape puts the fire out too. It goes first, so that a fire just quenched
  // passes nothing on.
  OnTriggerEnter(hit.other);
  OnCollisionStay(hit);
}

// Only obstacles pass fire on, to or from them, and two of them do it twice as fast.
void FlamablePartScript::OnCollisionStay(const Collision& contact) {
  if (!owner_.burning()) return;
  FlamableScript* other = FlamableScript::Of(contact.other);
  if (!other) return;
  if (IsObstacle(owner_.object())) other->Ignite();
  if (IsObstacle(other->object())) other->Ignite();
}

void FlamablePartScript::OnTriggerEnter(Collider& other) {
  if (other.tag() == Tag::Water) owner_.FireOff();
}

// ---- The whole

FlamableScript* FlamableScript::Of(const Collider& shape) {
  // Climbs from the shape to the nearest burning part. An obstacle is asked for its own part
  // before it ends the climb, so a fireproof obstacle hung on a flamable one stays fireproof.
  for (const SceneObject* each = &shape.object(); each; each = each->parent()) {
    if (const auto* part = each->Get<FlamablePartScript>()) return &part->owner_;
    if (IsObstacle(*each)) break;
  }
  return nullptr;
}

void FlamableScript::OnCreate() {
  part_ = (def_.part ? *def_.part : object()).Add<FlamablePartScript>(*this);
  if (def_.ash) def_.ash->SetEnabled(false);
}

void FlamableScript::OnFirstFrame() {
  // For things that begin as burning, which FireOn would refuse. With a FireParty already there,
  // the fire has been started.
  if (burning() && !fp_) StartFire();
}

void FlamableScript::OnStep() {
  if (!burning()) return;
  // Sleeping bodies report no contacts, and the fire would stop spreading.
  if (Body* body = part_->object().Get<Body>()) body->Wake();
}

void FlamableScript::OnDisable() {
  // The FireParty is spawned as an object of its own, not below this one, so it has to be removed
  // here.
  if (fp_) fp_->object().SetActive(false).Destroy();
}

bool FlamableScript::CanCatchFire() const {
  return fireState_ == FireState::flamable || fireState_ == FireState::healing;
}

void FlamableScript::Ignite() {
  // Contacts add up across gaps, since only FireOff sets the count back. Equality lights the fire
  // once, at the 50th.
  if (CanCatchFire() && ++ignition_ == kIgnitionTime) FireOn();
}

void FlamableScript::FireOn() {
  if (CanCatchFire()) StartFire();
}

void FlamableScript::StartFire() {
  Game().TriggerFireOn(object());
  fireState_ = FireState::burning;
  // Made once and used again for later fires, so it keeps the first saved looks and any charring
  // that has not healed.
  if (!fp_) {
    fp_ = PrefabManager::Spawn("FireParty").Get<FireParty>();
    fp_->Init(*part_, *this);
  }
  fp_->FireOn();
}

void FlamableScript::FireOff() {
  if (!burning()) return;
  Game().TriggerFireOff(object());
  ignition_ = 0;
  fireState_ = FireState::healing;
  if (fp_) fp_->FireOff();
}

void FlamableScript::FireDone() {
  if (!burning()) return;
  Game().TriggerFireDone(object());
  fireState_ = FireState::dissolving;
  if (fp_) fp_->Dissolve();

  for (SceneObject* piece : part_->Pieces()) {
    if (auto* shape = piece->Get<Collider>()) shape->SetEnabled(false);
    if (auto* body = piece->Get<Body>()) ReleaseBalloons(body->SetSimulated(false));
  }
  // After the loop, which would switch the ash off again if it is one of the pieces.
  if (def_.ash) def_.ash->SetEnabled(true);
  if (def_.essential) Game().BallIsLost(true);
}

void FlamableScript::Dissolved() {
  fireState_ = FireState::dissolved;
  for (SceneObject* piece : part_->Pieces()) piece->SetLayer(LayerNumber::Hidden);
}

void FlamableScript::BombDidExplode(const Blast& blast) {
  if (!burning()) return;
  const float impulse = glm::length(blast.ImpulseAt(part_->object().position()));
  Log::Debug("BombForce:  {}", impulse);
  // A blast strong enough blows the fire out; a weaker one leaves it burning.
  if (impulse > Blast::kViolentImpulse) FireOff();
}

void FlamableScript::Replay(const SolutionPlayback& event) {
  const auto* obstacle = object().Get<ObstacleScript>();
  // An obstacle follows only its own entries. The calls below check the state themselves, so an
  // entry that does not fit it changes nothing. In a played solution the burning away comes from
  // here, as FireParty holds back its own call.
  if (obstacle && !obstacle->IsMine(event)) return;
  if (event.action == PlaybackAction::FireOn) FireOn();
  if (event.action == PlaybackAction::FireOff) FireOff();
  if (event.action == PlaybackAction::FireDone) FireDone();
}
