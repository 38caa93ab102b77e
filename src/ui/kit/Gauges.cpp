/*
 * Paints a progress bar and a sliding switch from filled pills and discs. The bar draws straight
 * from its progress, while the switch keeps slide_, which OnLateFrame moves towards the toggle's
 * state and Paint turns into the knob's place and the groove's colour.
 */
#include "ui/kit/Gauges.h"

#include <algorithm>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/RoundedRect.h"

namespace {

constexpr float kSlideTime = 0.12f;  // seconds
constexpr float kGrooveInset = 3.0f;
constexpr Color kSwitchedOff = Rgb(0xdcc8a8);

// A pill that is sunk in: its upper edge lies in the shade.
void PaintGroove(Painter& painter, const Rect& area, Color color) {
  painter.Fill({area, kPill, glm::mix(color, Palette::Darker(color), 0.55f), color});
  painter.Fill({Insets{.left = 0.7f, .right = 0.7f, .top = 2.0f}.Shrink(area), kPill, color});
}

// Never shorter than a dot.
void PaintBar(Painter& painter, Rect area, float share, Color color) {
  // A bar 100 by 10 at a share of 0.5 ends at 55, as the share runs over the 90 beyond the first
  // dot. More than 1 counts as full.
  area.max.x = glm::mix(area.min.x + area.size().y, area.max.x, std::min(share, 1.0f));
  painter.Fill({area, kPill, Palette::Lighter(color), color});
  const float height = area.size().y;
  const Rect shine =
      Insets{0.35f * height, 0.35f * height, 0.17f * height, 0.6f * height}.Shrink(area);
  painter.Fill({shine, kPill, WithAlpha(kWhite, 0.4f * color.a)});
}

// A disc as high as `area`, `share` of the way along it.
void PaintKnob(Painter& painter, const Rect& area, float share) {
  const Vec2 size(area.size().y);
  // The centre stays half a height from either end, so the disc does not leave the area.
  const Vec2 center = glm::mix(area.min + size / 2.0f, area.max - size / 2.0f, share);
  painter.Fill({.rect = Rect::Around(center - Vec2(0.0f, 1.5f), size),
                .radius = kPill,
                .top = Palette::kShadow,
                .blur = 5.0f});
  painter.Fill({Rect::Around(center, size), kPill, kWhite, Palette::kCream});
}

}  // namespace

void ProgressBar::Paint(Painter& painter) const {
  PaintGroove(painter, bounds(), WithAlpha(track_, track_.a * color().a));
  if (progress > 0.0f) PaintBar(painter, bounds(), progress, color());
}

void SwitchLook::Paint(Painter& painter) const {
  const float eased = glm::smoothstep(0.0f, 1.0f, slide_);
  const Color on = toggle_.interactable() ? color() : Palette::kDisabled;
  PaintGroove(painter, bounds(), glm::mix(kSwitchedOff, on, eased));
  PaintKnob(painter, Insets::All(kGrooveInset).Shrink(bounds()), eased);
}

// Takes the toggle's state at once, so a switch does not slide when its screen opens.
void SwitchLook::OnEnable() { slide_ = toggle_.on() ? 1.0f : 0.0f; }

void SwitchLook::OnLateFrame() {
  // A full slide takes kSlideTime: a frame of 0.03 seconds moves it by 0.25.
  const float step = time().realDelta / kSlideTime;
  slide_ = std::clamp(slide_ + (toggle_.on() ? step : -step), 0.0f, 1.0f);
}
