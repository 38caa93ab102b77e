/*
 * Declares a GUI component that works on a menu and a level list held by reference, so both must
 * outlive it. The login and search texts and the accepted flag live in the window itself.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

class LevelEditorMenu;
class LevelList;
struct LevelInfo;

// The level browser as an editor window.
class MenuWindow : public Component {
 public:
  explicit MenuWindow(LevelEditorMenu& menu);

 private:
  void OnGui() override;

  void LayOutDisclaimer();
  void LayOutLogin();
  void LayOutLevelMenu();
  void LayOutTabs();
  void LayOutStagePicker();
  void LayOutSearch();
  void LayOutList(float height);
  void LayOutRow(const LevelInfo& row);
  void LayOutFooter();
  void LayOutFailure() const;

  LevelEditorMenu& menu_;
  LevelList& list_;
  std::string username_;
  std::string password_;
  std::string input_level_id_;
  bool accepted_ = false;
};
