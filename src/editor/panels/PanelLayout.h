#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Controls side by side, going on to a new line when the window has no more room.
class FlowRow {
 public:
  void Label(std::string_view text);
  bool Button(const std::string& label);

  // Both return whether the value changed.
  bool Toggle(const std::string& label, bool& on);
  // Behind a label that shows the value; takes the rest of the line.
  bool Slider(const std::string& name, float& value, float min, float max, double step);

  // The buttons or the toggle that come next will end at the window's right edge.
  void AlignRight(std::initializer_list<std::string_view> buttons);
  void AlignToggleRight(std::string_view label);

 private:
  void MakeRoom(float width, std::optional<float> gap = {});
  void SkipTo(float widthLeft);

  bool started_ = false;
  bool placed_ = false;
};

// Buttons of one width that fill the window, in as many lines as they need. Gives the one pressed.
std::optional<int> ButtonGrid(std::span<const std::string_view> labels, int mostColumns);

// The same on one line, each as wide as its label needs and a share of the rest.
std::optional<int> ButtonRow(std::span<const std::string_view> labels);

// One line of equal buttons, with one of them lit.
std::optional<int> Toolbar(std::span<const std::string_view> labels, int lit);
