/*
 * Builds a complete Dear ImGui style from a theme and hands it back by value, applying nothing
 * itself. The sizes are fixed; the colours start as ImGui's light palette, over which the theme's
 * colours are painted, so a part that no paint call lists keeps its light default.
 */
#include "engine/widgets/gui/GuiStyle.h"

#include <imgui.h>

ImGuiStyle MakeGuiStyle(const Gui::Theme& theme) {
  ImGuiStyle style;
  style.WindowPadding = {10.0f, 10.0f};
  style.FramePadding = {8.0f, 7.0f};
  style.ItemSpacing = {6.0f, 6.0f};
  style.ItemInnerSpacing = {6.0f, 4.0f};
  style.WindowMinSize = {16.0f, 16.0f};
  style.DisplaySafeAreaPadding = {0.0f, 0.0f};
  style.WindowTitleAlign = {0.5f, 0.5f};
  style.WindowRounding = 12.0f;
  style.ChildRounding = style.PopupRounding = style.FrameRounding = style.TabRounding = 8.0f;
  style.GrabRounding = 6.0f;
  style.GrabMinSize = 16.0f;
  style.ScrollbarSize = 10.0f;
  // ImGui then builds smooth lines as geometry instead of sampling the line pictures baked into
  // its font texture.
  style.AntiAliasedLinesUseTex = false;
  style.CircleTessellationMaxError = 0.1f;

  ImGui::StyleColorsLight(&style);
  const auto paint = [&](Color color, std::initializer_list<ImGuiCol> parts) {
    for (const ImGuiCol part : parts) style.Colors[part] = {color.r, color.g, color.b, color.a};
  };
  paint(theme.text, {ImGuiCol_Text});
  paint(WithAlpha(theme.text, 0.5f), {ImGuiCol_TextDisabled});
  paint(WithAlpha(theme.text, 0.2f), {ImGuiCol_Border, ImGuiCol_Separator, ImGuiCol_ScrollbarGrab});
  paint(theme.window, {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
  paint(kClear, {ImGuiCol_ScrollbarBg});
  paint(theme.field, {ImGuiCol_FrameBg, ImGuiCol_TitleBg, ImGuiCol_TitleBgActive,
                      ImGuiCol_TitleBgCollapsed, ImGuiCol_Tab, ImGuiCol_TableHeaderBg});
  // Goes 35% of the way to the button colour: a channel of 1.0 in the field and 0.6 in the button
  // gives 0.86.
  paint(glm::mix(theme.field, theme.button, 0.35f),
        {ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_HeaderHovered});
  paint(theme.button, {ImGuiCol_Button, ImGuiCol_Header, ImGuiCol_TabActive});
  paint(glm::mix(theme.button, kWhite, 0.2f), {ImGuiCol_ButtonHovered, ImGuiCol_TabHovered});
  // Leaning towards the text colour darkens a button under dark text and lightens it under light
  // text.
  paint(glm::mix(theme.button, theme.text, 0.15f), {ImGuiCol_ButtonActive, ImGuiCol_HeaderActive});
  paint(theme.accent, {ImGuiCol_CheckMark, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive,
                       ImGuiCol_PlotHistogram});
  paint(WithAlpha(theme.accent, 0.35f), {ImGuiCol_TextSelectedBg});
  return style;
}
