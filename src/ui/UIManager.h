#pragma once

#include "engine/widgets/Widget.h"
#include "ui/GameState.h"
#include "util/Event.h"
#include "util/Singleton.h"

// The root of the screens, and the state machine that switches between them.
class UIManager : public Widget, public Singleton<UIManager> {
 public:
  // Only StateDidChange writes it, and last: code inside a switch still sees the state before.
  static inline GameState state = GameState::loading;

  static void StateDidChange(GameState newState);

  UIManager() { state = GameState::loading; }

  UiRect& canvasTransform() const { return rect(); }

  void BackButtonTapped();
  void NextLevelTapped();
  void LevelCellTapped(int level_id);
  void IntroduceLevel();  // its plate and its hint, on the game view
  void UpdateSolutions(int solutions, bool unlocked);
  void LevelCompleted(int level_id, bool firstTime);

 private:
  void OnCreate() override;
  void EnterMainView();
  void EnterPicker(GameState picker);
  void EnterGameView();
  void EnterEditorMenu();
  void AllLevelsSolved(int levels, bool firstTime);

  GameState backState_ = GameState::mainView;
  Subscription clickSound_;
};
