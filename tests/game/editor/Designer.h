#pragma once

#include <algorithm>

#include "game/editor/TestEditor.h"
#include "studio/TestStudio.h"

// The real studio server, on the day that a TestGame believes it is.
class GameStudio {
 public:
  GameStudio() {
    server.SetConfig("level_editor_available", "1");
    server.SetConfig("gpgs", "0");
  }

  Options options() const {
    return {.serverUrl = server.url(),
            .serverSecret = TestStudio::kSecret,
            .feedbackUrl = server.feedbackUrl()};
  }

  VirtualClock clock{*Dates::Parse("2024-06-12 12:00:00", Dates::Zone::Utc)};
  TestStudio server{clock};
};

// Someone who comes to the editor the real way: through the main menu and the server.
class Designer : public TestEditor {
 public:
  static inline const std::vector<Vec2> kShaft{{20, 60}, {20, 40}};

  explicit Designer(Options options, bool canDraw = false)
      : TestEditor(std::move(options), canDraw) {
    ReachMainMenu();
  }

  void StartAgain() {
    Relaunch();
    ReachMainMenu();
  }

  // Taps, and waits for whatever that asks of the server.
  void Choose(std::string_view control) {
    Tap(control);
    Settle();
  }

  void Fill(std::string_view field, std::string_view text) {
    Tap(field);
    Press(Key::End);
    for (int i = 0; i < kLongestEntry; ++i) Press(Key::Backspace);
    Type(text);
  }

  // From the main menu to the list of their levels.
  void LogIn(std::string_view name) {
    Choose("Editor");
    Fill("Name", name);
    Fill("Password", TestStudio::kPassword);
    Choose("Login");
  }

  // From the list. Returns the level's id.
  int NewLevel() {
    Choose("New Level");
    if (Sees("Disclaimer")) {
      Tap("Accept");
      Choose("OK");
      if (!editor().levelEditorEnabled) Choose("New Level");
    }
    return Game().level.id;
  }

  // Past the editor's panels, for tests that are about something else. It is solved by kShaft.
  void BuildLevel() {
    Game().levelData->ballItems.Add({.startPos = kShaft.front(), .basketPos = kShaft.back()});
    AddPeg({6, 50});
  }

  void AddPeg(Vec2 pos) {
    Game().levelData->obstacles.Add({.type = ObstacleType::Peg, .pos = pos});
    editor().UpdateScene(true);
    RunFrames();
  }

  // In the Publish panel.
  void Record(const std::vector<Vec2>& stroke = kShaft) {
    Tap("Record Solution");
    Wait(1.0);
    Dig(stroke);
    WaitUntil([] { return !Game().isRecordingSolution; });
    RunFrames(3);
  }

  static LocalDB::Level Row(int level_id) {
    return Game().localDB->GetLevelForID(level_id).value();
  }

  std::vector<std::string> texts() { return engine().ui().VisibleTexts(); }

  bool Sees(std::string_view part) {
    return std::ranges::any_of(texts(), [&](auto& text) { return text.find(part) != text.npos; });
  }

 private:
  // The game services ask for a sign-in if the account's reply overtakes that of the settings.
  void ReachMainMenu() {
    Settle();
    Wait(1.0);
    if (Sees("Not now")) Tap("Not now");
    Wait(1.0);
  }

  static constexpr int kLongestEntry = 20;  // characters
};
