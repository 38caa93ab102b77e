#pragma once

#include "core/CameraScript.h"
#include "editor/LevelEditor.h"
#include "editor/handles/EditorHandleScript.h"
#include "editor/handles/LevelHandles.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UiSystem.h"
#include "game/TestGame.h"

// The whole game in a designer's hands.
class TestEditor : public TestGame {
 public:
  static constexpr int kDesigner = 7;
  static constexpr int kLevel = 9100;

  using TestGame::TestGame;

  // Without a server: signs kDesigner in, stores the level as kLevel and opens it.
  void OpenLevel(LevelData record = {}, LocalDB::LevelState state = LocalDB::LevelState::New,
                 int creator = kDesigner) {
    LocalDB& db = *Game().localDB;
    db.user_id = std::to_string(kDesigner);
    db.isWizard = true;
    record.level_id = kLevel;
    db.UpdateLevel(
        {.id = kLevel, .creator = creator, .state = state, .leveldata = record.ToJson()});
    editor().Open(kLevel);
    RunFrames(4);
  }

  static LevelEditor& editor() { return *LevelEditor::instance; }
  static Camera& camera() { return CameraScript::instance->camera(); }

  // The open level as the database has it.
  static LevelData Stored() {
    return Game().localDB->GetLevelDataForLevel(*Game().localDB->GetLevelForID(Game().level.id));
  }
  static Obstacle StoredObstacle(int index = 0) { return *Stored().obstacles.at(index); }

  bool Shows(std::string_view text) {
    return std::ranges::count(engine().ui().VisibleTexts(), text) > 0;
  }

  // The screen position of a control.
  Vec2 PointOf(std::string_view name) {
    for (const VisibleControl& control : engine().ui().VisibleControls()) {
      if (control.name == name) return control.point;
    }
    throw ScriptError("there is no control " + std::string(name));
  }

  // ---- The editor's window, in pixels from the bottom left

  // What it covers of the screen.
  Rect WindowArea() {
    const UiSystem& ui = engine().ui();
    const Vec2 screen = engine().screenSize();
    const auto over = [&](Vec2 point) { return ui.IsPointerOverWindow(point); };
    std::optional<Vec2> inside;
    for (Vec2 p{0.5f}; !inside && p.y < screen.y; p.y += kWindowProbe) {
      for (p.x = 0.5f; !inside && p.x < screen.x; p.x += kWindowProbe) {
        if (over(p)) inside = p;
      }
    }
    if (!inside) throw ScriptError("the editor's window is not on the screen");
    const auto edge = [&](Vec2 step) {
      Vec2 p = *inside;
      while (over(p + step)) p += step;
      return p;
    };
    return {{edge({-1, 0}).x, edge({0, -1}).y}, {edge({1, 0}).x, edge({0, 1}).y}};
  }

  // The middle of its title bar, by which it is dragged.
  Vec2 WindowTitle() {
    const Rect area = WindowArea();
    return {area.center().x, area.max.y - kTitleGrip};
  }

  // As a designer does with a panel that hangs below the screen: drags the window up until `text`
  // shows. Returns how far.
  float RaiseWindowUntil(std::string_view text) {
    float raised = 0.0f;
    for (; !Shows(text); raised += kWindowProbe) {
      if (raised > static_cast<float>(engine().screenSize().y)) {
        throw ScriptError("the window shows no " + std::string(text));
      }
      const Vec2 title = WindowTitle();
      Drag({title, title + Vec2(0, kWindowProbe)});
    }
    return raised;
  }

  void LowerWindow(float pixels) {
    const Vec2 title = WindowTitle();
    Drag({title, title - Vec2(0, pixels)});
  }

  // ---- On the field, in world units

  static Vec2 Pixel(Vec2 world) { return camera().WorldToScreen({world, 0.0f}); }
  void TapField(Vec2 point) { Drag({Pixel(point)}); }
  void DragField(Vec2 from, Vec2 to) { Drag({Pixel(from), Pixel(to)}); }

  // Stays down until Release.
  void Hold(Vec2 from, Vec2 to) {
    engine().input().FingerDown(0, Pixel(from));
    RunFrames();
    engine().input().FingerMoved(0, Pixel(to));
    RunFrames(2);
  }
  void Release() {
    engine().input().FingerUp(0, engine().input().pointer());
    RunFrames(3);
  }

  // ---- The selected handle

  static EditorHandleScript& handle() {
    EditorHandleScript* handle = editor().handles().Find(editor().selected);
    if (!handle) throw ScriptError("no handle is selected");
    return *handle;
  }

  static Vec2 Grip(EditorHandleState state) {
    for (const HandleButton& grip : handle().Grips()) {
      if (grip.state == state) return grip.position;
    }
    throw ScriptError("the handle has no such grip");
  }

  void MoveSelected(Vec2 to) { DragField(Grip(EditorHandleState::move), to); }

  // To `factor` times its distance from the centre.
  void PullGrip(EditorHandleState state, float factor) {
    const Vec2 centre = Grip(EditorHandleState::move);
    DragField(Grip(state), centre + (Grip(state) - centre) * factor);
  }

  // Counter-clockwise around the centre.
  void TurnGrip(EditorHandleState state, float degrees) {
    const Vec2 centre = Grip(EditorHandleState::move);
    DragField(Grip(state), centre + Rotated(Grip(state) - centre, degrees));
  }

  // By its label in the chooser, which may have to be raised to reach it, and is lowered again.
  void AddObstacle(std::string_view label) {
    Tap("Add obstacle");
    const float raised = RaiseWindowUntil(label);
    Tap(label);
    if (raised > 0) LowerWindow(raised);
  }
  void AddBall(std::string_view color) {
    Tap("Add ball");
    Tap(color);
  }

 private:
  static constexpr float kWindowProbe = 20.0f;  // pixels
  static constexpr float kTitleGrip = 6.0f;     // pixels below its top
};
