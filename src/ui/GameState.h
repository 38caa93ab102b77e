/*
 * Numbers the game's screens explicitly, skipping 3, and declares the lookup from a state to its
 * name.
 */
#pragma once

#include <string_view>

// Which screen the game is on.
enum class GameState {
  loading = 0,
  mainView = 1,
  stageView = 2,
  settingsView = 4,
  gameView = 5,
  levelCompletedView = 6,
  nextLevel = 7,
  levelEditorMenuView = 8,
  levelEditor = 9,
  insaneView = 10,
  gameOverView = 11,
};

std::string_view NameOf(GameState state);
