/*
 * Simulates and paints one burst of paper scraps. Play fills scraps_ from a point on the screen,
 * OnFrame moves them, and Paint draws them from their position and the shared age_. At the end of
 * their life OnFrame clears the list, which stops both the motion and the painting.
 */
#include "ui/effects/Confetti.h"

#include "engine/widgets/Painter.h"
#include "ui/kit/Look.h"

namespace {

constexpr int kScraps = 150;
constexpr Color kColors[] = {Palette::kGreen, Palette::kBlue, Palette::kPurple, Palette::kGold,
                             Palette::kRed,   Rgb(0xff8ac4),  Rgb(0xffe566),    kWhite};

// Canvas units and seconds.
constexpr Vec2 kScrapSize{11.0f, 7.0f};
constexpr float kSlowest = 350.0f;
constexpr float kFastest = 1750.0f;
constexpr float kSpread = 30.0f;  // degrees to each side of straight up
constexpr float kGravity = 420.0f;
constexpr float kDrag = 2.6f;
constexpr float kSway = 40.0f;
constexpr float kLife = 4.0f;
constexpr float kFadeTime = 0.8f;

}  // namespace

void Confetti::Play(Vec2 screenPosition) {
  const auto between = [this](float low, float high) {
    return std::uniform_real_distribution(low, high)(random_);
  };
  age_ = 0.0f;
  // A new burst replaces the old one, since all scraps share a single age_.
  scraps_.clear();
  for (int i = 0; i < kScraps; ++i) {
    const Vec2 direction = Direction(90.0f + between(-kSpread, kSpread));
    scraps_.push_back({.position = rect().FromScreen(screenPosition),
                       .velocity = direction * between(kSlowest, kFastest),
                       .color = kColors[i % std::ssize(kColors)],
                       .spin = between(-320.0f, 320.0f),
                       .phase = between(0.0f, 2.0f * kPi)});
  }
}

void Confetti::Paint(Painter& painter) const {
  // Full until the last 0.8 seconds: at age 3.6 it is 0.4 / 0.8 = 0.5. OnFrame clears the scraps
  // at kLife, before this can go below zero.
  const float alpha = std::min((kLife - age_) / kFadeTime, 1.0f);
  for (const Scrap& scrap : scraps_) {
    // Narrow and dark while it is seen edge on.
    const float facing = std::abs(std::cos(scrap.phase + 7.0f * age_));
    painter.Quad(Rect::Around(scrap.position, kScrapSize * Vec2(1.0f, 0.2f + 0.8f * facing)),
                 Color(Vec3(scrap.color) * (0.75f + 0.25f * facing), alpha), nullptr,
                 Painter::kWhole, Degrees(scrap.phase) + scrap.spin * age_);
  }
}

void Confetti::OnFrame() {
  if (scraps_.empty()) return;
  const float delta = time().delta;
  age_ += delta;
  if (age_ >= kLife) return Clear();
  for (Scrap& scrap : scraps_) {
    scrap.velocity.y -= kGravity * delta;
    // The exponential slows a scrap about equally at any frame rate and cannot reverse it. With
    // gravity the fall settles near 420 / 2.6, about 160 units a second.
    scrap.velocity *= std::exp(-kDrag * delta);
    const Vec2 sway(kSway * std::sin(scrap.phase + 3.0f * age_), 0.0f);
    scrap.position += (scrap.velocity + sway) * delta;
  }
}
