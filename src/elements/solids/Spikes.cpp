/*
 * Builds the two spiked obstacles. The strip is a plain wall whose spikes are a child object with
 * its own tag and collider, so that touching the back is not touching a spike, while the ball is
 * tagged as a spike as a whole. The strip's mesh and spike collider depend on its length and are
 * made in Setup, whereas the ball has one size and shares its mesh.
 */
#include "elements/solids/Spikes.h"

#include "core/Field.h"
#include "elements/Looks.h"
#include "elements/ObstacleScript.h"
#include "elements/solids/IronBallScript.h"
#include "elements/solids/Models.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace {

using Models::kWallThickness;

constexpr float kShortestStrip = 1.0f;
constexpr float kMargin = 1.0f;  // of a strip's length, left without spikes
constexpr float kWidestStep = 1.0f;
constexpr float kMostSpikes = 100;
constexpr float kSpikeRadius = 0.46f;
constexpr float kSpikeHeight = 1.15f;
constexpr float kSpikeRows[] = {-4.15f, -2.0f, 0.5f};  // depths; the first shows even in sand
constexpr float kStripPocket = 1.3f;
constexpr float kStripPocketLift = 1.0f;

constexpr float kBallRadius = 2.0f;
constexpr float kBallMass = 3.0f;
constexpr float kCoreRadius = 1.35f;
constexpr float kWidePocket = 2.5f;
constexpr float kTightPocket = 2.11f;

class SpikeWallScript : public ObstacleScript {
 public:
  void Setup(std::shared_ptr<Obstacle> obstacle, int index) override {
    // Corrects the record itself, before the base class takes it over, so that Place later cuts
    // for the same length. The pointer is moved from on the next line, hence the reads through
    // record() after that.
    obstacle->length = std::max(kShortestStrip, obstacle->length);
    ObstacleScript::Setup(std::move(obstacle), index);
    const float length = record().length;
    object().SetLocalScale({length, 1, 1});
    object().Add<MeshRenderer>(Models::Unscaled(StripMesh(length), object().scale()),
                               Looks::Steel());

    SceneObject& spikes = object().AddChild("Spikes");
    spikes.SetLayer(LayerNumber::Spike).SetTag(Tag::Spike);
    // The child is stretched by the wall's scale, so the width is given as a share of the length:
    // for 10 it is 0.9, which comes out as 9. The box starts on the wall's top, at 0.6, and ends
    // at 1.6, which is 0.15 below the tips.
    spikes.Add<BoxCollider>(
        BoxDef{.size = {std::max(length - kMargin, kSpikeRadius) / length, kSpikeHeight - 0.15f},
               .center = {0, (kWallThickness + kSpikeHeight - 0.15f) / 2}});
  }

  void Place(const Placement& at) override {
    // Cuts nothing unless a wide pocket is wanted. The box is then moved towards the spikes, along
    // the object's own up.
    if (!at.WantsWidePocket()) return;
    at.CutPaddedBox(record().pos + kStripPocketLift * object().up(),
                    {record().length, kStripPocket}, record().rotation);
  }

 private:
  static Mesh StripMesh(float length) {
    const float gaps = std::min(std::ceil((length - kMargin) / kWidestStep), kMostSpikes);
    // A length of 10 gives 9 gaps and a step of 0.9, so 10 spikes stand from -4.05 to 4.05. The
    // shortest strip, 1, has no gaps and one spike in the middle, and the added 1 keeps the
    // divisor from being zero.
    const float step = (length - kMargin) / (gaps + 1);
    const Mesh spike = Models::Spike(kSpikeRadius, kSpikeHeight);
    Mesh strip = Models::Girder(length);
    for (float i = 0; i <= gaps; ++i) {
      for (const float depth : kSpikeRows) {
        strip.Append(spike, {.position = {step * (i - gaps / 2), kWallThickness / 2, depth}});
      }
    }
    return strip;
  }
};

Mesh SpikeBallMesh() {
  // Spikes start inside the core, so that no gap shows at their feet. Their tips reach 2.11, the
  // radius of the tight pocket and a little beyond the collider's 2.
  constexpr float kRoot = 0.9f * kCoreRadius;
  const Mesh spike =
      Mesh().Append(Models::Spike(0.42f, kTightPocket - kRoot), {.position = {0, kRoot, 0}});
  Mesh ball;
  ball.Append(Meshes::Sphere(kCoreRadius), {.color = Rgb(0x39435a)});
  // Tilts a spike out of the ball's plane, then sets `count` copies evenly round the view axis: 10
  // are 36 degrees apart and 5 are 72. A tilt of 90 points straight at the camera, so one is
  // enough.
  const auto addRing = [&](float count, float towardsCamera) {
    const Mesh tilted = Mesh().Append(spike, {.rotation = {-towardsCamera, 0, 0}});
    for (float i = 0; i < count; ++i) ball.Append(tilted, {.rotation = {0, 0, 360 * i / count}});
  };
  addRing(10, 0);
  addRing(5, 46);
  addRing(5, -46);
  addRing(1, 90);
  return ball;
}

void PlaceSpikeBall(const Placement& at) {
  at.SetDepth(Field::kBallDepth);
  at.CutRound(at.WantsWidePocket() ? kWidePocket : kTightPocket);
}

}  // namespace

void BuildSpikeWall(SceneObject& strip) {
  strip.SetLayer(LayerNumber::Obstacle).SetTag(Tag::Wall);
  // 1 wide, as the scale set in Setup stretches it to the strip's length.
  strip.Add<BoxCollider>(BoxDef{.size = {1, kWallThickness}});
  strip.Add<SpikeWallScript>();
}

void BuildSpikeBall(SceneObject& ball) {
  ball.SetLayer(LayerNumber::Spike).SetTag(Tag::Spike);
  ball.Add<Body>(BodyDef{.mass = kBallMass, .angularDrag = 0.6f});
  ball.Add<CircleCollider>(CircleDef{.radius = kBallRadius});
  ball.Add<MeshRenderer>(Looks::Shared(ball, "SpikeBall", SpikeBallMesh), Looks::Plastic(kWhite));
  ball.Add<ObstacleScript>(ObstacleDef{.place = PlaceSpikeBall, .sounds = true});
  ball.Add<IronBallScript>();
}
