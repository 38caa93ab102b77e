#pragma once

#include <gmock/gmock.h>

#include "data/LocalDB.h"
#include "data/LocalDBListener.h"
#include "data/PlayerData.h"
#include "data/Tables.h"
#include "records/GameGlobals.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TestPlatform.h"

using LevelState = Rows::LevelState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Writes down what the data layer tells the rest of the game.
struct NotingListener final : LocalDBListener {
  std::optional<std::string> PlayerCohort() const override { return cohort; }
  bool IsChinaApp() const override { return china; }
  std::string CountryCode() const override { return "se"; }
  void EnablePublisherLogs() override { Note("publisher logs"); }
  void ForceCohort(std::string_view name) override { cohort = name; }
  void LogCustomEvent(std::string_view name, const EventParameters&) override { Note("{}", name); }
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
    Note("failed {}{}{}", id, critical ? " critical" : "", noInternet ? " offline" : "");
  }
  void SolutionDownloadedQuietly() override { Note("downloaded"); }
  void PlayDownloadedHint(int id) override { Note("play {}", id); }
  void DidConsumeHint() override { Note("consumed"); }
  void EditorLevelsChanged() override { Note("editor levels"); }
  void DidGetSpecificLevel(int id) override { Note("specific {}", id); }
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

// The data layer of user 12 on real files, with a real server that accepts whatever it has no
// answer for. The packaged content has no rows but the setting "packaged".
class DataFixture : public testing::Test {
 protected:
  static constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

  DataFixture();
  ~DataFixture() override { GameGlobals::ResetSettings(); }

  void Start();
  void Quit();
  void Restart(std::string_view appVersion = "");

  // Runs frames until nothing is in flight or spread over frames any more.
  void Settle();

  // A live stage whose live levels have the ids 100 * id + 1, + 2 and so on.
  void AddStage(int id, float order, int levels, std::string stagedata = "", int track = 1);
  void SolveLevels(int first, int last);
  void SetSetting(std::string_view prop, std::string_view val);

  // Second connections to the working copies.
  Database ContentFile() { return Database(platform.folder.path() / "LocalDB006.db"); }
  Database PlayerFile() { return Database(platform.folder.path() / "PlayerDB.db"); }

  // The parameters of each request to the path, having checked its signature.
  std::vector<std::string> Posts(std::string_view path);

  static JsonNode Json(std::string_view text) { return JsonNode::Parse(text).value(); }

  LogCapture log;
  const Files::TemporaryFolder package;
  LoopbackServer server;
  TestPlatform platform;
  NotingListener listener;
  std::optional<PlayerData> player;
  std::optional<LocalDB> db;
};
