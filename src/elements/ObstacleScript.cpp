/*
 * Relays what happens to an obstacle, such as pausing, editing, blasts, contacts and playback, to
 * its body and its sounds. Either can be missing, so each handle is tested before use, and a still
 * or silent obstacle runs through the same code. Setup stores the shared record and the index that
 * blasts, recording and playback read, so it has to come before them.
 */
#include "elements/ObstacleScript.h"

#include "editor/LevelEditor.h"
#include "elements/SurfaceSounds.h"
#include "engine/physics/Body.h"

namespace {
constexpr float kBombsShareOfBlast = 0.5f;
}  // namespace

void ObstacleScript::OnCreate() {
  // Looked up once: a body on another object has to come in through SetBody.
  body_ = object().Get<Body>();
  if (def_.sounds) sounds_ = object().Add<SurfaceSounds>(SurfaceSounds::Voice::Obstacle);
}

void ObstacleScript::SetBody(Body& body) { body_ = body; }

void ObstacleScript::Setup(std::shared_ptr<Obstacle> obstacle, int index) {
  obstacle_ = std::move(obstacle);
  index_ = index;
  if (LevelEditor::instance->IsEditing()) EditModeBegan();
}

void ObstacleScript::Place(const Placement& placement) {
  if (def_.place) def_.place(placement);
}

void ObstacleScript::Pause() {
  paused_ = true;
  if (body_) body_->Freeze();
  if (sounds_) sounds_->StopRolling();
}

void ObstacleScript::Resume() {
  paused_ = false;
  if (body_) body_->Thaw();
}

void ObstacleScript::EditModeBegan() { object().SetLayer(LayerNumber::Drag); }

void ObstacleScript::EditModeEnded() { object().SetLayer(LayerNumber::Obstacle); }

void ObstacleScript::BombDidExplode(const Blast& blast) {
  // Compared by address, so a bomb ignores its own blast but is still pushed by another bomb's.
  if (&blast.source == &object()) return;
  // Where a blast gives an impulse of 10, a bomb takes 5 and any other type the full 10.
  const float share = record().type == ObstacleType::Bomb ? kBombsShareOfBlast : 1.0f;
  const Vec2 impulse = share * blast.ImpulseAt(object().position());
  if (body_) body_->AddImpulse(impulse);
}

void ObstacleScript::RecordChanges(SolutionPlaybackFrame& frame) {
  recorder_.Record(frame, PlaybackItem::obstacle, index_, object());
}

void ObstacleScript::Playback(const SolutionPlayback& playback) {
  if (IsMine(playback)) object().SetPose(playback.position(), playback.degrees());
}

void ObstacleScript::OnCollisionEnter(const Collision& hit) {
  if (sounds_) sounds_->Hit(hit);
}

void ObstacleScript::OnCollisionStay(const Collision& contact) {
  if (sounds_ && body_) sounds_->Roll(contact, body_->speed());
}

void ObstacleScript::OnCollisionExit(const Collision& contact) {
  if (sounds_) sounds_->Leave(contact);
}
