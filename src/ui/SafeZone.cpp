/*
 * Insets a full-screen panel on tall screens and keeps the optional bar at its top within the
 * zone's width.
 */
#include "ui/SafeZone.h"

#include "engine/Engine.h"

namespace {
constexpr float kTallAspect = 0.5f;
constexpr float kWidestTopPanel = 460.0f;
}  // namespace

SceneObject& SafeZone::AddTopPanel(float height) {
  topPanel_ = AddRect(object(), "TopPanel", Place::Inside(Anchor::kTop, {0.0f, height}));
  UpdatePanel();
  return topPanel_->object();
}

void SafeZone::UpdatePanel() {
  const Vec2 screen = engine().screenSize();
  const float aspect = screen.x / screen.y;
  // aspect_ starts at 0, so the first call sets the insets; 1080 by 2400 gives 0.45 and gets the
  // margins.
  if (std::exchange(aspect_, aspect) != aspect) {
    rect().SetInsets(aspect <= kTallAspect
                         ? Insets{.top = def_.topMargin, .bottom = def_.bottomMargin}
                         : Insets{});
  }
  if (topPanel_) topPanel_->SetWidth(std::min(kWidestTopPanel, bounds().size().x));
}
