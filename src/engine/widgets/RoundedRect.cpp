/*
 * Paints the style back to front: blurred shadow, shaded fill, then the border.
 */
#include "engine/widgets/RoundedRect.h"

#include "engine/widgets/Painter.h"

void RoundedRect::Paint(Painter& painter) const {
  const Rect area = bounds();
  // White with the fill's alpha: multiplying by it fades the shadow and border and leaves their
  // hue alone.
  const Color fade = WithAlpha(kWhite, color().a);
  const auto& [radius, shade, border, shadow] = style;

  painter.Fill({.rect = Rect::Around(area.center() + shadow.offset, area.size()),
                .radius = radius,
                .top = shadow.color * fade,
                .blur = shadow.blur});
  painter.Fill({area, radius, color(), color() * shade});
  if (border.width > 0.0f) painter.Stroke({area, radius, border.color * fade}, border.width);
}
