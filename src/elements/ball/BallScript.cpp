/*
 * Follows a ball from rolling to rest and decides what its resting place means. Each physics step
 * stores the velocity, damps a slow ball and, once it has stopped, looks for a cup: one of its own
 * colour brings it home, another colour reports it lost. Contacts between steps compare the body
 * with that stored velocity to give back speed lost on edges. The cup found is shared state: as
 * soon as it matches the ball's colour, steps no longer release it and new impacts, blasts and
 * Resume leave the ball alone. Setup has to supply the record before the first step.
 */
#include "elements/ball/BallScript.h"

#include <algorithm>

#include "core/Field.h"
#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "elements/Feedback.h"
#include "elements/Squish.h"
#include "elements/SurfaceSounds.h"
#include "elements/ball/BallColors.h"
#include "elements/ball/BasketScript.h"
#include "elements/ball/EyeScript.h"
#include "elements/balloons/Balloon2Script.h"
#include "elements/debris/BallPartyScript.h"
#include "elements/fire/FlamableScript.h"
#include "elements/pickups/CoinScript.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "util/Log.h"
#include "util/TQLerp.h"
#include "util/TQMath.h"

namespace {

constexpr float kBounciness = 0.15f;

// Speeds, in units/s.
constexpr float kTrackedSpeed = 0.5f;  // a ball that has not been this fast has not moved yet
constexpr float kDampedSpeed = 2.0f;
// Taken off in each step below kDampedSpeed, so a ball that nothing drives goes from 1.5 to rest
// in about 150 steps instead of creeping on.
constexpr float kDampingPerStep = 0.01f;
constexpr float kRestingSpeed = 0.01f;
constexpr float kLandingLoss = 0.1f;
constexpr float kFaintestImpact = 1.0f;
constexpr float kHapticImpact = 12.0f;

// The cosine of the sharpest turn on sand that keeps any of the speed from before it.
constexpr float kSharpestKeptTurn = 0.7f;

// From the seat.
constexpr float kInCupDistance = 0.55f;
constexpr float kLeftCupDistance = 2.0f;

constexpr float kHomeHeight = 0.66f;
constexpr float kLookUpTime = 0.5f;  // seconds
constexpr float kLookUpAngle = 40.0f;

// The main menu moves its cup away from where its record has it.
Vec3 CupPoint(const BallItem& cup) {
  const BasketScript* moved = Game().IsMainMenuLevel() ? Game().FindBasket(0) : nullptr;
  return moved ? moved->object().position() : Vec3(cup.basketPos, Field::kBallDepth);
}

float AngleTowards(const Collision& contact, Vec2 from) {
  return TQMath::GetAngle(contact.point.x - from.x, contact.point.y - from.y, false);
}

}  // namespace

void BallScript::OnCreate() {
  object().SetLayer(LayerNumber::Ball).SetTag(Tag::Ball).SetLocalScale(kScale);
  body_ = object().Add<Body>();
  object().Add<CircleCollider>(CircleDef{.bounciness = kBounciness});
  sounds_ = object().Add<SurfaceSounds>(SurfaceSounds::Voice::Ball);
  object().Add<FlamableScript>(FlamableDef{.essential = true});

  // Three nested objects keep the squish apart from the roll: Rotate faces the last contact, Scale
  // is deformed in that direction, and Model gets the body's own rotation back in OnLateFrame.
  rotateObject_ = object().AddChild("Rotate");
  squish_ = rotateObject_->AddChild("Scale").Add<Squish>();
  renderer_ = squish_->object().AddChild("Model").Add<MeshRenderer>();
}

void BallScript::Setup(std::shared_ptr<BallItem> ballItem, int index) {
  ballItem_ = std::move(ballItem);
  index_ = index;
  ballItem_->isFull = false;
  PaintInBallColor(*renderer_, ballItem_->ballColor, hasAccent);
  if (LevelEditor::instance->IsEditing()) EditModeBegan();
}

// ---- Coming to rest

void BallScript::OnStep() {
  if (paused_) return;
  vel_ = body_->velocity();
  speed_ = glm::length(vel_);
  // Stays set while the ball slows down again, so the checks at rest run once for each stop, and
  // not at all for a ball that has yet to move.
  isMoving_ |= speed_ > kTrackedSpeed;
  if (!isMoving_) return;

  if (speed_ < kDampedSpeed) {
    speed_ = std::max(speed_ - kDampingPerStep, 0.0f);
    body_->SetVelocity(speed_ * Unit(vel_));
  }
  if (speed_ >= kRestingSpeed) return CheckLeftBasket();

  body_->SetVelocity(vel_ = {});
  speed_ = 0.0f;
  isMoving_ = false;
  CheckBelowBasket();
  CheckBallInBasket();
}

void BallScript::CheckBelowBasket() {
  // Reports the ball at most once, when it rests lower than an unfilled cup of its colour. A ball
  // in its seat is 0.67 above its cup's position, so that cup does not count against it.
  if (belowBasket_) return;
  belowBasket_ = std::ranges::any_of(Game().levelData->ballItems, [this](const auto& cup) {
    return cup->ballColor == ballItem_->ballColor && !cup->isFull &&
           cup->basketPos.y > object().xy().y;
  });
  if (belowBasket_) Game().BallIsLost(false);
}

void BallScript::CheckBallInBasket() {
  if (inBasket() || !body_->simulated()) return;
  // Our own reference: the last ball home may bring in the next level.
  const std::shared_ptr<LevelData> level = Game().levelData;
  for (int i = 0; i < std::ssize(level->ballItems) && !destroyed() && !IsHome(); ++i) {
    const Vec3 point = CupPoint(*level->ballItems[i]);
    // For a cup at (3, -2) the seat is (3, -1.33); a ball at (3.3, -1.2) is about 0.33 away and
    // counts as in.
    if (glm::distance(object().xy(), Vec2(point) + kSeat) >= kInCupDistance) continue;

    // Has to be set before IsHome() is asked, since that compares this cup's colour with the
    // ball's. A cup of another colour does not end the loop.
    inBasketItem_ = level->ballItems[i];
    if (IsHome()) {
      ComeHome(i, point);
    } else {
      Game().BallIsLost(false);
    }
    // Comes after ComeHome, so the cup is already marked full. The call may lead to this ball's
    // destruction, which is why the loop tests destroyed() before it goes on.
    Game().BallEnteredBasket(*this, *inBasketItem_, IsHome());
  }
}

void BallScript::CheckLeftBasket() {
  if (!inBasket() || IsHome()) return;
  // Leaving takes 2.0 units where entering took 0.55. A ball that rocks 1.2 from the seat of a
  // wrong cup is therefore still in it, and is not reported again at each stop.
  if (glm::distance(object().xy(), inBasketItem_->basketPos + kSeat) <= kLeftCupDistance) return;
  inBasketItem_ = nullptr;
  Log::Debug("ball left basket");
}

void BallScript::ComeHome(int cupIndex, Vec3 cupPoint) {
  inBasketItem_->isFull = true;
  body_->Freeze();
  sounds_->StopRolling();
  // Seats the ball exactly, except a green one whose cup lies below y = 0: that stays where it
  // stopped.
  if (ballItem_->ballColor != BallColor::Green || cupPoint.y >= 0) {
    object().SetPosition(cupPoint + Vec3(0, kHomeHeight, 0));
  }
  StartRoutine("Rotate_CR", Rotate_CR());
  object().Get<FlamableScript>()->FireOff();
  if (const BasketScript* cup = Game().FindBasket(cupIndex)) {
    cup->object().Get<FlamableScript>()->FireOff();
  }
}

// Turns upright and looks up at the player.
Routine BallScript::Rotate_CR() {
  // Read before the first wait, so that every frame eases from the angle at the start and not from
  // one that the routine has already changed.
  const float tilt = TQMath::FixAngle(object().angle());
  co_await Over(kLookUpTime, [&](float t) {
    object().SetRotation(Euler({TQLerp::EaseOutCubic(0.0f, kLookUpAngle, t, kLookUpTime), 0,
                                TQLerp::EaseOutCubic(tilt, 0.0f, t, kLookUpTime)}));
  });
}

// ---- Contacts

void BallScript::OnCollisionEnter(const Collision& hit) {
  const Collider& other = hit.other;
  if (IsHome() || other.layer() == LayerNumber::Air) return;
  // Done before the test for faint impacts, because even a light touch on an edge costs speed.
  if (other.layer() == LayerNumber::Sand ||
      (other.layer() == LayerNumber::Obstacle && other.tag() == Tag::Arc)) {
    KeepSpeed();
  }
  if (other.tag() == Tag::Spike) return Shatter(hit);

  ballAngle_ = AngleTowards(hit, object().xy());
  const float impact = glm::length(hit.relativeVelocity);
  if (impact < kFaintestImpact) return;
  // Only a hit that the squish accepts makes the eyes wince, and a skin without eyes has none to
  // ask.
  if (squish_->Hit(impact) && eyes) eyes->Bounce();
  if (other.layer() == LayerNumber::BasketBall) StrikeCup(hit);
  sounds_->Hit(hit);
}

void BallScript::OnCollisionStay(const Collision& contact) {
  if (!IsHome()) sounds_->Roll(contact, body_->speed());
  ballAngle_ = AngleTowards(contact, object().xy());
}

void BallScript::OnCollisionExit(const Collision& contact) { sounds_->Leave(contact); }

void BallScript::OnTriggerEnter(Collider& other) {
  if (other.layer() == LayerNumber::Star) other.object().SetActive(false);
  if (other.tag() == Tag::Coin) other.object().Get<CoinScript>()->Pickup();
}

// A hint leaves its coins alone, so one that it brought the ball onto is picked up once the level
// runs on.
void BallScript::OnTriggerStay(Collider& other) {
  if (other.tag() == Tag::Coin) other.object().Get<CoinScript>()->Pickup();
}

// A dug curve is many short edges, and each would brake the ball.
void BallScript::KeepSpeed() {
  const Vec2 heading = Unit(body_->velocity());
  // vel_ and speed_ still hold the last step's values, from before this contact. With 5 before, 4
  // after and an alignment of 0.9, the ball gets 4.9 less the landing loss, so 4.8. At 0.6 the
  // turn is too sharp: it keeps the 4 and leaves with 3.9.
  const float alignment = glm::dot(Unit(vel_), heading);
  const float kept = alignment < kSharpestKeptTurn ? 0.0f : alignment;
  speed_ = std::max(glm::mix(body_->speed(), speed_, kept) - kLandingLoss, 0.0f);
  body_->SetVelocity(speed_ * heading);
}

void BallScript::StrikeCup(const Collision& hit) {
  BasketScript* cup = hit.other.object().GetInParents<BasketScript>();
  if (!cup) return;
  if (cup->ballItem()->ballColor == ballItem_->ballColor) cup->HiliteBasket();
  if (glm::length(hit.relativeVelocity) > kHapticImpact) Feedback::Vibrate(Haptic::Medium);
}

// ---- Coming to grief

void BallScript::Shatter(const Collision& hit) {
  // With spikeDeath off the contact ends here: the caller returns as well, so there is no squish
  // and no sound.
  if (!GameGlobals::spikeDeath) return;
  BallPartyScript::Burst(object(), *renderer_, &hit, body_->velocity());
  object().SetLayer(LayerNumber::Hidden).SetActive(false);
  ReleaseBalloons(*body_);
  Game().GameOver();
}

void BallScript::Explode() {
  Game().TriggerBallExplosion(*this);
  Game().BallIsLost(true);
  object().SetLayerWithChildren(LayerNumber::Hidden);
  object().Get<FlamableScript>()->FireOff();
  // The argument is evaluated first, so the body is out of the simulation before its balloons are
  // let go. CheckBallInBasket then ignores this ball.
  ReleaseBalloons(body_->SetSimulated(false));
  sounds_->StopRolling();
}

// ---- Messages

void BallScript::Pause() {
  paused_ = true;
  body_->Freeze();
  sounds_->StopRolling();
}

void BallScript::Resume() {
  // A ball that is home must stay frozen, or it could roll out of its cup again.
  if (!paused_ || IsHome()) return;
  paused_ = false;
  body_->Thaw();
  // OnStep does nothing during a pause and needs movement afterwards, so a ball that was put into
  // a cup meanwhile is found here.
  CheckBallInBasket();
}

void BallScript::EditModeBegan() { object().SetLayer(LayerNumber::Drag); }

void BallScript::EditModeEnded() { object().SetLayer(LayerNumber::Ball); }

void BallScript::BombDidExplode(const Blast& blast) {
  if (IsHome()) return;
  // Forgets a cup of another colour; otherwise CheckBallInBasket would return early at the next
  // stop.
  inBasketItem_ = nullptr;
  body_->AddImpulse(blast.ImpulseAt(object().position()));
}

void BallScript::RecordChanges(SolutionPlaybackFrame& frame) {
  recorder_.Record(frame, PlaybackItem::ball, index_, object());
}

void BallScript::Playback(const SolutionPlayback& playback) {
  if (playback.item != PlaybackItem::ball) return;
  object().SetPose(playback.position(), playback.degrees());
  // The pose is set directly, without OnStep having to run, so leaving a cup is checked here too.
  CheckLeftBasket();
}

void BallScript::Replay(const SolutionPlayback& event) {
  if (event.action == PlaybackAction::EnterBasket) CheckBallInBasket();
}

void BallScript::OnLateFrame() {
  rotateObject_->SetAngle(ballAngle_);
  // Has to follow the line above, since turning Rotate also turns the model below it.
  renderer_->object().SetRotation(object().rotation());
}
