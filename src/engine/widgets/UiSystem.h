#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "util/Event.h"
#include "util/Math.h"

class Canvas;
class Control;
class Engine;
class Fonts;
class GlyphAtlas;
class GuiLayer;
class InputField;
class Painter;
class PointerRouter;
class UiTree;
struct DrawList;

// Something that the player could press right now.
struct VisibleControl {
  std::string name;   // its object's
  std::string label;  // the first text on it
  Vec2 point;         // a screen position that hits it
};

// The canvases and, above them, the editor's windows.
class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();

  // Also true for a finger that landed on the UI, until after the frame in which it lifts.
  bool IsPointerOverUi(Vec2 screenPosition) const;
  // The same for the editor's windows alone. A finger that landed on one stays theirs.
  bool IsPointerOverWindow(Vec2 screenPosition) const;
  bool BeganOnWindow(int finger) const { return windowFingers_.contains(finger); }
  // A text field has the keyboard.
  bool IsTyping() const;

  // In the order they are drawn. Controls that something covers are left out.
  std::vector<VisibleControl> VisibleControls() const;
  std::vector<std::string> VisibleTexts() const;

  bool HasGlyph(char32_t character) const;

  // A button or a toggle was clicked and is about to act: the cue for a click sound.
  Event<Control&> clicked;

  // For Engine -----------------------------------------------------------------------------------

  void HandleInput();
  void RunGui(const std::function<void()>& windows);
  const DrawList& Paint();

  // For the widgets ------------------------------------------------------------------------------

  void AddCanvas(Canvas& canvas);
  Fonts& fonts() const { return *fonts_; }
  GuiLayer& gui() const { return *gui_; }
  InputField* focus() const;
  void SetFocus(InputField* field);

 private:
  Engine& engine_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<UiTree> tree_;
  std::unique_ptr<GuiLayer> gui_;
  std::unique_ptr<PointerRouter> router_;
  Handle<InputField> focus_;
  std::set<int> windowFingers_;
};
