/*
 * Fits the canvas to the window: the scale is chosen so that kLeastSize fits, and the rectangle
 * then covers the whole screen in those units.
 */
#include "engine/widgets/Canvas.h"

#include "engine/Engine.h"
#include "engine/widgets/UiSystem.h"

// The tighter axis wins: 750 by 1500 pixels gives min(2, 2.25) = 2, and so a canvas of 375 by 750
// units.
float Canvas::PixelsPerUnit(Vec2 screenSize) {
  return std::min(screenSize.x / kLeastSize.x, screenSize.y / kLeastSize.y);
}

void Canvas::FitToScreen() {
  const Vec2 screen = engine().screenSize();
  const float scale = PixelsPerUnit(screen);
  rect().SetScale(scale);
  rect().SetPlace(Place::Centered(screen / scale, screen / 2.0f));
}

void Canvas::OnCreate() {
  FitToScreen();
  engine().ui().AddCanvas(*this);
}
