/*
 * Draws the menu as an ImGui window, laid out anew on each frame. OnGui() picks the layout by the
 * menu's page, and the controls act on the menu or the list in the moment they are drawn. On the
 * levels page they come before the list's Refresh(), so the rows below already follow a tab or
 * stage chosen in the same frame. What the user types or ticks is kept in members between frames.
 */
#include "editor/browser/MenuWindow.h"

#include <fmt/core.h>
#include <imgui.h>

#include "core/GameManager.h"
#include "editor/LevelEditorMenu.h"
#include "editor/browser/LevelList.h"
#include "editor/panels/PanelLayout.h"
#include "engine/Engine.h"
#include "engine/widgets/Gui.h"
#include "platform/Input.h"
#include "ui/PopupView.h"
#include "ui/kit/Look.h"

namespace {

// Canvas units.
constexpr float kWidth = 351.0f;
constexpr float kTop = 80.0f;  // below the back button
constexpr float kLabelColumn = 100.0f;
constexpr float kIdWidth = 66.0f;
constexpr float kNumberWidth = 32.0f;
constexpr float kMarkSize = 20.0f;
constexpr float kArrowWidth = 32.0f;
constexpr float kSearchWidth = 110.0f;
constexpr Vec2 kRestOfLine{-1.0f, 0.0f};
constexpr Vec2 kMainButton{-1.0f, 36.0f};

// A label at the start of a line of controls.
void Lead(std::string_view text, float nextColumn) {
  ImGui::AlignTextToFramePadding();
  Gui::Text(text);
  ImGui::SameLine(nextColumn);
}

bool Arrow(const std::string& label, bool shown) {
  if (shown) return Gui::Button(label, {kArrowWidth, 0.0f});
  // Fills the arrow's space, so that the one after it does not move.
  ImGui::Dummy({kArrowWidth, ImGui::GetFrameHeight()});
  return false;
}

// One line, cut off at the window's x `right`.
void ClippedText(std::string_view text, float right) {
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  // `right` counts from the window's edge and clip rectangles from the screen's, so the window's
  // position is added.
  ImGui::PushClipRect(corner, {ImGui::GetWindowPos().x + right, corner.y + ImGui::GetFrameHeight()},
                      true);
  ImGui::AlignTextToFramePadding();
  Gui::Line(text.substr(0, text.find('\n')));
  ImGui::PopClipRect();
}

void Mark(std::string_view picture, Color color, float x) {
  ImGui::SameLine(x);
  ImGui::BeginGroup();
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + (ImGui::GetFrameHeight() - kMarkSize) / 2.0f);
  Gui::Image(picture, Vec2(kMarkSize), color);
  ImGui::EndGroup();
}

}  // namespace

MenuWindow::MenuWindow(LevelEditorMenu& menu) : menu_(menu), list_(menu.list()) {}

void MenuWindow::OnGui() {
  if (PopupView::instance->active()) return;  // the window would lie over it

  using Page = LevelEditorMenu::Page;
  // Read once, so a page changed by a control shows from the next frame on.
  const Page page = menu_.page();
  const Vec2 screen = Gui::ScreenSize(*this);
  const float height = page == Page::Levels ? screen.y - kTop - Metrics::kMargin : 0.0f;
  // A screen of another size gets a new window, in its middle.
  const Gui::Window window{*this,
                           {.title = fmt::format("Level Menu##{}x{}", screen.x, screen.y),
                            .position = {(screen.x - kWidth) / 2.0f, kTop},
                            .size = {kWidth, height},
                            .movable = true}};
  if (!window) return;

  switch (page) {
    case Page::Update:
      return Gui::Text(menu_.UpdateText());
    case Page::Disclaimer:
      return LayOutDisclaimer();
    case Page::Login:
      return LayOutLogin();
    case Page::Levels:
      password_.clear();
      return LayOutLevelMenu();
  }
}

void MenuWindow::LayOutDisclaimer() {
  Gui::Text("Disclaimer", Palette::kOrange);
  Gui::Checkbox("##Accept", accepted_);
  ImGui::SameLine();
  Gui::Text(LevelEditorMenu::DisclaimerText());
  // Asks about the text just drawn, so that tapping it works like the box. Nothing may be drawn in
  // between.
  if (ImGui::IsItemClicked()) accepted_ = !accepted_;
  ImGui::Spacing();
  // The button merely looks disabled and still reports taps, so the consent is tested too.
  if (Gui::Button("OK", kMainButton, accepted_ ? Palette::kGreen : Palette::kDisabled) &&
      accepted_) {
    menu_.AcceptDisclaimer();
    menu_.NewLevelButtonTapped();
  }
}

void MenuWindow::LayOutLogin() {
  Lead("Name:", kLabelColumn);
  Gui::InputText("##Name", username_);
  Lead("Password:", kLabelColumn);
  Gui::InputText("##Password", password_, true);
  // Leaving the field by a tap elsewhere deactivates it as well, hence the test for Enter. The
  // question is about the last item, so it must follow the field directly.
  const bool entered = ImGui::IsItemDeactivated() && engine().input().WasPressed(Key::Enter);

  // While a login is under way Enter is ignored too, so it is not submitted twice.
  if (menu_.loggingIn()) {
    ImGui::BeginDisabled();
    Gui::Button("Logging in... ", kMainButton);
    ImGui::EndDisabled();
  } else if (Gui::Button("Login", kMainButton, Palette::kGreen) || entered) {
    menu_.SubmitLogin(username_, password_);
  }
  LayOutFailure();
  ImGui::Spacing();
  Gui::Text(menu_.LoginText(), Palette::kSoftInk);
}

void MenuWindow::LayOutLevelMenu() {
  LayOutTabs();
  if (list_.tab() == SearchSelection::stages) LayOutStagePicker();
  if (list_.tab() == SearchSelection::advanced) LayOutSearch();
  LayOutFailure();
  list_.Refresh();

  const bool hasFooter = list_.tab() != SearchSelection::advanced;
  const float footer = hasFooter ? kMainButton.y + ImGui::GetStyle().ItemSpacing.y : 0.0f;
  LayOutList(ImGui::GetContentRegionAvail().y - footer);
  if (hasFooter) LayOutFooter();
}

void MenuWindow::LayOutTabs() {
  std::vector<std::string_view> titles;
  for (const LevelList::Tab& tab : list_.Tabs()) titles.push_back(tab.title);
  const int shown = static_cast<int>(list_.tab());
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0.0f, ImGui::GetStyle().FramePadding.y});
  if (const auto picked = Toolbar(titles, shown); picked && *picked != shown) {
    list_.SelectTab(static_cast<SearchSelection>(*picked));
  }
  ImGui::PopStyleVar();
}

void MenuWindow::LayOutStagePicker() {
  Lead("Picker:", 0.0f);
  constexpr std::string_view kTracks[] = {"Default", "Insane"};
  // The tracks' ids must follow one another in the order of the labels, since the index is added
  // to the first.
  const int chosen = list_.picker_id().value_or(0) - Rows::kMainTrack;
  if (const auto picked = Toolbar(kTracks, chosen); picked && *picked != chosen) {
    list_.SelectPicker(Rows::kMainTrack + *picked);
  }

  const std::optional<std::string> title = list_.StageTitle();
  if (!title) return;
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  // With a right edge of 340 and a spacing of 8 the arrows start at 340 - 64 - 8 = 268 and the
  // title is cut at 260.
  const float arrows = ImGui::GetContentRegionMax().x - 2.0f * kArrowWidth - spacing;
  if (Gui::Button("<", {kArrowWidth, 0.0f})) list_.MoveStage(-1);
  ImGui::SameLine();
  ClippedText(*title, arrows - spacing);
  ImGui::SameLine(arrows);
  if (Arrow(">", list_.stagesAfter() > 0)) list_.MoveStage(1);
  ImGui::SameLine();
  // Shown while a full jump of ten is possible; MoveStage() would shorten it otherwise.
  if (Arrow(">>", list_.stagesAfter() >= LevelList::kFastForward)) {
    list_.MoveStage(LevelList::kFastForward);
  }
}

void MenuWindow::LayOutSearch() {
  Lead("Enter level ID:", 0.0f);
  ImGui::SetNextItemWidth(kSearchWidth);
  Gui::InputText("##LevelID", input_level_id_);
  ImGui::SameLine();
  // The button is tested first so that it is drawn even in the frame in which Enter is pressed.
  if (!Gui::Button("Search", kRestOfLine) && !engine().input().WasPressed(Key::Enter)) return;
  if (const std::optional<int> missing = list_.Search(input_level_id_)) {
    // Asks for a level the database lacks; the answer marks the list stale, so that it is read
    // again.
    Game().localDB->GetLevel(
        *missing, [this](int, bool) { list_.Invalidate(); }, lifetime());
  }
}

void MenuWindow::LayOutList(float height) {
  const std::vector<LevelInfo>& rows = list_.rows();
  ImGui::PushID(static_cast<int>(list_.tab()));  // each tab keeps its own place in its list
  // NoMove keeps a drag on the rows from moving the window, as the drag is used for scrolling.
  ImGui::BeginChild("Levels", {0.0f, height}, true,
                    ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_NoMove);
  if (const auto pull = Gui::WindowDrag()) ImGui::SetScrollY(ImGui::GetScrollY() - pull->y);
  if (rows.empty()) Gui::Text(list_.EmptyMessage(), Palette::kSoftInk);
  // Lays out just the rows in view. It reckons with one height for all, so titles and levels must
  // both take a full frame's height.
  ImGuiListClipper visible;
  visible.Begin(static_cast<int>(rows.size()), ImGui::GetFrameHeightWithSpacing());
  while (visible.Step()) {
    for (int i = visible.DisplayStart; i < visible.DisplayEnd; ++i) LayOutRow(rows[i]);
  }
  ImGui::EndChild();
  ImGui::PopID();
}

void MenuWindow::LayOutRow(const LevelInfo& row) {
  if (row.isTitle()) {
    // Makes the line as high as one with a button, as the clipper needs.
    ImGui::AlignTextToFramePadding();
    return Gui::Text(row.text, Palette::kSoftInk);
  }
  const float right = ImGui::GetContentRegionMax().x;
  if (!row.numberField.empty()) Lead(row.numberField, ImGui::GetCursorPosX() + kNumberWidth);
  if (Gui::Button(std::to_string(*row.level_id), {kIdWidth, 0.0f})) menu_.OpenLevel(*row.level_id);
  ImGui::SameLine();
  // With a right edge of 340 and a spacing of 8 the check is at 292 and the chat mark at 320. The
  // text stops at 292 even if there are no marks.
  const float marks = right - 2.0f * kMarkSize - ImGui::GetStyle().ItemSpacing.x;
  ClippedText(row.text, marks);
  if (row.solved) Mark("Icons/Check", Palette::kGreen, marks);
  if (row.unreadFeedback) Mark("Icons/Chat", Palette::kBlue, right - kMarkSize);
}

void MenuWindow::LayOutFooter() {
  if (list_.tab() != SearchSelection::stages) {
    // The state is passed in, not branched on, so that EndDisabled() has its match even if the tap
    // changes it.
    ImGui::BeginDisabled(menu_.creatingLevel());
    if (Gui::Button("New Level", kMainButton, Palette::kGreen)) menu_.NewLevelButtonTapped();
    ImGui::EndDisabled();
  } else if (list_.StageTitle()) {
    Lead(fmt::format("{} solutions", list_.stageSolutions()), kWidth / 2.0f);
    if (list_.LacksSolutions() && Gui::Button("Download...", kRestOfLine)) {
      list_.DownloadSolutions();
    }
  }
}

void MenuWindow::LayOutFailure() const {
  if (!menu_.failure().empty()) Gui::Text(menu_.failure(), Palette::Darker(Palette::kRed));
}
