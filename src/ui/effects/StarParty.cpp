/*
 * Throws stars out from the outline of an object. Show works out that outline in pixels and puts
 * the stars on a view's object, so they do not hang on the object that set them off. Each
 * StarParticle then runs alone: Init gives it a place, a velocity and a lifetime, OnFrame moves
 * it, and Count_CR shrinks and destroys it.
 */
#include "ui/effects/StarParty.h"

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "elements/Feedback.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Painter.h"
#include "ui/UIManager.h"
#include "ui/hud/GameView.h"
#include "util/TQLerp.h"
#include "util/TQRandom.h"

namespace {

// Canvas units and seconds.
constexpr Vec2 kOutlineInLevel{30.0f, 30.0f};
constexpr float kStarSize = 22.0f;
constexpr float kFullSpeed = 300.0f;
constexpr Vec2 kGravity{0.0f, -400.0f};
constexpr float kLifeAtFullSpeed = 3.0f;
constexpr float kLastScale = 0.001f;
constexpr float kScatter = 0.1f;  // of the way round the outline

constexpr float kTailTime = 0.13f;  // the streak is as long as the way flown in this time
constexpr int kTailPieces = 4;
constexpr Color kTailColor = Rgb(0xffe27a, 0.3f);

// Clockwise from the top left corner, 0..1. Beyond 1 it goes on up past that corner.
Vec2 PointOnOutline(const Rect& outline, float share) {
  const Vec2 size = outline.size();
  // For an outline of 100 by 50 a share of 0.5 is a way of 150: 100 along the top, then 50 down,
  // which is the bottom right corner.
  float way = share * 2.0f * (size.x + size.y);
  if (way <= size.x) return {outline.min.x + way, outline.max.y};
  if ((way -= size.x) <= size.y) return {outline.max.x, outline.max.y - way};
  if ((way -= size.y) <= size.x) return {outline.max.x - way, outline.min.y};
  return {outline.min.x, outline.min.y + way - size.x};
}

float PixelsPerUnit() { return UIManager::instance->canvasTransform().scale(); }

}  // namespace

void StarParty::Show() {
  if (!GameManager::instance) return;
  if (!def_.sound.empty() && Feedback::SoundOn()) engine().audio().PlayOnce(def_.sound);

  const Rect outline = Outline();
  SceneObject& stage = Stage();
  for (int index = 0; index < def_.amount; ++index) {
    AddRect(stage, "Star", Place::Centered(Vec2(kStarSize)))
        .object()
        .Add<StarParticle>(def_.onlyUp)
        .Init(outline, index, def_.amount, PixelsPerUnit(), def_.maxSpeed * size_);
  }
}

void StarParty::Show(float size) {
  // Stays in force for later calls of Show without a size.
  size_ = size;
  Show();
}

void StarParty::OnEnable() {
  if (def_.playOnEnable) Show();
}

Rect StarParty::Outline() const {
  if (const auto* rect = object().Get<UiRect>()) {
    // The size is in canvas units and has to be scaled to pixels, as the centre already is.
    return Rect::Around(rect->ScreenRect().center(), rect->size() * PixelsPerUnit());
  }
  return Rect::Around(CameraScript::instance->camera().WorldToScreen(object().position()),
                      kOutlineInLevel * PixelsPerUnit());
}

// A view's own object neither clips nor scales, and stays active when the view is hidden.
SceneObject& StarParty::Stage() const {
  const ViewScript* view = object().GetInParents<ViewScript>();
  return (view ? view : GameView::instance)->object();
}

StarParticle::StarParticle(bool onlyUp) : Image({.picture = "UI/Star"}), onlyUp_(onlyUp) {}

void StarParticle::Init(const Rect& outline, int index, int amount, float scale, float maxSpeed) {
  scale_ = scale;
  const float share = static_cast<float>(index) / static_cast<float>(amount);
  pos_ = PointOnOutline(outline, share + TQRandom::value() * kScatter);
  rect().SetScreenPosition(pos_);

  // Outward from the centre. At the corner of a 200 by 50 outline the offset (100, 25) becomes
  // (25, 25) below, so that star leaves at 45 degrees.
  move_ = (pos_ - outline.center()) * TQRandom::Range(0.5f, 1.0f);
  // A wide rectangle still bursts evenly in all directions.
  if (const Vec2 size = outline.size(); size.x > 0.0f) move_.x *= size.y / size.x;
  if (onlyUp_) move_.y = std::abs(move_.y);
  // Faster stars also live longer: with a maxSpeed of 1 they range from 75 units a second for 0.75
  // seconds to 300 for 3 seconds.
  const float speed = TQRandom::Range(0.25f * maxSpeed, maxSpeed);
  move_ = Unit(move_) * speed * kFullSpeed;

  rect().SetSize(Vec2(kStarSize * TQRandom::Range(0.5f, 1.5f)));
  StartRoutine(Count_CR(speed * kLifeAtFullSpeed));
}

void StarParticle::Paint(Painter& painter) const {
  for (int piece = 1; piece <= kTailPieces; ++piece) {
    const float reach = static_cast<float>(piece) / kTailPieces;
    // The pieces all start at the star and get longer and thinner, so their overlap is densest
    // next to it.
    painter.Line({}, -move_ * kTailTime * reach, bounds().size().x * 0.45f * (1.25f - reach),
                 kTailColor);
  }
  Image::Paint(painter);
}

void StarParticle::OnFrame() {
  move_ += kGravity * time().realDelta;
  // pos_ is in pixels and move_ in units, hence scale_.
  pos_ += move_ * scale_ * time().realDelta;
  rect().SetScreenPosition(pos_);
}

Routine StarParticle::Count_CR(float duration) {
  // A zero duration skips the shrinking and destroys the star at once.
  if (duration > 0.0f) {
    co_await Over(duration, [this, duration](float t) {
      rect().SetScale(TQLerp::EaseInOutCubic(1.0f, kLastScale, t, duration));
    });
  }
  object().Destroy();
}
