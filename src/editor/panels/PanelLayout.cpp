/*
 * Lays out ImGui controls by measuring their labels before drawing them. A FlowRow serves one row
 * for one frame: before a control it compares the width needed with the room left, then stays on
 * the line or begins a new one. Its two flags tell the next control whether the cursor already
 * stands where it should. The grid, row and toolbar functions keep no state; they share out the
 * window's width and give the index of the button pressed in this frame, or nothing.
 */
#include "editor/panels/PanelLayout.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <utility>

#include "editor/LevelEdits.h"
#include "engine/widgets/Gui.h"
#include "ui/kit/Look.h"

namespace {

constexpr float kShortestSlider = 100.0f;  // canvas units
constexpr float kGapBeforeToggle = 16.0f;
constexpr float kGridPadding = 2.0f;  // the least on each side of a label

// The last argument leaves out what follows ## in a label, which ImGui takes as part of the id and
// does not show.
float TextWidth(std::string_view text) {
  return ImGui::CalcTextSize(text.data(), text.data() + text.size(), true).x;
}

float ButtonWidth(std::string_view label) {
  return TextWidth(label) + 2 * ImGui::GetStyle().FramePadding.x;
}

float ToggleWidth(std::string_view label) {
  return ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x + TextWidth(label);
}

// The gaps come off first: 320 units of room with gaps of 4 give five columns (320 - 16) / 5 =
// 60.8 each.
float CellWidth(int columns) {
  const float gaps = (columns - 1) * ImGui::GetStyle().ItemSpacing.x;
  return (ImGui::GetContentRegionAvail().x - gaps) / columns;
}

ImVec4 Im(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

void FlowRow::Label(std::string_view text) {
  MakeRoom(TextWidth(text));
  ImGui::AlignTextToFramePadding();
  Gui::Text(text);
}

bool FlowRow::Button(const std::string& label) {
  MakeRoom(ButtonWidth(label));
  return Gui::Button(label);
}

bool FlowRow::Toggle(const std::string& label, bool& on) {
  MakeRoom(ToggleWidth(label), kGapBeforeToggle);
  return Gui::Checkbox(label, on);
}

bool FlowRow::Slider(const std::string& name, float& value, float min, float max, double step) {
  // Room for the longest number, so that the slider stays put under the finger.
  const float labelWidth = TextWidth(name + ": -00.00");
  MakeRoom(labelWidth + kShortestSlider);
  const float left = ImGui::GetCursorPosX();
  ImGui::AlignTextToFramePadding();
  Gui::Text(fmt::format("{}: {:g}", name, value));
  ImGui::SameLine(left + labelWidth);

  float slid = value;
  // The label in front already shows the value, so the slider's own text is drawn in kClear.
  ImGui::PushStyleColor(ImGuiCol_Text, Im(kClear));
  const bool moved = Gui::Slider("##" + name, slid, min, max);
  ImGui::PopStyleColor();
  if (!moved) return false;
  // Rounded only after a move, so a value between steps stays as it is until the finger changes
  // it. A move that rounds back to the old value gives false.
  slid = LevelEdits::RoundToStep(slid, step);
  return std::exchange(value, slid) != slid;
}

void FlowRow::AlignRight(std::initializer_list<std::string_view> buttons) {
  // Begins one gap short, since n buttons have n - 1 gaps: widths of 60 and 70 with gaps of 4 make
  // -4 + 64 + 74 = 134.
  float width = -ImGui::GetStyle().ItemSpacing.x;
  for (const std::string_view label : buttons) {
    width += ButtonWidth(label) + ImGui::GetStyle().ItemSpacing.x;
  }
  SkipTo(width);
}

void FlowRow::AlignToggleRight(std::string_view label) { SkipTo(ToggleWidth(label)); }

void FlowRow::SkipTo(float widthLeft) {
  MakeRoom(widthLeft);
  ImGui::SetCursorPosX(std::floor(ImGui::GetContentRegionMax().x - widthLeft));
  // Makes the next MakeRoom leave the cursor here; its SameLine would pull it back to the end of
  // the last control.
  placed_ = true;
}

void FlowRow::MakeRoom(float width, std::optional<float> gap) {
  if (!std::exchange(started_, true) || std::exchange(placed_, false)) return;
  // Returns to the line first, so that the room is measured from where the control would start.
  ImGui::SameLine(0.0f, gap.value_or(ImGui::GetStyle().ItemSpacing.x));
  if (ImGui::GetContentRegionAvail().x < width) ImGui::NewLine();
}

std::optional<int> ButtonGrid(std::span<const std::string_view> labels, int mostColumns) {
  // Needs at least one label, as the maximum of an empty range is undefined.
  const float widest = TextWidth(std::ranges::max(labels, {}, TextWidth)) + 2 * kGridPadding;
  int columns = mostColumns;
  while (columns > 1 && CellWidth(columns) < widest) --columns;
  const float width = CellWidth(columns);

  std::optional<int> pressed;
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kGridPadding, ImGui::GetStyle().FramePadding.y});
  for (int i = 0; i < std::ssize(labels); ++i) {
    if (i % columns != 0) ImGui::SameLine();
    if (Gui::Button(std::string(labels[i]), {width, 0.0f})) pressed = i;
  }
  ImGui::PopStyleVar();
  return pressed;
}

std::optional<int> ButtonRow(std::span<const std::string_view> labels) {
  const int count = std::ssize(labels);
  // Ends as the equal cell less the average text width. In 204 units with a gap of 4, texts of 30
  // and 50 leave 100 - 40 = 60, so the buttons are 90 and 110 wide and fill the line.
  float spare = CellWidth(count);
  for (const std::string_view label : labels) spare -= TextWidth(label) / count;

  std::optional<int> pressed;
  for (int i = 0; i < count; ++i) {
    if (i > 0) ImGui::SameLine();
    if (Gui::Button(std::string(labels[i]), {TextWidth(labels[i]) + spare, 0.0f})) pressed = i;
  }
  return pressed;
}

// An index outside the labels lights none of them.
std::optional<int> Toolbar(std::span<const std::string_view> labels, int lit) {
  const float width = CellWidth(std::ssize(labels));
  std::optional<int> pressed;
  for (int i = 0; i < std::ssize(labels); ++i) {
    if (i > 0) ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, Im(i == lit ? Palette::kOrange : Palette::kBiscuit));
    ImGui::PushStyleColor(
        ImGuiCol_ButtonHovered,
        i == lit ? Im(Palette::kOrange) : ImGui::GetStyleColorVec4(ImGuiCol_ButtonHovered));
    ImGui::PushStyleColor(ImGuiCol_Text, Im(i == lit ? kWhite : Palette::kInk));
    if (Gui::Button(std::string(labels[i]), {width, 0.0f})) pressed = i;
    ImGui::PopStyleColor(3);
  }
  return pressed;
}
