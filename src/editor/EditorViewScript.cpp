#include "editor/EditorViewScript.h"

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "editor/panels/WireframeSandScript.h"
#include "editor/publish/PublishFlow.h"
#include "engine/render/Camera.h"
#include "records/GameGlobals.h"
#include "ui/kit/Kit.h"

namespace {
constexpr float kWidestBanner = 460.0f;  // canvas units
// A width of 320 gives a height of 75. Beyond kWidestBanner the height stops growing.
constexpr float kBannerHeightPerWidth = 0.234375f;
}  // namespace

void EditorViewScript::Build(SceneObject& container) {
  const Place place = Place::At(Anchor::kBottom, {}).WithPivot(Anchor::kBottom);
  bannerAd_ = AddWidget<RoundedRect>(container, "BannerAd", place,
                                     {.color = WithAlpha(Palette::kNight, 0.22f),
                                      .radius = 8.0f,
                                      .border = {1.5f, kWhite},
                                      .blocksPointer = false})
                  .rect();
  Kit::AddLabel(bannerAd_->object(), "Banner ad", Place::TopBar(24.0f),
                TextStyles::kCaption.WithColor(kWhite));
  sandGrid_ = AddRect(container, "SandGrid").object();
}

void EditorViewScript::Show() {
  ViewScript::Show();
  CameraScript::instance->UpdateCameraAspect(true);
}

void EditorViewScript::Hide() {
  ViewScript::Hide();
  CameraScript::instance->UpdateCameraAspect(true);
}

void EditorViewScript::OnLateFrame() {
  // The banner is hidden while a screenshot is taken, so that it does not end up in the picture.
  if (active()) UpdateGUI(!LevelEditor::instance->publish().isTakingScreenshot());
}

void EditorViewScript::UpdateGUI(bool showAd) {
  bannerAd_->object().SetActive(showAd);
  const float width = std::min(rect().width(), kWidestBanner);
  bannerAd_->SetSize({Canvas::kLeastSize.x, width * kBannerHeightPerWidth});
  // The top of the banner's area follows the world's origin, the field's lower left corner.
  // Dividing by the canvas scale turns screen pixels into canvas units.
  const Vec2 fieldCorner = CameraScript::instance->camera().WorldToScreen({0.0f, 0.0f, 0.0f});
  bannerAd_->SetY(fieldCorner.y / object().scale().y);
}

void EditorViewScript::ShowSandGrid(bool shown) {
  // The old boxes go first, also when showing again, so a second call does not stack a new grid on
  // the old one. The grid has the rows of the moment, so it must be shown again after their number
  // changes.
  sandGrid_->DestroyChildrenNow();
  if (!shown) return;
  for (int vx = 0; vx < GameGlobals::soilColumns; ++vx) {
    for (int vy = 0; vy < Game().levelData->rows(); ++vy) {
      AddRect(*sandGrid_, "WireframeSand", Place::Centered({}))
          .object()
          .Add<WireframeSandScript>(vx, vy);
    }
  }
}
