// A tube that sucks in what lies behind it and shoots it out along its right axis.

#include "core/GameManager.h"
#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"
#include "util/TQLerp.h"

namespace {

// Distances along the axis.
struct Reach {
  float intake;  // behind the centre
  float outlet;  // before it
  float tube;    // back from the outlet
};
// With the first, the tube runs from 7 behind the centre to 0.5 before it; with the later one,
// from 3.5 behind to 3 before.
constexpr Reach kFirstReach{5.0f, 0.5f, 7.5f};
constexpr Reach kLaterReach{4.5f, 3.0f, 6.5f};

constexpr LayerMask kSuckLayers =
    LayerMask::Of(LayerNumber::Sand, LayerNumber::Ball, LayerNumber::Obstacle, LayerNumber::Floater,
                  LayerNumber::Balloon, LayerNumber::Spike);
constexpr float kRayLength = 8.0f;
constexpr float kNarrowestFan = 7.5f;  // degrees to either side
constexpr float kFanStep = 15.0f;
constexpr float kWidestFan = 60.0f;
constexpr float kPull = 135.0f;
constexpr float kBoardPull = 40.5f;
constexpr float kLaterPullShare = 0.4f;

// Within about 53 degrees of the axis.
constexpr float kOutwards = 0.6f;  // a cosine
constexpr float kMuzzleImpulse = 43.0f;
constexpr float kLightMass = 0.98f;  // less counts double
constexpr float kFallingBonus = 1.25f;
constexpr float kHeadStart = 0.3f;  // shares of the tube
constexpr float kWoodBoostedFrom = 0.7f;
constexpr float kLaterBoostShare = 0.9f;
constexpr float kSpinKept = 0.1f;

constexpr float kShotSpeed = 2.0f;
constexpr float kAudibleDistance = 7.5f;
constexpr float kSuctionFade = 0.9f;  // of the volume is left after each idle step
constexpr float kSilence = 0.01f;

// Seconds.
constexpr double kGlowWithin = 0.1;
constexpr double kDimAfter = 0.2;
constexpr float kGlowTime = 0.6f;
constexpr float kDimTime = 0.8f;
constexpr Color kIdleGlow = Rgb(0x402000);

constexpr float kDepth = 3.0f;
constexpr float kBore = 2.2f;  // radii
constexpr float kShell = 2.5f;
constexpr float kHalfLength = 3.5f;
constexpr float kThroat = -1.8f;  // where the funnel meets the tube
constexpr Vec2 kLip{-4.0f, 3.2f};

// The upper wall, cut lengthwise.
std::vector<Vec2> WallOutline(float side) {
  std::vector<Vec2> outline{kLip,
                            {kThroat, kBore},
                            {kHalfLength, kBore},
                            {kHalfLength, kShell},
                            {kThroat, kShell + 0.1f},
                            kLip + Vec2(0.15f, 0.3f)};
  // A side of -1 mirrors the wall to make the lower one.
  for (Vec2& point : outline) point.y *= side;
  return outline;
}

// The far half of the tube, with a collar at each end and arrows across its open front.
Mesh Tube() {
  std::vector<Vec2> profile;
  // The lathe wants radius first and height second, so the coordinates are swapped. That mirrors
  // the outline, and inserting at the front reverses the points to restore their winding.
  for (const Vec2& point : WallOutline(1)) profile.insert(profile.begin(), {point.y, point.x});
  profile.push_back(profile.front());
  // Turns the lathe's y axis onto x, the direction in which the tube shoots.
  const Vec3 alongX{0, 0, -90};
  Mesh mesh;
  mesh.Append(Meshes::Lathe({.profile = profile, .sweep = 180}), {.rotation = alongX});
  for (const Vec2& collar :
       {Vec2(kShell, kHalfLength - 0.2f), Vec2(kLip.y + 0.1f, kLip.x + 0.2f)}) {
    mesh.Append(Meshes::Lathe({.profile = Meshes::Arc(collar, 0.32f, 0, 360, 10)}),
                {.rotation = alongX, .submesh = 2});
  }
  const Mesh arrow = Meshes::Extrusion(
      {.outline = {{0, 0}, {-1.1f, -1.4f}, {-0.3f, -1.4f}, {0.8f, 0}, {-0.3f, 1.4f}, {-1.1f, 1.4f}},
       .depth = 0.3f,
       .bevel = 0.08f});
  for (const float x : {-1.4f, 0.1f, 1.6f}) {
    mesh.Append(arrow, {.position = {x, 0, -kShell}, .submesh = 1});
  }
  profile = {{kLip.y, kLip.x}, {kShell, kThroat}, {kShell, kHalfLength}};
  // The near half is a single surface in the last submesh, which gets the glass material, so that
  // the arrows and the contents show through.
  return mesh.Append(
      Meshes::Lathe({.profile = profile, .start = 180, .sweep = 180, .capped = false}),
      {.rotation = alongX, .submesh = 3});
}

class AcceleratorScript : public Component {
 public:
  // Until this runs, the script behaves as for a first version. The version picks the reach here
  // and, through the flag, the rules for force and speed in Suck and Shoot.
  void Setup(const Obstacle& record) {
    firstVersion_ = record.version <= 1;
    reach_ = firstVersion_ ? kFirstReach : kLaterReach;
  }

 private:
  void OnCreate() override {
    Material arrows = Looks::Plastic(Rgb(0xffb627));
    arrows.emissionColor = kIdleGlow;
    Material glass = Looks::Plastic(Rgb(0xc9b6ff, 0.25f));
    glass.blend = Blend::Alpha;
    SceneObject& model = object().AddChild("Model").SetLocalPosition({0, 0, -1});
    renderer_ = model.Add<MeshRenderer>(
        MeshRendererDef{.mesh = Looks::Shared(model, "Accelerator", Tube),
                        .materials = {Looks::Plastic(Rgb(0x6b46d6)), arrows,
                                      Looks::Plastic(Rgb(0x43299b)), glass}});
    suckSource_ =
        object().Add<AudioSource>(AudioSourceDef{.clip = "Suck", .volume = 0, .loop = true});
    popSource_ = object().Add<AudioSource>();
  }

  void OnStep() override {
    // Reset before the rays, since Probe lowers it in both Suck and Shoot, and the suction sound
    // reads the result last.
    minDist_ = kAudibleDistance;
    // The angle goes through 7.5, 22.5, 37.5 and 52.5; the next, 67.5, is too wide and wraps to
    // 7.5. With a ray to either side, the whole fan is covered every four steps.
    angle_ = angle_ + kFanStep > kWidestFan ? kNarrowestFan : angle_ + kFanStep;
    Suck(angle_);
    Suck(-angle_);
    Shoot();
    UpdateGlow();
    UpdateSuctionSound();
  }

  // Nothing unless the first thing in the way has a body.
  std::optional<RayHit> Probe(Vec2 from, Vec2 direction, float length) {
    const auto hit = engine().physics().Raycast(from, direction, length, kSuckLayers);
    // A collider without a body ends the ray, so it shields whatever lies behind it.
    if (!hit || !hit->collider->body()) return std::nullopt;
    // A frozen body is still returned and counts as a hit, but doesn't make the suction audible.
    if (!hit->collider->body()->frozen()) minDist_ = std::min(minDist_, hit->distance);
    return hit;
  }

  void Suck(float angle) {
    const Vec2 back = -object().right();
    const Vec2 ray = Rotated(back, -angle);
    // The rays start behind the centre and spread out backwards, so a pull against the ray draws
    // things towards the intake.
    const auto hit = Probe(object().xy() + reach_.intake * back, ray, kRayLength);
    if (!hit) return;

    Body& body = *hit->collider->body();
    Vec2 force = -PullOn(*hit->collider) * ray;
    // This also shrinks the force for the call below. Later versions thus apply 54 twice for a
    // pull of 135, once without a point and once at the point that was hit, where it can also turn
    // the body.
    if (!firstVersion_) body.AddForce(force *= kLaterPullShare);
    body.AddForce(force, hit->point);
    lastRayHitTime_ = time().now;
  }

  // The shape must have a body, which Probe has made sure of.
  static float PullOn(const Collider& shape) {
    if (shape.tag() == Tag::Balloon) return kPull / 2;
    if (shape.tag() != Tag::Wood) return kPull;
    // The body may sit on a child, while the script is on the obstacle's root.
    const auto* obstacle = shape.body()->object().GetInParents<ObstacleScript>();
    return obstacle && obstacle->record().type == ObstacleType::Board ? kBoardPull : kPull;
  }

  void Shoot() {
    const Vec2 axis = object().right();
    const Vec2 outlet = object().xy() + reach_.outlet * axis;
    // Cast from the outlet back into the tube, so with several things inside, the foremost is the
    // one that is shot.
    const auto hit = Probe(outlet, -axis, reach_.tube);
    if (!hit) {
      // An empty tube resets the speed, so that the next thing to come through is heard.
      lastSpeed_ = 0;
      return;
    }
    Body& body = *hit->collider->body();
    SceneObject& shot = body.object();
    const Tag tag = hit->collider->tag();
    const Vec2 back = outlet - reach_.tube * axis;
    // Measured to the object's position, not to the point that was hit: 0 at the back of the tube
    // and 1 at the outlet. A large thing can be hit while its position is still outside that
    // range, and is then left alone.
    const float along = glm::dot(shot.xy() - back, axis);
    const float progress = along / reach_.tube;
    // Only what already moves outwards is driven, so something that enters through the outlet
    // isn't seized and thrown back.
    if (glm::dot(Unit(body.velocity()), axis) <= kOutwards || progress < 0 || progress > 1) return;
    if (firstVersion_ && tag == Tag::Wood && progress < kWoodBoostedFrom) return;

    // In a first version, a body of mass 0.5 halfway along counts as mass 1 and has a boost of
    // 0.8, which gives a speed of 34.4, or 43 if it was falling.
    const float mass = body.mass() < kLightMass ? 2 * body.mass() : body.mass();
    const float boost =
        std::min(progress + kHeadStart, 1.0f) * (firstVersion_ ? 1.0f : kLaterBoostShare);
    float speed = kMuzzleImpulse * boost * (body.velocity().y < 0 ? kFallingBonus : 1.0f) / mass;
    // Later versions turn a faster body onto the axis without slowing it down.
    if (!firstVersion_) speed = std::max(speed, body.speed());
    body.SetVelocity(speed * axis);
    if (!firstVersion_ && tag != Tag::Balloon) {
      body.SetAngularVelocity(kSpinKept * body.angularVelocity());
      shot.SetAngle(object().angle());
    }
    // Heard only as the speed rises past the threshold. The last speed is stored afterwards, or
    // the comparison would be with itself.
    if (speed > kShotSpeed && lastSpeed_ < kShotSpeed) PlayShot();
    lastSpeed_ = speed;
    // Draws the body towards the axis, most strongly at the back. With a boost of 0.3, 0.09 of its
    // sideways offset is left; with a boost of 1, all of it stays.
    shot.SetXY(glm::mix(back + along * axis, shot.xy(), boost * boost));
    lastRayHitTime_ = time().now;
  }

  void PlayShot() {
    popSource_->PlayAnother(engine().audio().LoadClipSet("Shoot"));
    popSource_->SetPitchWithin(0.92f, 0.96f);
  }

  void UpdateSuctionSound() {
    if (minDist_ < kAudibleDistance) {
      // Full volume at distance 0, half at 3.75 and none at 7.5.
      suckSource_->SetVolume(TQLerp::EaseInOutCubic(1, 0, minDist_, kAudibleDistance));
      if (!suckSource_->playing()) suckSource_->Play();
    } else {
      // From full volume it takes 44 idle steps to fall below the threshold and stop.
      suckSource_->SetVolume(kSuctionFade * suckSource_->volume());
      if (suckSource_->volume() < kSilence) suckSource_->Stop();
    }
  }

  void UpdateGlow() {
    const double idle = time().now - lastRayHitTime_;
    // Between 0.1 and 0.2 seconds after a hit the glow stays as it is, so rays that hit only now
    // and then don't make it flicker.
    if (glowing_ ? idle <= kDimAfter : idle >= kGlowWithin) return;
    glowing_ = !glowing_;
    const float duration = glowing_ ? kGlowTime : kDimTime;
    // Starts from the present colour, so that a change in the middle of a fade doesn't jump.
    const auto fade = [this, duration, from = renderer_->material(1).emissionColor,
                       to = glowing_ ? kWhite : kIdleGlow](float t) {
      renderer_->material(1).emissionColor = TQLerp::EaseInOut(from, to, t, duration);
    };
    StartRoutine("Glow", Over(duration, fade));
  }

  Handle<MeshRenderer> renderer_;
  Handle<AudioSource> suckSource_;
  Handle<AudioSource> popSource_;
  bool firstVersion_ = true;
  Reach reach_ = kFirstReach;
  float angle_ = kNarrowestFan;
  float minDist_ = kAudibleDistance;  // to the nearest thing that this step's rays can move
  float lastSpeed_ = 0.0f;            // of what is in the tube
  // Far enough back that the arrows start out dark.
  double lastRayHitTime_ = -1000.0;
  bool glowing_ = false;
};

void PlaceAccelerator(const Placement& at) {
  const Obstacle& record = at.record;
  at.SetDepth(kDepth);
  // The radius only chooses the pocket. The wide one is a line from 2 behind the centre to 2.8
  // before it, with a round hole 6 behind it for the intake.
  if (record.radius >= 2) {
    const Vec2 d = 2.0f * Direction(record.rotation);
    Game().CutRoundedLine(record.pos - d, record.pos + 1.4f * d, 2.6f);
    Game().CutRoundHoleAt(record.pos - 3.0f * d, 4.2f);
  } else {
    Game().CutBoxHoleAt(record.pos, {7.5f, 5.0f}, record.rotation);
  }
  at.object.Get<AcceleratorScript>()->Setup(record);
}

void BuildAccelerator(SceneObject& tube) {
  tube.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Accelerator);
  // Two separate walls, because one outline around both would close the bore.
  for (const float side : {-1.0f, 1.0f}) {
    tube.Add<PolygonCollider>(PolygonDef{.outline = WallOutline(side), .friction = 0});
  }
  // The placing rule looks this script up on the same object, so it has to be here before the
  // obstacle is placed.
  tube.Add<AcceleratorScript>();
  tube.Add<ObstacleScript>(ObstacleDef{.place = PlaceAccelerator});
}

}  // namespace

void RegisterAccelerator(Templates& templates) {
  templates.Register("Obstacles/Accelerator", BuildAccelerator);
}
