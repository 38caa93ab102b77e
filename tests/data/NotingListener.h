/*
 * Stands in for the game as the data layer's listener, turning most callbacks into short text
 * notes that tests compare in order. Popups are kept whole in their own list. The answers it gives
 * back are fixed, except for cohort and china, which a test can set before the call that asks for
 * them.
 */
#pragma once

#include <fmt/core.h>

#include "data/LocalDBListener.h"
#include "records/JsonNode.h"

// Writes down what the data layer tells the rest of the game.
struct NotingListener final : LocalDBListener {
  std::optional<std::string> PlayerCohort() const override { return cohort; }
  bool IsChinaApp() const override { return china; }
  std::string CountryCode() const override { return "se"; }
  void EnablePublisherLogs() override { Note("publisher logs"); }
  // Writes the same field PlayerCohort reads, so a forced cohort is in effect for every later
  // question.
  void ForceCohort(std::string_view name) override { cohort = name; }
  // The name is known only at run time, so it is passed as an argument and not as the format. The
  // parameters are not recorded.
  void LogCustomEvent(std::string_view name, const EventParameters&) override { Note("{}", name); }
  // The brackets show that a text went through localization: the key "Level" comes back as
  // "<Level>". The fallback text is ignored.
  std::string Localized(std::string_view key, std::string_view) const override {
    return fmt::format("<{}>", key);
  }
  std::string ThemeIllustration(int) const override { return "Dunes"; }
  void ShowPopup(Popup popup) override { popups.push_back(std::move(popup)); }
  void RightsChanged() override { Note("rights"); }
  void WizardLoggedIn() override { Note("wizard"); }
  void DidSyncAppConfig(int status) override { Note("config {}", status); }
  void DidSyncStages() override { Note("stages"); }
  void SolutionDownloadStarted(int id) override { Note("started {}", id); }
  void SolutionDownloadFailed(int id, bool critical, bool noInternet) override {
    // Gives "failed 5 critical offline" when both flags are set and "failed 5" when neither is.
    Note("failed {}{}{}", id, critical ? " critical" : "", noInternet ? " offline" : "");
  }
  void SolutionDownloadedQuietly() override { Note("downloaded"); }
  void PlayDownloadedHint(int id) override { Note("play {}", id); }
  void DidConsumeHint() override { Note("consumed"); }
  void EditorLevelsChanged() override { Note("editor levels"); }
  void DidGetSpecificLevel(int id) override { Note("specific {}", id); }
  // A reply without clones is noted as "clones null".
  void DidGetClones(const JsonNode& reply) override { Note("clones {}", reply["clones"].Dump()); }
  void DidCloneLevel() override { Note("cloned"); }

  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    notes.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  std::optional<std::string> cohort;
  bool china = false;
  std::vector<std::string> notes;
  std::vector<Popup> popups;
};
