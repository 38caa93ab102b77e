/*
 * Picks a knock and a rolling loop by the tag of what is touched, and plays them on two sources
 * whose volume follows the speed. Roll keeps the loop alive while contact lasts and cancels any
 * fade; Leave and StopRolling begin that fade.
 */
#include "elements/SurfaceSounds.h"

#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "util/TQLerp.h"

namespace {

constexpr float kQuietestImpact = 1.0f;  // relative speed, units/s

// Volume for each unit of speed.
constexpr float kBallImpactVolume = 0.01f;
constexpr float kObstacleImpactVolume = 0.02f;
constexpr float kRollVolume = 0.05f;

constexpr float kRollFade = 0.2f;  // seconds
constexpr std::string_view kFadeRoutine = "FadeRoll";

// Clip names; empty for no sound of its own.
struct Surface {
  std::string_view impacts;
  std::string_view loop;
};

Surface SurfaceOf(Tag tag, SurfaceSounds::Voice voice) {
  const bool ball = voice == SurfaceSounds::Voice::Ball;
  switch (tag) {
    case Tag::Soil:
      return {"HitSand", "RollSand"};
    case Tag::Wood:
      return {"HitWood", "RollWood"};
    case Tag::Wall:
    case Tag::Stone:
      return {"HitWall", "RollWall"};
    case Tag::Ball:
      return ball ? Surface{"HitBall", ""} : Surface{"HitWall", "RollWall"};
    case Tag::Spike:
      return ball ? Surface{} : Surface{"HitWall", "RollWall"};
    case Tag::Hinge:
      return ball ? Surface{"HitSand", ""} : Surface{"", "RollWall"};
    default:
      // On a tag that isn't listed, a ball still knocks, but an obstacle makes no sound of its
      // own.
      return ball ? Surface{"HitSand", ""} : Surface{};
  }
}

}  // namespace

void SurfaceSounds::OnCreate() {
  impact_ = object().Add<AudioSource>();
  roll_ = object().Add<AudioSource>(AudioSourceDef{.volume = 0.0f, .loop = true});
}

void SurfaceSounds::Hit(const Collision& hit) {
  const float speed = glm::length(hit.relativeVelocity);
  const std::string_view impacts = SurfaceOf(hit.other.tag(), voice_).impacts;
  if (speed < kQuietestImpact || impacts.empty()) return;

  const ClipSet& clips = engine().audio().LoadClipSet(impacts);
  // A new knock may replace one from the same set, but is dropped while a clip from another set is
  // playing.
  if (impact_->playing() && !clips.Contains(impact_->clip())) return;  // let the other one ring out
  // An impact at speed 10 plays at 0.1 for a ball and at 0.2 for an obstacle.
  impact_->SetVolume(speed * (voice_ == Voice::Ball ? kBallImpactVolume : kObstacleImpactVolume));
  impact_->PlayAnother(clips);
}

void SurfaceSounds::Roll(const Collision& contact, float speed) {
  if (voice_ == Voice::Obstacle && contact.other.tag() == Tag::Balloon) return;
  // Otherwise a fade begun by Leave would go on lowering the volume that is set below.
  StopRoutine(kFadeRoutine);
  // A surface without a loop keeps the clip that is already set, and only the volume follows the
  // speed.
  if (const std::string_view loop = SurfaceOf(contact.other.tag(), voice_).loop; !loop.empty()) {
    roll_->SetClip(loop);
    if (!roll_->playing()) roll_->Play();
  }
  roll_->SetVolume(speed * kRollVolume);
}

void SurfaceSounds::Leave(const Collision& contact) {
  const std::string_view loop = SurfaceOf(contact.other.tag(), voice_).loop;
  // Surfaces can share a loop. Leaving stone while still on a wall starts the fade, and the next
  // Roll on the wall cancels it.
  if (!loop.empty() && engine().audio().LoadClip(loop) == roll_->clip()) StopRolling();
}

void SurfaceSounds::StopRolling() {
  // Spares a fade from nothing to nothing. A fade only lowers the volume; the source is not
  // stopped.
  if (roll_->volume() == 0) return;
  const auto fade = [this, from = roll_->volume()](float t) {
    roll_->SetVolume(TQLerp::EaseInCubic(from, 0.0f, t, kRollFade));
  };
  StartRoutine(kFadeRoutine, Over(kRollFade, fade, Pace::StepLength));
}
