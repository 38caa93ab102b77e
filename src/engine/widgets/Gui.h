#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/Math.h"

class Component;

// Dear ImGui, for the editor. Lay windows out in Component::OnGui:
//
//   if (Gui::Window window{*this, {.title = "Level", .position = {8, 8}, .size = {200, 0}}}) {
//     if (Gui::Button("Publish")) Publish();
//   }
//
// ImGui runs only in frames that open a Gui::Window or call Gui::Begin, so call it only after one
// of those. It measures from the top left corner, y down, in canvas units unless the frame was
// begun with a scale of its own.
namespace Gui {

struct Theme {
  Color window = Rgb(0xf4f4f4);
  Color text = Rgb(0x303030);
  Color field = Rgb(0xdddddd);
  Color button = Rgb(0xc4d4e8);
  Color accent = Rgb(0x3a80d0);
};

void SetTheme(const Component& owner, const Theme& theme);

// With `pixelsPerUnit`, the frame measures in units of that many pixels. The first call in a frame
// decides; returns whether the frame has the units asked for.
bool Begin(const Component& owner, std::optional<float> pixelsPerUnit = std::nullopt);

// The whole screen, in canvas units.
Vec2 ScreenSize(const Component& owner);

struct WindowDef {
  std::string title;  // tells windows apart; what follows "##" is not shown
  Vec2 position;
  Vec2 size;   // 0 along an axis fits the content, as far as the screen allows
  Vec2 pivot;  // the point of the window that lies at `position`; (1, 1) is its bottom right
  bool titleBar = true;
  bool movable = false;  // then `position` is only where it first appears
  int flags = 0;         // further ImGuiWindowFlags
};

// Open for as long as it lives. Dragging its background scrolls it.
class Window {
 public:
  Window(const Component& owner, const WindowDef& def);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  explicit operator bool() const { return visible_; }

 private:
  bool visible_;
};

// How far the current window's background has been dragged in this frame, if it has.
std::optional<Vec2> WindowDrag();

// ImGui's own, but listed by UiSystem::VisibleControls and VisibleTexts. A label "Shown##Name"
// gives the control a name apart from its text. Those that edit return whether they did.
bool Button(const std::string& label, Vec2 size = {});  // a width of -1 fills the line
bool Button(const std::string& label, Vec2 size, Color color);
bool Selectable(const std::string& label, bool selected);
bool Checkbox(const std::string& label, bool& value);
bool Slider(const std::string& label, float& value, float min, float max,
            const char* format = "%.2f");
bool Slider(const std::string& label, int& value, int min, int max);
bool InputText(const std::string& label, std::string& text, bool masked = false);
void Text(std::string_view text);  // wraps
void Text(std::string_view text, Color color);
void Line(std::string_view text);  // does not wrap
void Image(std::string_view picture, Vec2 size, Color tint = kWhite);

// Lists the item that a plain ImGui call has just made.
void NoteControl(std::string_view label);

}  // namespace Gui
