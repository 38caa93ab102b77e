/*
 * Puts the menu's pages on the canvas and keeps them in step with the menu by polling it on each
 * frame. The menu decides which page is due and the list which rows there are; the class itself
 * keeps the page on screen and pointers to the widgets it must update. OnCreate() has to run
 * before the first Refresh(), as it fills in those pointers.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "editor/LevelEditorMenu.h"
#include "editor/browser/LevelList.h"

class InputField;
class LevelListView;
class PushButton;
class Text;
class Toggle;

// The level browser as pages in the game's own look.
class MenuPages : public Widget {
 public:
  explicit MenuPages(LevelEditorMenu& menu) : menu_(menu), list_(menu.list()) {}

 private:
  using Page = LevelEditorMenu::Page;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void BuildUpdatePage();
  void BuildDisclaimerPage();
  void BuildLoginPage();
  void BuildLevelMenuPage();
  void BuildStagePage(SceneObject& panel);
  void BuildAdminPage(SceneObject& panel);

  void Refresh();
  void ShowPage(Page page);
  void BuildTabs();
  void ShowTab();
  void UpdateStagePage();
  // For whatever brings up another list.
  std::function<void()> FromTheTop(std::function<void()> change);

  // Neither is owned; both must outlive the pages.
  LevelEditorMenu& menu_;
  LevelList& list_;
  std::map<Page, SceneObject*> pages_;
  // Empty until the first refresh after being enabled, which forces a full set-up.
  std::optional<Page> shown_;

  Text* updateLabel_ = nullptr;

  Toggle* disclaimerButton_ = nullptr;
  PushButton* acceptButton_ = nullptr;

  InputField* passwordField_ = nullptr;
  PushButton* loginButton_ = nullptr;
  Text* loginFailure_ = nullptr;
  Text* loginDescription_ = nullptr;

  SceneObject* tabs_ = nullptr;
  std::map<SearchSelection, PushButton*> tabButtons_;
  LevelListView* listView_ = nullptr;
  PushButton* newLevelButton_ = nullptr;
  Text* newLevelFailure_ = nullptr;
  SceneObject* allStagesPage_ = nullptr;
  std::map<int, PushButton*> pickerButtons_;
  Text* stageNameLabel_ = nullptr;
  PushButton* downloadButton_ = nullptr;
  SceneObject* adminPage_ = nullptr;
};
