// The four powers that a ball can take: a fuse, growing, shrinking and falling upwards.

#include <array>

#include "core/PrefabManager.h"
#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ball/BallScript.h"
#include "elements/powers/PowerScript.h"
#include "elements/powers/PowerUpScript.h"
#include "engine/physics/Body.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "util/TQLerp.h"

namespace {

// By PowerType.
constexpr std::array kTemplates{"FusePower", "GrowPower", "ShrinkPower", "GravityPower"};

// Diameters. The large ball just fits a finger's tunnel, and waits on a cup's lip until it is
// itself again. The small one is the smallest that lies near enough to a cup's seat to count.
constexpr float kLargeSize = 5.6f;
// Both sizes are absolute scales that GrowScript eases to, not factors on the ball's present size.
constexpr float kSmallSize = 3.0f;

// Shared by the change of size and the change of gravity, on the way in and on the way back.
constexpr float kChangeTime = 0.5f;  // seconds
// Below this speed, in units/s, a ball that has just changed size is checked against its basket.
constexpr float kSettledSpeed = 0.5f;

// The fuse is coiled on the ball's face, where no tunnel hides it. In the ball's diameters.
constexpr float kFaceDepth = -0.53f;
// Reached at the outer end only. The radius grows with the angle, so the cord is a spiral and not
// a ring.
constexpr float kCoilRadius = 0.38f;
constexpr float kCoilAngle = 720.0f;
// Samples for the whole cord: 720 degrees over 48 steps gives a point every 15 degrees.
constexpr float kCoilPoints = 48;

// Shows the time left as a cord that burns from its outer end inwards, with a spark at the burning
// end. The picture is built afresh from shareLeft() on each frame, so no progress is kept here.
class FuseScript : public PowerScript {
  void BeginPower() override {
    const auto addCord = [this](float width, Color color, int sortOrder) -> LineRenderer& {
      auto& cord =
          object().Add<LineRenderer>(LineDef{.width = width, .color = color, .worldSpace = false});
      cord.material().sortOrder = sortOrder;
      return cord;
    };
    // Both lines get the same points. The dark one is 0.5 wide and the pale one 0.26, which leaves
    // 0.12 of outline on either side, and the sort order keeps the pale one in front.
    cords_ = {addCord(0.5f, Rgb(0x2a1c14), 0), addCord(0.26f, Rgb(0xf3dcae), 1)};

    // A child of its own, so that OnFrame can move the sparks along without moving the cord.
    spark_ = object().AddChild("Spark");
    Material& sparks =
        spark_
            ->Add<ParticleSystem>(ParticleDef{
                .material = Material::Picture(Looks::Picture(object(), "Effects/Sparkle")),
                .rate = 70.0f,
                .playOnEnable = true,
                .lifetime = {0.15f, 0.35f},
                .speed = {1.0f, 8.0f},
                .size = {1.0f, 2.2f},
                .angle = {0.0f, 90.0f},
                .colors = {kWhite, Rgb(0xffe14d), Rgb(0xff6a1c)},
                .sizeOverLife = {1.0f, 0.2f}})
            .material();
    sparks.sortOrder = 2;
  }

  // Running out is what bursts the ball. RemovePower takes the fuse away without that.
  void EndPower() override {
    ball().Explode();
    object().Destroy();
  }

  void RemovePower() override { object().Destroy(); }

  void OnFrame() override {
    // Share 0 is the centre and share 1 the outer end. Half way, at 0.5, the angle is 360 degrees
    // and the radius 0.19.
    const auto coil = [](float share) {
      return Vec3(Direction(share * kCoilAngle) * kCoilRadius * share, kFaceDepth);
    };
    const float left = shareLeft();
    std::vector<Vec3> points;
    // The samples stay put and the exact end is added after them, so the cord shortens smoothly
    // and not by whole steps. With half left, i runs from 0 to 23 and coil(0.5) is the 25th point.
    // With nothing left the loop adds none, and the end point alone keeps points.back() valid.
    for (float i = 0; i < left * kCoilPoints; ++i) points.push_back(coil(i / kCoilPoints));
    points.push_back(coil(left));
    spark_->SetLocalPosition(points.back());
    for (const auto& cord : cords_) cord->SetPoints(points);
  }

  std::array<Handle<LineRenderer>, 2> cords_;  // an outline, and the cord on it
  Handle<SceneObject> spark_;
};

// Turns the ball's gravity over gradually, and back again when the power ends.
class GravityScript : public PowerScript {
  void BeginPower() override {
    updraught_ = object().Add<ParticleSystem>(
        ParticleDef{.material = Material::Picture(Looks::Picture(object(), "Powers/Gravity")),
                    .emitter = Emitter::Cone(90, 0, 0.6f),
                    .rate = 7.0f,
                    .playOnEnable = true,
                    .lifetime = 0.7f,
                    .size = {1.2f, 1.8f},
                    .colorOverLife = {WithAlpha(kWhite, 0), kWhite, kWhite, WithAlpha(kWhite, 0)},
                    .gravity = {0, 14, 0}});
    object().SetLocalPosition({0, 0, kFaceDepth});
    ChangeTo(-1.0f);
  }

  void EndPower() override {
    updraught_->Stop();
    ChangeTo(1.0f);
  }

  // Unlike EndPower this restores gravity at once. The routines have to stop first, or a change
  // still under way would overwrite the 1 on its next step.
  void RemovePower() override {
    updraught_->Stop();
    StopAllRoutines();
    ball().body().SetGravityScale(1.0f);
  }

  void ChangeTo(float target) {
    Body& body = ball().body();
    // Starts from the present scale, so a power that ends halfway through its onset turns back
    // from there without a jump. Start and target are captured by value because the routine
    // outlives this call.
    const auto change = [&body, start = body.gravityScale(), target](float t) {
      // A sleeping body would stay where it is in spite of its new gravity, hence the wake on each
      // step.
      body.SetGravityScale(TQLerp::EaseInOutCubic(start, target, t, kChangeTime)).Wake();
    };
    StartRoutine("Change_CR", OverSteps(kChangeTime, change));
  }

  Handle<ParticleSystem> updraught_;
};

// Growing and shrinking are the same code. Only the size given at registration differs.
class GrowScript : public PowerScript {
 public:
  explicit GrowScript(float size) : size_(size) {}

 private:
  void BeginPower() override { StartRoutine("Scale_CR", Scale_CR(size_)); }
  void EndPower() override { StartRoutine("Scale_CR", Scale_CR(BallScript::kScale)); }

  Routine Scale_CR(float target) {
    const float start = ball().object().localScale().x;
    // Capturing by reference works here, unlike in ChangeTo, since start and target live in the
    // coroutine's frame across the wait.
    co_await OverSteps(kChangeTime, [&](float t) {
      ball().object().SetLocalScale(
          t < kChangeTime ? TQLerp::EaseOutBounce(start, target, t, kChangeTime) : target);
      ball().body().Wake();
    });
    // Swelling lifts a ball without giving it speed, so it would not notice reaching its seat.
    if (!ball().paused() && ball().body().speed() < kSettledSpeed) ball().CheckBallInBasket();
  }

  float size_;
};

}  // namespace

// A value outside the enum is dropped before it is used as an index. The others pick their
// template by position, so kTemplates has to keep the order of PowerType.
void BallScript::AddPower(PowerType power, int totalSteps) {
  if (!IsMember(power)) return;
  PrefabManager::Spawn(kTemplates.at(static_cast<std::size_t>(power)), &object())
      .Get<PowerScript>()
      ->StartPower(*this, totalSteps);
}

void RegisterPowers(Templates& templates) {
  templates.Register("Obstacles/PowerUp", BuildPowerUp);
  // These four names have to match the strings in kTemplates, by which AddPower spawns them.
  templates.Register("FusePower", [](SceneObject& power) { power.Add<FuseScript>(); });
  templates.Register("GrowPower", [](SceneObject& power) { power.Add<GrowScript>(kLargeSize); });
  templates.Register("ShrinkPower", [](SceneObject& power) { power.Add<GrowScript>(kSmallSize); });
  templates.Register("GravityPower", [](SceneObject& power) { power.Add<GravityScript>(); });
}
