#include "ui/menu/MainView.h"

#include "core/GameManager.h"
#include "records/GameGlobals.h"
#include "services/Cohort.h"
#include "services/Tessalune.h"
#include "ui/LocalizationManager.h"
#include "ui/UIManager.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/DailyRewardViewScript.h"
#include "ui/skins/SkinsView.h"
#include "util/Log.h"

void MainView::Build(SceneObject& container) {
  const auto pill = [](float y) { return Place::Centered(Metrics::kButton, {0, y}); };
  const auto corner = [](Vec2 anchor) {
    return Place::Inside(anchor, Metrics::kRoundButton, Vec2(10));
  };
  buttons_ = {
      &Kit::AddButton(container, "Play", pill(0),
                      {.label = Localized("PLAY"),
                       .icon = "Icons/Play",
                       .onClick = [] { Game().PlayButtonTapped(); }}),
      &Kit::AddSecondaryButton(
          container, "Stages", pill(-85),
          {.label = Localized("STAGES"), .icon = "Icons/Stages", .onClick = StageButtonTapped}),
      &Kit::AddIconButton(container, "DailyReward", corner(Anchor::kBottomLeft), "Icons/Gift",
                          DailyRewardbuttonTapped, Palette::kGold),
      &Kit::AddIconButton(container, "Settings", corner(Anchor::kTopRight), "Icons/Settings",
                          SettingsButtonTapped),
      &Kit::AddButton(
          container, "Insane", pill(-235),
          {.label = Localized("INSANE"), .color = Palette::kRed, .onClick = InsaneButtonTapped}),
      &Kit::AddIconButton(container, "Editor", corner(Anchor::kTopLeft), "Icons/Editor",
                          LevelEditorButtonTapped),
      &Kit::AddButton(container, "Skins", pill(-160),
                      {.label = Localized("SKINS"),
                       .color = Palette::kOrange,
                       .onClick = [] { SkinsView::instance->Show(); }}),
  };
  dailyRewardButton = buttons_[kDailyReward]->object().SetActive(false);
  dailyRewardBadge =
      Kit::AddBadge(buttons_[kDailyReward]->face(), "1").disc.object().SetActive(false);
}

void MainView::Show() {
  ViewScript::Show();
  ShowLevelEditorButtonForWizards();
  const int score = Game().playerData->score;
  buttons_[kInsane]->object().SetActive(score >= GameGlobals::showInsaneLimit);
  buttons_[kInsane]->SetInteractable(score >= GameGlobals::unlockInsaneLimit);
  buttons_[kSkins]->object().SetActive(
      Tessalune::IsInCohort({Cohort::kFreeSkins, Cohort::kVideoSkins}));
}

void MainView::ShowLevelEditorButtonForWizards() {
  const LocalDB& db = *Game().localDB;
  const int audience = db.GetAppConfigInt("level_editor_available", 2);
  const bool available = audience == 1 || (audience == 2 && db.isWizard);
  Log::Debug("editor available:{}", available ? "True" : "False");
  buttons_[kEditor]->object().SetActive(available);
}

void MainView::LevelEditorButtonTapped() {
  UIManager::StateDidChange(GameState::levelEditorMenuView);
}

void MainView::DailyRewardbuttonTapped() { DailyRewardViewScript::instance->Show(); }
