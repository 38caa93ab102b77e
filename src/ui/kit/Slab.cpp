/*
 * Paints the slab from back to front: shadow, dark body, lighter face, rim and, if asked for, a
 * gloss. The tones derive from shownColor and carry its alpha, so greying or fading the slab takes
 * them all along.
 */
#include "ui/kit/Slab.h"

#include "engine/widgets/Painter.h"

namespace {
constexpr float kRimWidth = 1.5f;
constexpr float kGlossInset = 3.5f;
}  // namespace

void Slab::Paint(Painter& painter) const {
  const Color base = shownColor();
  const float raised = def_.lip - sunk_;
  // The top gives way by sunk_ and the bottom by what is left of the lip. With a lip of 5 sunk by
  // 3.5 the insets are 3.5 and 1.5, so the face moves but keeps its height.
  const Rect body = Insets{.top = sunk_}.Shrink(bounds());
  const Rect face = Insets{.bottom = raised}.Shrink(body);
  // The cap at half the shorter side turns an oversized radius into a round end.
  const float radius = std::min({def_.radius, face.size().x / 2.0f, face.size().y / 2.0f});
  const auto white = [&](float alpha) { return WithAlpha(kWhite, alpha * base.a); };

  painter.Fill({.rect = Rect::Around(body.center() - Vec2(0.0f, 0.7f * raised), body.size()),
                .radius = radius,
                .top = WithAlpha(Palette::kShadow, Palette::kShadow.a * base.a),
                .blur = 3.0f + 2.0f * raised});
  painter.Fill({body, radius, Palette::Darker(base)});
  painter.Fill({face, radius, Palette::Lighter(base), base});
  painter.Stroke({face, radius, white(0.5f), white(0.1f)}, kRimWidth);

  if (!def_.glossy) return;
  const Rect gloss = Insets::All(kGlossInset).Shrink(face);
  painter.Fill({gloss, radius - kGlossInset, white(0.14f), white(0.0f)});
}
