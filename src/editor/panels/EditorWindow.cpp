#include "editor/panels/EditorWindow.h"

#include <imgui.h>

#include "core/GameManager.h"
#include "editor/EditorViewScript.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEdits.h"
#include "editor/handles/LevelHandles.h"
#include "editor/panels/Choosers.h"
#include "editor/panels/PanelLayout.h"
#include "editor/panels/SelectionPanel.h"
#include "editor/publish/PublishFlow.h"
#include "engine/Engine.h"
#include "engine/widgets/Gui.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "ui/PopupView.h"
#include "ui/hud/GameView.h"
#include "util/Log.h"

namespace {

using EditorMode = LevelEditor::EditorMode;
using LevelState = LocalDB::LevelState;

// The window measures in units of its own, so that it takes the same share of every phone's width:
// less on a tablet, and never more than a point (1/72 inch) a unit.
constexpr float kNativeWidth = 350.0f;  // of the window, in its units
constexpr float kShareOfWidth = 0.82f;
constexpr float kTabletAspect = 0.7425f;  // width over height, above which a screen is a tablet's
constexpr float kTabletShrink = 0.8f;
constexpr float kPointsPerInch = 72.0f;

// Where its units begin, in pixels from the screen's top left corner.
constexpr float kOriginLeft = 30.0f;
constexpr float kOriginTopPerWidth = 0.05f / kNativeWidth;  // of the screen's width

// Its top at first: these divided by the screen's aspect, in its units. It lies below the field
// of a narrow phone, and a little lower still on a tablet.
constexpr float kHomeTop = 330.0f;
constexpr float kNarrowAspect = 0.5f;
constexpr float kNarrowHomeTop = 370.0f;
constexpr float kTabletHomeTop = 1.15f;  // times the rest

constexpr float kShownBelow = 80.0f;  // pixels of its top that a drag down leaves on the screen

// Tighter than the other windows: this one covers the level.
constexpr std::pair<ImGuiStyleVar, Vec2> kSpacing[] = {{ImGuiStyleVar_WindowPadding, {8, 7}},
                                                       {ImGuiStyleVar_FramePadding, {8, 5}},
                                                       {ImGuiStyleVar_ItemSpacing, {4, 4}}};

constexpr std::string_view kNotYours = "This is not your level – edit anyway?";

LevelEditor& Editor() { return *LevelEditor::instance; }

bool CanClone() {
  const LevelState state = Game().level.state;
  return (state == LevelState::InReview || state == LevelState::Live) &&
         (Game().localDB->isAdmin || Editor().IsOwnLevel());
}

std::string_view BannerText() {
  const bool own = Editor().IsOwnLevel();
  switch (Editor().editorMode) {
    case EditorMode::InReview:
      return own ? "Your level is in review, if you edit now you will need to publish it again."
                 : kNotYours;
    case EditorMode::Ready:
      return "Your level is ready to publish, if you edit now you will need to make a new "
             "solution.";
    case EditorMode::Deleted:
      return "Your level has been removed.";
    default:
      if (!Game().localDB->isAdmin) return Editor().notAllowedReason;
      return own ? "This level is LIVE – edit anyway?" : kNotYours;
  }
}

void ChangeLevel(void (*edit)(LevelData&)) {
  edit(*Game().levelData);
  Editor().UpdateScene(true);
}

// Pixels per unit of the window.
float GuiScale(Vec2 screen, float dpi) {
  float scale = screen.x * kShareOfWidth / kNativeWidth;
  if (screen.x / screen.y > kTabletAspect) scale *= kTabletShrink;
  return std::min(scale, dpi / kPointsPerInch);
}

Vec2 Origin(Vec2 screen) { return {kOriginLeft, screen.x * kOriginTopPerWidth}; }

Vec2 Home(Vec2 screen) {
  const float aspect = screen.x / screen.y;
  float top = (aspect < kNarrowAspect ? kNarrowHomeTop : kHomeTop) / aspect;
  if (aspect > kTabletAspect) top *= kTabletHomeTop;
  return {0.0f, top};
}

// It may hang below the screen but for a strip at its top; its other edges stay on the screen.
Vec2 OnScreen(Vec2 position, Vec2 screen, float scale) {
  const Vec2 first = -Origin(screen) / scale;
  const Vec2 last = screen / scale + first - Vec2(kNativeWidth, 0.0f);
  position.y = std::max(std::min(position.y, (screen.y - kShownBelow) / scale), first.y);
  position.x = std::clamp(position.x, first.x, std::max(first.x, last.x));
  return position;
}

void SetAllSand(bool sand) {
  std::vector<bool>& cells = Game().levelData->soilItems;
  cells.assign(cells.size(), sand);
  Editor().UpdateScene(true);
}

}  // namespace

// ---- The window

void EditorWindow::OnGui() {
  if (!Editor().levelEditorEnabled || Editor().publish().isTakingScreenshot() ||
      PopupView::instance->active()) {
    return;
  }
  const Vec2 screen = engine().screenSize();
  const float scale = GuiScale(screen, engine().screenDpi());
  if (std::exchange(laidOutFor_, screen) != screen) position_ = Home(screen);
  position_ = OnScreen(position_, screen, scale);

  if (!Gui::Begin(*this, scale)) return;  // for the frame in which it takes over from the menu
  for (const auto& [what, size] : kSpacing) ImGui::PushStyleVar(what, {size.x, size.y});
  if (const Gui::Window window{*this,
                               {.title = fmt::format("Level ID: {}###Editor", Editor().level_id),
                                .position = Origin(screen) / scale + position_,
                                .size = {kNativeWidth, 0.0f}}}) {
    SetupEditor();
    if (const auto pull = Gui::WindowDrag()) position_ += *pull;
  }
  ImGui::PopStyleVar(std::size(kSpacing));
}

void EditorWindow::OpenPanel(Panel panel) {
  const bool sand = panel == Panel::Sand;
  if (sand == (std::exchange(panel_, panel) == Panel::Sand)) return;
  EditorViewScript::instance->ShowSandGrid(sand);
  GameView::instance->SetShown(!sand);
  Editor().handles().SetHidden(sand);
}

void EditorWindow::ClosePanel() { OpenPanel(Panel::Modes); }

void EditorWindow::SetupEditor() {
  switch (panel_) {
    case Panel::Modes:
      return SetupModePanel();
    case Panel::Sand:
      return SetupSandPanel();
    case Panel::Misc:
      return SetupMiscPanel();
    case Panel::AddBall:
    case Panel::AddObstacle:
      const bool added =
          panel_ == Panel::AddBall ? SetupChooseBallMenu() : SetupChooseObstacleMenu();
      if (Gui::Button("Done") || added) ClosePanel();
  }
}

// ---- The modes

void EditorWindow::SetupModePanel() {
  LevelEditor& editor = Editor();
  if (!Game().isRecordingSolution) {
    constexpr std::string_view kModes[] = {"Play", "Edit", "Publish"};
    if (const auto picked = Toolbar(kModes, static_cast<int>(editor.editorMode))) {
      editor.PickMode(static_cast<EditorMode>(*picked));
    }
  }
  switch (editor.editorMode) {
    case EditorMode::Play:
      if (Game().level.state != LevelState::New) editor.publish().SetupFeedbackButton();
      return;
    case EditorMode::Edit:
      return SetupEditMode();
    case EditorMode::Publish:
      return editor.publish().SetupPublishMenu();
    default:
      return SetupBanner();
  }
}

// Says why the level cannot be edited as it is.
void EditorWindow::SetupBanner() {
  PublishFlow& publish = Editor().publish();
  const EditorMode mode = Editor().editorMode;
  const bool removed = mode == EditorMode::Deleted;
  Gui::Text(BannerText());
  if (removed) publish.FetchLevelFeedbackIfMissing();

  const bool mayReopen = mode != EditorMode::NotAllowed || Game().localDB->isAdmin;
  if (mayReopen && Gui::Button(removed ? "Makeover" : "Edit anyway")) {
    if (mode != EditorMode::Ready) publish.ForgetFeedback();
    return Editor().Reopen();
  }
  if (!removed) publish.SetupCloneButtons(CanClone());
}

// ---- Edit mode

void EditorWindow::SetupEditMode() {
  constexpr std::string_view kLabels[] = {"Edit Sand", "Add ball", "Add obstacle", "Misc"};
  constexpr Panel kPanels[] = {Panel::Sand, Panel::AddBall, Panel::AddObstacle, Panel::Misc};
  if (const auto picked = ButtonRow(kLabels)) OpenPanel(kPanels[*picked]);
  SetupSelectionPanel();
}

void EditorWindow::SetupSandPanel() {
  Gui::Text("Remove or add sand by tapping the boxes.");
  FlowRow row;
  if (row.Button("Done")) ClosePanel();
  row.AlignRight({"All On", "All Off"});
  if (row.Button("All On")) SetAllSand(true);
  if (row.Button("All Off")) SetAllSand(false);
}

void EditorWindow::SetupMiscPanel() {
  Editor().publish().SetupCloneButtons(CanClone());
  FlowRow edits;
  if (edits.Button("Move Up")) ChangeLevel(LevelEdits::MoveUp);
  if (edits.Button("Move Down")) ChangeLevel(LevelEdits::MoveDown);
  edits.AlignRight({"Clear"});
  if (edits.Button("Clear")) ClearPopup();
  if (Game().localDB->isAdmin && Gui::Button("Flip Horizontal")) {
    ChangeLevel(LevelEdits::FlipHorizontal);
  }

  FlowRow last;
  if (last.Button("Done")) ClosePanel();
  last.AlignRight({"PDF Guide"});
  ImGui::BeginDisabled(GameGlobals::editorGuideUrl.empty());
  if (last.Button("PDF Guide")) platform().device.OpenUrl(GameGlobals::editorGuideUrl);
  ImGui::EndDisabled();
}

void EditorWindow::ClearPopup() {
  PopupView::instance->Setup({.title = "Are you sure you want to clear your level?",
                              .acceptText = "Yes!",
                              .declineText = "Cancel",
                              .acceptAction = [this] { ClearConfirmed(); }});
}

void EditorWindow::ClearConfirmed() {
  // A link may have led elsewhere while the question was up.
  if (panel_ != Panel::Misc) return;
  GameManager& game = Game();
  game.levelData = std::make_shared<LevelData>();
  game.levelData->creator = game.localDB->username;
  game.levelData->level_id = Editor().level_id;
  ClosePanel();
  Editor().UpdateScene(true);
}
