/*
 * Wraps Dear ImGui so that windows and controls can be opened from any component and are noted in
 * the GuiLayer as they are made. A Window begins the frame, sets up place, size and flags, and
 * ends itself when it goes out of scope. The controls call ImGui first and then note their label,
 * since noting refers to the item made last. Everything between works on ImGui's current window,
 * so calls have to stay inside a Window's lifetime or another ImGui window.
 */
#include "engine/widgets/Gui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/gui/GuiLayer.h"

namespace Gui {
namespace {

// The weights add up to 1, so white has luminance 1 and black 0.
constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
constexpr float kLightestUnderWhiteText = 0.75f;

ImVec2 Im(Vec2 v) { return {v.x, v.y}; }
ImVec4 Im(Color c) { return {c.r, c.g, c.b, c.a}; }

// The ImGui call is passed as `result`, so it has already run and its item is the latest one when
// the label is noted.
bool Noted(const std::string& label, bool result) {
  NoteControl(label);
  return result;
}

// Narrows the next field as far as the label to its right needs; one without a label fills the
// line.
void LeaveRoomFor(const std::string& label) {
  const ImGuiWindow* window = ImGui::GetCurrentWindow();
  // A width set by the caller, for the next item or pushed for several, takes precedence.
  const bool widthGiven = (GImGui->NextItemData.Flags & ImGuiNextItemDataFlags_HasWidth) ||
                          !window->DC.ItemWidthStack.empty();
  // While a window is fitting itself to its content, the room in it is no measure for that
  // content.
  if (widthGiven || window->AutoFitFramesX > 0) return;
  const float room = ImGui::GetContentRegionAvail().x;
  const float text = ImGui::CalcTextSize(label.c_str(), nullptr, true).x;
  const float beside = room - text - ImGui::GetStyle().ItemInnerSpacing.x;
  // With room 200, text 60 and spacing 4, the field gets at most 136, or ImGui's usual width if
  // that is less. Text after "##" is not measured, so a label of "##Name" counts as none.
  ImGui::SetNextItemWidth(text > 0.0f ? ImClamp(beside, 1.0f, ImGui::CalcItemWidth()) : room);
}

// A finger has no wheel.
void ScrollByDragging() {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const std::optional<Vec2> pull = WindowDrag();
  // In a movable window the same drag moves the window, so it must not scroll as well.
  if (pull && (window->Flags & ImGuiWindowFlags_NoMove)) {
    // The content follows the finger: dragging down by 10 takes a scroll of 50 to 40.
    ImGui::SetScrollY(window->Scroll.y - pull->y);
  }
}

}  // namespace

void SetTheme(const Component& owner, const Theme& theme) {
  owner.engine().ui().gui().SetTheme(theme);
}

bool Begin(const Component& owner, std::optional<float> pixelsPerUnit) {
  GuiLayer& layer = owner.engine().ui().gui();
  layer.BeginFrame(pixelsPerUnit);
  // An earlier call may have settled the scale for this frame, so the layer is asked what it
  // really uses.
  return !pixelsPerUnit || layer.pixelsPerUnit() == *pixelsPerUnit;
}

Vec2 ScreenSize(const Component& owner) {
  const Vec2 pixels = owner.engine().screenSize();
  return pixels / Canvas::PixelsPerUnit(pixels);
}

Window::Window(const Component& owner, const WindowDef& def) {
  // The frame has to be running before any ImGui call below. Position and size are then set ahead
  // of ImGui::Begin, which consumes them.
  Begin(owner);
  // Setting the position every time would undo the player's dragging, so a movable window gets it
  // when it appears.
  ImGui::SetNextWindowPos(Im(def.position), def.movable ? ImGuiCond_Appearing : ImGuiCond_Always,
                          Im(def.pivot));
  ImGui::SetNextWindowSize(Im(def.size));
  ImGuiWindowFlags flags = def.flags | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
  if (!def.titleBar) flags |= ImGuiWindowFlags_NoTitleBar;
  if (!def.movable) flags |= ImGuiWindowFlags_NoMove;
  // ImGui needs a name that is not empty. Untitled windows share "##" and so count as one window
  // to it.
  visible_ = ImGui::Begin(def.title.empty() ? "##" : def.title.c_str(), nullptr, flags);

  // Edges fade over one pixel rather than one unit.
  ImGui::GetWindowDrawList()->_FringeScale = 1.0f / GuiLayer::Current().pixelsPerUnit();
  // Without a "##", find gives npos and substr keeps the whole title.
  if (def.titleBar) GuiLayer::Current().NoteText(def.title.substr(0, def.title.find("##")));
}

Window::~Window() {
  // Scrolling needs this window to be current still, so it precedes End. ImGui wants End even
  // where Begin returned false.
  ScrollByDragging();
  ImGui::End();
}

std::optional<Vec2> WindowDrag() {
  // ImGui makes the window's MoveId active while its background is held, even if the window cannot
  // move; holding a control activates that control's id instead.
  const bool held = ImGui::GetActiveID() == ImGui::GetCurrentWindow()->MoveId;
  const Vec2 delta{ImGui::GetIO().MouseDelta.x, ImGui::GetIO().MouseDelta.y};
  return held && delta != Vec2() ? std::optional(delta) : std::nullopt;
}

bool Button(const std::string& label, Vec2 size) {
  return Noted(label, ImGui::Button(label.c_str(), Im(size)));
}

bool Button(const std::string& label, Vec2 size, Color color) {
  // Mid grey (0.5 each) has luminance 0.5 and gets white text; yellow (1, 1, 0) has 0.89 and keeps
  // the theme's text colour.
  const bool dark = glm::dot(Vec3(color), kLuminance) < kLightestUnderWhiteText;
  ImGui::PushStyleColor(ImGuiCol_Text, dark ? Im(kWhite) : ImGui::GetStyleColorVec4(ImGuiCol_Text));
  ImGui::PushStyleColor(ImGuiCol_Button, Im(color));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Im(glm::mix(color, kWhite, 0.15f)));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, Im(glm::mix(color, kBlack, 0.15f)));
  const bool pressed = Button(label, size);
  // Has to match the four pushes above, or the colours leak into later items.
  ImGui::PopStyleColor(4);
  return pressed;
}

bool Selectable(const std::string& label, bool selected) {
  return Noted(label, ImGui::Selectable(label.c_str(), selected));
}

bool Checkbox(const std::string& label, bool& value) {
  return Noted(label, ImGui::Checkbox(label.c_str(), &value));
}

bool Slider(const std::string& label, float& value, float min, float max, const char* format) {
  // Sets the width of the next item, so nothing may come between this and the slider. AlwaysClamp
  // holds typed values to the range as well.
  LeaveRoomFor(label);
  return Noted(label, ImGui::SliderFloat(label.c_str(), &value, min, max, format,
                                         ImGuiSliderFlags_AlwaysClamp));
}

bool Slider(const std::string& label, int& value, int min, int max) {
  LeaveRoomFor(label);
  return Noted(
      label, ImGui::SliderInt(label.c_str(), &value, min, max, "%d", ImGuiSliderFlags_AlwaysClamp));
}

bool InputText(const std::string& label, std::string& text, bool masked) {
  LeaveRoomFor(label);
  return Noted(label,
               ImGui::InputText(label.c_str(), &text, masked ? ImGuiInputTextFlags_Password : 0));
}

void Text(std::string_view text) {
  // A window that fits its content has no width to wrap at but the screen's.
  const bool fitted = ImGui::GetCurrentWindow()->AutoFitFramesX > 0;
  const float screenRoom = ImGui::GetIO().DisplaySize.x - 4.0f * ImGui::GetStyle().WindowPadding.x;
  // At 0 ImGui wraps at the right edge of the window's content.
  ImGui::PushTextWrapPos(fitted ? screenRoom : 0.0f);
  Line(text);
  ImGui::PopTextWrapPos();
}

void Line(std::string_view text) {
  // The copy supplies the closing zero that a string_view need not have. Being unformatted, a "%"
  // in the text is printed as it is.
  ImGui::TextUnformatted(std::string(text).c_str());
  // Text scrolled or clipped out of view is not listed.
  if (ImGui::IsItemVisible()) GuiLayer::Current().NoteText(text);
}

void Text(std::string_view text, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Text, Im(color));
  Text(text);
  ImGui::PopStyleColor();
}

void Image(std::string_view picture, Vec2 size, Color tint) {
  if (void* id = GuiLayer::Current().UsePicture(picture)) {
    ImGui::Image(id, Im(size), {0.0f, 0.0f}, {1.0f, 1.0f}, Im(tint));
  } else {
    // Takes up the same space without a picture, so the layout stays put.
    ImGui::Dummy(Im(size));
  }
}

void NoteControl(std::string_view label) { GuiLayer::Current().NoteControl(label); }

}  // namespace Gui
