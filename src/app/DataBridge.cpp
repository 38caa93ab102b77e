/*
 * Answers the data layer's questions and passes its events on to the part of the game that deals
 * with them. Callers see only the LocalDBListener interface, so they need to know none of the
 * screens. The bridge holds no state: each call looks its target up afresh, often through a static
 * instance, which lets App make the bridge before the scene exists. Events that reach for a screen
 * or manager need the scene to be built by then.
 */
#include "app/DataBridge.h"

#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEditorMenu.h"
#include "editor/publish/PublishFlow.h"
#include "services/TQAnalyticsManager.h"
#include "services/TQNotificationManager.h"
#include "services/Tessalune.h"
#include "ui/LocalizationManager.h"
#include "ui/PopupView.h"
#include "ui/UIManager.h"
#include "ui/hud/GameView.h"
#include "ui/menu/MainView.h"
#include "ui/rewards/DailyRewardViewScript.h"

namespace {

PublishFlow& Publishing() { return LevelEditor::instance->publish(); }

class DataBridge final : public LocalDBListener {
  // ---- The publisher and analytics

  std::optional<std::string> PlayerCohort() const override { return Tessalune::GetPlayerCohort(); }
  bool IsChinaApp() const override { return Tessalune::IsChinaApp(); }
  std::string CountryCode() const override { return OmbrelGDPRUtils::GetLocale(); }
  void EnablePublisherLogs() override { OmbrelLog::EnableLogs(); }

  void ForceCohort(std::string_view cohort) override {
    Tessalune::SetPlayerCohort(cohort);
    // An open main menu is shown afresh under the new cohort; on other screens only the cohort
    // changes.
    if (MainView::instance->active()) MainView::instance->Show();
  }

  void LogCustomEvent(std::string_view name, const EventParameters& parameters) override {
    EventProperties properties;
    for (const auto& [key, value] : parameters) properties.push_back({key, value});
    TQAnalyticsManager::instance->LogCustomEvent(name, properties);
  }

  // ---- The screens

  std::string Localized(std::string_view key, std::string_view defaultEnglish) const override {
    return LocalizationManager::GetLocalizedValue(key, defaultEnglish);
  }

  std::string ThemeIllustration(int theme_index) const override {
    return Game().themePack.At(theme_index).illPath;
  }

  void ShowPopup(Popup popup) override {
    // An empty declineText is passed on as no value rather than as an empty label.
    PopupView::instance->Setup({
        .title = popup.title,
        .body = popup.body,
        .acceptText = popup.acceptText,
        .declineText = popup.declineText.empty() ? std::nullopt : std::optional(popup.declineText),
        .acceptAction = popup.onAccept,
        .declineAction = popup.onDecline,
        .illustration = popup.illustration,
    });
  }

  void RightsChanged() override { MainView::instance->ShowLevelEditorButtonForWizards(); }

  void WizardLoggedIn() override {
    // The menu is set up again only while it is the current screen, so a login that completes
    // during a level does not disturb play.
    if (UIManager::state == GameState::mainView) Game().SetupMainMenu(true);
  }

  // ---- The syncs

  void DidSyncAppConfig(int status) override {
    Game().DidSyncAppConfig(status);
    RightsChanged();  // a remote setting decides who sees the editor's button
  }

  void DidSyncStages() override { TQNotificationManager::instance->ScheduleLocalNotifications(); }

  // ---- Hints

  void SolutionDownloadStarted(int level_id) override {
    GameView::instance->SolutionDownloadStarted(level_id);
  }

  void SolutionDownloadFailed(int level_id, bool critical, bool noInternet) override {
    GameView::instance->SolutionDownloadFailed(level_id, critical, noInternet);
  }

  void SolutionDownloadedQuietly() override { GameView::instance->UpdateHintDebugText(); }

  void PlayDownloadedHint(int) override {
    // The download may end after the player has left the level, so the hint plays only on the game
    // or game-over screen, by the same path whatever level the id names. With any other screen up,
    // the call does nothing.
    if (UIManager::state == GameState::gameView || UIManager::state == GameState::gameOverView) {
      Game().HintButtonTapped(Game().freeSolutionsRV);
    }
  }

  void DidConsumeHint() override { DailyRewardViewScript::instance->DidConsumeHint(); }

  // ---- The editor

  void EditorLevelsChanged() override { LevelEditorMenu::instance->LevelsChanged(); }
  void DidGetSpecificLevel(int level_id) override { Game().DidGetSpecificLevel(level_id); }
  void DidGetClones(const JsonNode& reply) override { Publishing().DidGetClones(reply); }
  void DidCloneLevel() override { Publishing().DidCloneLevel(); }
};

}  // namespace

std::unique_ptr<LocalDBListener> MakeDataBridge() { return std::make_unique<DataBridge>(); }
