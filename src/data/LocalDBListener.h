#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JsonNode;

// Everything the data layer asks of, or tells, the layers above it. Never called while a LocalDB is
// being made or destroyed.
class LocalDBListener {
 public:
  struct Popup {
    std::string title;
    std::string body;
    std::string acceptText;
    std::string declineText;  // empty for no such button
    std::string illustration;
    std::function<void()> onAccept;  // either may be empty
    std::function<void()> onDecline;
  };
  using EventParameters = std::vector<std::pair<std::string, int>>;

  virtual ~LocalDBListener() = default;

  // The publisher and analytics.
  virtual std::optional<std::string> PlayerCohort() const = 0;
  virtual bool IsChinaApp() const = 0;
  virtual std::string CountryCode() const = 0;
  virtual void EnablePublisherLogs() = 0;
  virtual void ForceCohort(std::string_view cohort) = 0;  // and show the main menu view again
  virtual void LogCustomEvent(std::string_view name, const EventParameters& parameters) = 0;

  // The screens.
  virtual std::string Localized(std::string_view key, std::string_view defaultEnglish) const = 0;
  virtual std::string ThemeIllustration(int theme_index) const = 0;  // its name below "Stage/"
  virtual void ShowPopup(Popup popup) = 0;                           // animated
  virtual void RightsChanged() = 0;   // the main menu's editor button may come or go
  virtual void WizardLoggedIn() = 0;  // rebuild the main menu if it is showing

  // The syncs.
  virtual void DidSyncAppConfig(int status) = 0;
  virtual void DidSyncStages() = 0;  // schedule the release notifications anew

  // Hints.
  virtual void SolutionDownloadStarted(int level_id) = 0;
  virtual void SolutionDownloadFailed(int level_id, bool critical, bool noInternet) = 0;
  virtual void SolutionDownloadedQuietly() = 0;  // refresh the hint's debug text
  // The hint the player asked for is stored, and its level is still the last one they entered:
  // play it unless they have left the game view.
  virtual void PlayDownloadedHint(int level_id) = 0;
  virtual void DidConsumeHint() = 0;  // only in the cohorts with a daily reward

  // The editor.
  virtual void EditorLevelsChanged() = 0;  // drop the menu's cached list
  virtual void DidGetSpecificLevel(int level_id) = 0;
  virtual void DidGetClones(const JsonNode& reply) = 0;
  virtual void DidCloneLevel() = 0;  // drop the cached clone ids
};
