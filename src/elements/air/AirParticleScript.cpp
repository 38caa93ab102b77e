/*
 * Flies one speck of air by setting its velocity and position anew each step, rather than by
 * forces. Setup has to supply the velocity and the lane before the first step. Each step then
 * applies the drag, ends a spent speck, lets Steer choose a heading along surfaces and has
 * KeepToLane shift it sideways. While a solution is shown, the speck and its trail are held still.
 */
#include "elements/air/AirParticleScript.h"

#include <limits>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TrailRenderer.h"
#include "util/Log.h"
#include "util/TQRandom.h"

namespace {

constexpr float kMass = 0.12f;
constexpr float kRadius = 0.2f;
// From a speed of 35, it takes 134 steps to fall below 12.
constexpr float kDrag = 0.992f;  // of the speed is left after each step

// It ends once it is both this old and this slow.
constexpr float kShortestLife = 1.0f;
constexpr float kSpentSpeed = 12.0f;

constexpr LayerMask kSeen =
    LayerMask::Of(LayerNumber::Default, LayerNumber::Sand, LayerNumber::Obstacle);
constexpr float kHeadOn = 0.95f;  // a cosine
constexpr float kLeastRoom = 3.0f;
constexpr float kTurnPerSpeed = 1.5f / 35.0f;
constexpr float kShareThatRams = 0.1f;  // a resting body, instead of flowing around it

constexpr float kMaxSpread = 5.0f;  // how far to either side it looks for walls
constexpr float kOpenSpreadPerSpeed = 0.5f * kMaxSpread / 45.0f;
constexpr float kLaneWidth = 0.35f;  // of the room between the walls
constexpr float kLaneForceFactor = 0.3f;

constexpr float kTrailTime = 0.2f;
constexpr std::string_view kShortenTrail = "ShortenTrail";

bool IsResting(const Body& body) {
  return body.speed() < 0.1f && std::abs(body.angularVelocity()) < 1.0f;
}

}  // namespace

void AirParticleScript::OnCreate() {
  object().SetLayer(LayerNumber::Air).SetTag(Tag::Air);
  body_ = object().Add<Body>(BodyDef{.mass = kMass, .gravityScale = 0, .fixedRotation = true});
  object().Add<CircleCollider>(CircleDef{.radius = kRadius, .friction = 0});
  trail_ = object().Add<TrailRenderer>(TrailDef{
      .time = kTrailTime, .width = 0.3f, .color = WithAlpha(kWhite, 0.8f), .spacing = 0.8f});
}

void AirParticleScript::Setup(Vec2 velocity, float lane) {
  body_->SetVelocity(velocity);
  lane_ = lane;
  // Random for each speck, so that a stream doesn't bend as one.
  damp_ = TQRandom::value() * 0.2f + 0.2f;
  lookAhead_ = TQRandom::value() * 0.05f + 0.3f;
}

void AirParticleScript::Pause() {
  if (body_->frozen()) return Log::Debug("already paused");
  body_->Freeze();
}

void AirParticleScript::Resume() { body_->Thaw(); }

void AirParticleScript::OnCollisionEnter(const Collision&) { object().DestroyNow(); }

void AirParticleScript::OnStep() {
  // True only on the step where the showing starts or ends, so each hold begins and is released
  // once.
  if (Game().isShowingSolution != heldSince_.has_value()) HoldForHint(Game().isShowingSolution);
  if (heldSince_) return;

  const float speed = body_->speed() * kDrag;
  elapsedTime_ += time().stepLength;
  if (elapsedTime_ > kShortestLife && speed < kSpentSpeed) return object().DestroyNow();
  if (body_->frozen()) return;

  const std::optional<Vec2> heading = Steer(Unit(body_->velocity()), speed);
  if (!heading) return object().DestroyNow();
  // Cleared after Steer, which reads it.
  firstStep_ = false;
  KeepToLane(*heading, speed);
  body_->SetVelocity(speed * *heading);
}

void AirParticleScript::HoldForHint(bool hold) {
  // A shortening still pending from the last release would cut the trail during a new hold.
  CancelCall(kShortenTrail);
  if (hold) {
    heldSince_ = time().now;
    trail_->SetDuration(std::numeric_limits<float>::infinity());
    return Pause();
  }
  // The trail's points aged during the hold. After 5 seconds it needs 5.2, or it would vanish at
  // once; the usual time returns when those old points have run out.
  trail_->SetDuration(static_cast<float>(time().now - *heldSince_) + kTrailTime);
  CallAfter(kShortenTrail, kTrailTime, [this] { trail_->SetDuration(kTrailTime); });
  heldSince_.reset();
  Resume();
}

std::optional<Vec2> AirParticleScript::Steer(Vec2 heading, float speed) const {
  const auto hit = engine().physics().Raycast(object().xy(), heading, lookAhead_ * speed, kSeen);
  if (!hit) return heading;

  // Within about 18 degrees of the surface's normal, or too close to the start to turn away in
  // time.
  const bool blocked = std::abs(glm::dot(hit->normal, heading)) > kHeadOn ||
                       (firstStep_ && hit->distance < kLeastRoom);
  if (blocked && hit->collider->layer() == LayerNumber::Sand) return std::nullopt;

  const Body* body = hit->collider->body();
  // Something in motion is not avoided, nor is one resting body in ten, so some specks strike and
  // push them. Colliders without a body are always followed.
  if (body && !(IsResting(*body) && TQRandom::value() > kShareThatRams)) return heading;
  // The normal is flipped where needed so that the tangent points onwards, not back along the
  // surface.
  const Vec2 tangent = Perpendicular(Cross(hit->normal, heading) < 0 ? -hit->normal : hit->normal);
  // At speed 35 the share of the tangent is 0.3 to 0.6, depending on the speck's damping.
  return Unit(glm::mix(heading, tangent, damp_ * kTurnPerSpeed * speed));
}

void AirParticleScript::KeepToLane(Vec2 heading, float speed) {
  const Vec2 position = object().xy();
  const Vec2 side = Perpendicular(heading);
  const auto [leftWall, rightWall] =
      engine().physics().RaycastBothWays(position, side, kMaxSpread, kSeen);
  const auto edge = [&](const std::optional<RayHit>& wall, Vec2 toward) {
    // With no wall in range, an edge is assumed that widens with speed: about 1.9 away at speed
    // 35.
    return wall ? wall->point : position + speed * kOpenSpreadPerSpeed * toward;
  };
  const Vec2 right = edge(rightWall, -side);
  const Vec2 left = edge(leftWall, side);
  // Between walls 4 apart, lane 1 lies 1.4 to the right of the middle. The speck covers only 0.3
  // of the way there in each step, which keeps the shift smooth.
  const Vec2 lane = (right + left) / 2.0f + lane_ * kLaneWidth * (right - left);
  object().SetXY(glm::mix(position, lane, kLaneForceFactor));
}
