/*
 * Draws the hint button with its badge and keeps it tappable just while a hint can be had.
 * ShowSolutions stores in affordable_ what the count and the unlocked state allow, and OnLateFrame
 * joins that with the admin and editor switches. OnCreate must have run before either, as it fills
 * the handles they use.
 */
#include "ui/hud/HintButton.h"

#include "core/GameManager.h"
#include "editor/AdminSettingsView.h"
#include "editor/LevelEditor.h"
#include "ui/EnabledButton.h"
#include "ui/LocalizationManager.h"
#include "ui/kit/Kit.h"

namespace {
// In the lower corner, since the button may stand against the top of the screen.
constexpr Vec2 kBadgeSize{22.0f, 22.0f};
constexpr Vec2 kBadgeOffset{-4.0f, 5.0f};
}  // namespace

void HintButton::ShowSolutions(int solutions, bool unlocked) {
  solutionsLabel_->SetText(std::to_string(solutions));
  solutionsLabel_->object().SetActive(!unlocked);
  solutionsIcon_->SetActive(unlocked);
  // An unlocked hint gets a green disc with a check and no number. Otherwise 3 hints give a red
  // disc with "3", and none a muted one with "0".
  badge_->SetColor(unlocked ? Palette::kGreen : solutions > 0 ? Palette::kRed : Palette::kSoftInk);
  affordable_ = unlocked || solutions > 0;
}

void HintButton::OnCreate() {
  button_ = object().Add<EnabledButton>(
      EnabledButtonDef{.button = {.label = def_.label,
                                  .icon = "Icons/Hint",
                                  .color = Palette::kGold,
                                  .onClick = [] { Game().HintButtonTapped(false); }},
                       .toolTipText = Localized("No hints left")});
  const Kit::Badge badge = Kit::AddBadge(button_->button().face(), "");
  badge.disc.rect().SetPlace(Place::At(Anchor::kBottomRight, kBadgeSize, kBadgeOffset));
  badge_ = badge.disc;
  solutionsLabel_ = badge.label;
  solutionsIcon_ =
      Kit::AddPicture(badge.disc.object(), "Icons/Check", Place::Fill(Insets::All(5.0f))).object();
}

// Nothing announces that hints have become free.
void HintButton::OnLateFrame() {
  const bool usable = affordable_ || AdminSettingsView::instance->solutionsOn ||
                      LevelEditor::instance->levelEditorEnabled;
  // The button is touched just when the answer changes, not on every frame.
  if (usable != button_->interactable()) button_->SetInteractable(usable);
}
