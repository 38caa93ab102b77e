/*
 * Builds a cup from a solid outline for the physics and a separate turned mesh for the eye, and
 * answers a ball of its colour with a chime and a flash. Setup has to run before HiliteBasket: it
 * takes over the ball's record, paints the cup and stores the glow that the flash fades back to.
 * The lining works apart from this and slows whatever body touches the cup close to its seat. The
 * record is shared with the ball, which marks it full on coming home.
 */
#include "elements/ball/BasketScript.h"

#include "editor/LevelEditor.h"
#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/ball/BallColors.h"
#include "elements/ball/BallScript.h"
#include "elements/fire/FlamableScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"
#include "util/Log.h"
#include "util/TQLerp.h"

namespace {

// A snug bowl stills a ball quickly; its lip flares to catch one that comes in a little off.
constexpr float kInnerRadius = 2.2f;
constexpr float kOuterRadius = 2.7f;
// Puts the inside of the bowl's bottom at y = 0.87 - 2.2 = -1.33. A ball of radius 2 then rests at
// 0.67, which is BallScript::kSeat; change one and the other has to follow.
constexpr Vec2 kCenter{0.0f, kInnerRadius - 1.33f};
constexpr Vec2 kLipInside{2.85f, 1.9f};
constexpr Vec2 kLipOutside{3.15f, 1.7f};
constexpr int kSegments = 10;  // in a quarter

constexpr float kBottom = kCenter.y - kOuterRadius;
constexpr Vec2 kRim{2.76f, 1.56f};
constexpr float kRimThickness = 0.36f;
constexpr float kFrontDip = 0.27f;  // of the height
constexpr Color kOutsideShade = Rgb(0xf0f0f0);
constexpr Color kInsideShade = Rgb(0x8c8c8c);

constexpr float kLiningReach = 0.45f;  // from the seat
constexpr float kLiningDrag = 9.0f;    // per second

constexpr Color kFlashColor = Rgb(0xb0f0c0);
constexpr float kFlashRise = 0.08f;  // seconds
constexpr float kFlashFall = 0.3f;
// Longer than the rise and fall together, 0.38 s, so a flash is over before the next one can
// begin.
constexpr double kFlashRest = 0.5;

// The bowl is lined: bare, it lets a ball rock in its seat for three seconds.
class Lining : public Component {
  void OnCollisionStay(const Collision& contact) override {
    Body* body = contact.other.body();
    const Vec2 seat = object().xy() + BallScript::kSeat;
    if (!body || glm::distance(body->object().xy(), seat) > kLiningReach) return;
    // Dividing keeps the factor between 0 and 1 however long the step is, so the drag can't
    // reverse the motion. A step of 0.02 s would keep 1 / 1.18, about 85%.
    const float kept = 1.0f / (1.0f + kLiningDrag * time().stepLength);
    body->SetVelocity(kept * body->velocity()).SetAngularVelocity(kept * body->angularVelocity());
  }
};

// The right half: up the outside, over the lip and down the inside.
std::vector<Vec2> HalfOutline() {
  std::vector<Vec2> half = Meshes::Arc(kCenter, kOuterRadius, -90, 0, kSegments);
  half.insert(half.end(), {kLipOutside, kLipInside});
  for (const Vec2& point : Meshes::Arc(kCenter, kInnerRadius, 0, -90, kSegments))
    half.push_back(point);
  return half;
}

std::vector<Vec2> Outline() {
  std::vector<Vec2> outline = HalfOutline();
  // Mirrors the half from its end back to its start, so the outline runs on around the cup. The
  // first and last points lie on the axis and are left out, or they would appear twice.
  for (std::size_t i = outline.size() - 2; i > 0; --i) {
    outline.push_back(outline[i] * Vec2(-1, 1));
  }
  return outline;
}

// Pulls the rim down in front: the player wants to see the ball come home.
Mesh WithLowFront(Mesh mesh) {
  for (Vec3& point : mesh.positions) {
    // Is -1 at the back and 1 at the front before smoothing, which gives 0 and about 0.99; the
    // sides get 0.12.
    const float front = glm::smoothstep(-0.3f, 1.1f, -Unit(Vec2(point.x, point.z)).y);
    // In proportion to the height above the bottom, so the base stays in place. The rim's 3.39
    // drops by about 0.9 in front.
    point.y -= kFrontDip * front * (point.y - kBottom);
  }
  return mesh;
}

// The rim and the foot are the second colour.
Mesh CupMesh() {
  const auto lathe = [](std::vector<Vec2> profile) {
    return WithLowFront(Meshes::Lathe({.profile = std::move(profile), .creaseAngle = 60}));
  };
  // The visible walls do not follow the collider's flared lip. Both end in kRim, where the round
  // rim covers the edge they share.
  std::vector<Vec2> outside = Meshes::Arc(kCenter, kOuterRadius, -90, 0, kSegments);
  outside.push_back(kRim);
  std::vector<Vec2> inside = Meshes::Arc(kCenter, kInnerRadius, 0, -90, kSegments);
  inside.insert(inside.begin(), kRim);
  return Mesh()
      .Append(lathe(outside), {.color = kOutsideShade})
      .Append(lathe(inside), {.color = kInsideShade})
      .Append(lathe(Meshes::Arc(kRim, kRimThickness, -180, 180, 10)), {.submesh = 1})
      .Append(Meshes::Cylinder(1.5f, 0.6f, 0.2f),
              {.position = {0, kBottom - 0.1f, 0}, .rotation = {90, 0, 0}, .submesh = 1});
}

}  // namespace

void BasketScript::OnCreate() {
  object().SetLayer(LayerNumber::BasketBall);
  object().Add<PolygonCollider>(PolygonDef{.outline = Outline(), .friction = 0.8f});
  object().Add<Lining>();
  renderer_ = object().Add<MeshRenderer>(MeshRendererDef{
      Looks::Shared(object(), "Cup", CupMesh), {Looks::Plastic(kWhite), Looks::Plastic(kWhite)}});
  chime_ = object().Add<AudioSource>(AudioSourceDef{.clip = "CupChime"});
  object().Add<FlamableScript>(FlamableDef{.combustible = false});
}

void BasketScript::Setup(const BallScript& ball, int index) {
  ballItem_ = ball.ballItem();
  index_ = index;
  PaintInBallColor(*renderer_, ballItem_->ballColor);
  // Read after painting, or the flash would fade back to the glow from before.
  srcColor_ = renderer_->material().emissionColor;
  if (LevelEditor::instance->IsEditing()) EditModeBegan();
}

void BasketScript::HiliteBasket() {
  // A ball that rattles in the cup touches it many times; hits within the rest time are dropped
  // and do not extend it.
  if (ballItem_->isFull || (lastHit_ && time().now < *lastHit_ + kFlashRest)) return;
  lastHit_ = time().now;
  chime_->SetPitchWithin(0.95f, 1.05f);
  chime_->Play();
  StartRoutine("HiliteBasketCR", HiliteBasketCR());
}

Routine BasketScript::HiliteBasketCR() {
  Log::Debug("srcColor:RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", srcColor_.r, srcColor_.g, srcColor_.b,
             srcColor_.a);
  co_await Over(kFlashRise, [this](float t) {
    renderer_->material().emissionColor =
        TQLerp::LinearTween(srcColor_, kFlashColor, t, kFlashRise);
  });
  co_await Over(kFlashFall, [this](float t) {
    renderer_->material().emissionColor =
        TQLerp::LinearTween(kFlashColor, srcColor_, t, kFlashFall);
  });
}

// On this layer a ball's contact no longer counts as striking the cup.
void BasketScript::EditModeBegan() { object().SetLayer(LayerNumber::Drag); }

void BasketScript::EditModeEnded() { object().SetLayer(LayerNumber::BasketBall); }

void RegisterBasket(Templates& templates) {
  templates.Register("Basket", [](SceneObject& cup) { cup.Add<BasketScript>(); });
}
