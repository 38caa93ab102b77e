/*
 * Offers another game in a dialog and rewards the player for following it. ShouldShowCrossPromo
 * weighs the solved levels, a remote setting and a saved flag, and Show opens the dialog and sets
 * that flag. The dialog's button hides it, adds a solution and opens the store page.
 */
#include "ui/rewards/CrossPromoScript.h"

#include "core/GameManager.h"
#include "platform/Platform.h"
#include "services/TQAnalyticsManager.h"
#include "ui/LocalizationManager.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/PromotedGame.h"
#include "util/Log.h"

namespace {
constexpr int kLevelsBeforePromo = 50;
constexpr std::string_view kShownKey = "CrossPromoVelmora";
}  // namespace

void CrossPromoScript::ShouldShowCrossPromo(int solvedLevels) {
  const LocalDB& db = *Game().localDB;
  Log::Debug("solutions used:{}", db.GetTotalSolutionsUnlocked());
  // The remote setting defaults to 0, so nothing is shown until it is switched on. With it on, 49
  // solved levels are too few and 50 are enough.
  if (solvedLevels >= kLevelsBeforePromo && db.GetAppConfigInt("promote_velmora", 0) != 0 &&
      platform().preferences.GetInt(kShownKey) != 1) {
    Show();
  }
}

void CrossPromoScript::Show() {
  ViewScript::Show();
  TQAnalyticsManager::instance->LogCustomEvent("CrossPromoShown");
  // Set on showing, not on accepting, so closing the dialog uses up the offer as well. Calling
  // Show directly skips the checks above but still sets the flag.
  platform().preferences.SetInt(kShownKey, 1);
}

void CrossPromoScript::Build(SceneObject& container) {
  Kit::AddDimmer(container);
  const Kit::Dialog dialog = Kit::AddDialog(
      container,
      {.title = Localized("More games"), .color = Palette::kBlue, .onClose = [this] { Hide(); }});
  PromotedGame::AddPoster(dialog.panel, Kit::Sized({dialog.innerWidth, 220.0f}));
  Kit::AddParagraph(
      dialog.panel,
      Localized("CrossPromo.body", "Have a look at our other game and get a free solution!"),
      dialog.innerWidth);
  Kit::AddButton(dialog.panel, "OK", Kit::Sized(Metrics::kButton),
                 {.label = Localized("Get it"), .icon = "Icons/Download", .onClick = [this] {
                    OKButtonTapped();
                  }});
}

void CrossPromoScript::OKButtonTapped() {
  TQAnalyticsManager::instance->LogCustomEvent("CrossPromoReward");
  Hide();
  // The solution is given for the tap itself, before the store page is opened.
  Game().playerData->AddSolutions(1);
  PromotedGame::OpenStorePage();
}
