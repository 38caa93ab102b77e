#pragma once

#include <memory>
#include <string>

#include "ui/ViewScript.h"

class JsonNode;
class LevelList;

// The way into the editor: who may enter, and which level they open. It is shown either as an
// editor window or as pages in the game's own look (editor/browser/).
class LevelEditorMenu : public ViewScript, public Singleton<LevelEditorMenu> {
 public:
  enum class Page { Update, Disclaimer, Login, Levels };

  LevelEditorMenu();
  ~LevelEditorMenu() override;

  void Show() override;
  void Hide() override;

  Page page() const;
  LevelList& list() const { return *list_; }
  void LevelsChanged();

  void SubmitLogin(const std::string& username, const std::string& password);
  bool loggingIn() const { return loggingIn_; }

  bool acceptedDisclaimer() const;
  void AcceptDisclaimer();
  void CloseDisclaimer() { showDisclaimer_ = false; }

  // Shows the disclaimer instead, until that is accepted.
  void NewLevelButtonTapped();
  bool creatingLevel() const { return creatingLevel_; }
  void OpenLevel(int level_id);

  std::string UpdateText() const;
  std::string LoginText() const;
  static std::string_view DisclaimerText();
  // Why the last login or new level came to nothing; empty if it did not.
  const std::string& failure() const { return failure_; }

  bool menuEnabled = false;

 private:
  void Build(SceneObject& container) override;

  void DidLogin(const JsonNode& reply);
  void NewLevel();
  void DidCreateLevel(const JsonNode& reply, const std::string& leveldata);
  void Sync();

  std::unique_ptr<LevelList> list_;
  bool updateAvailable_ = false;
  bool showDisclaimer_ = false;
  bool loggingIn_ = false;
  bool creatingLevel_ = false;
  std::string failure_;
};
