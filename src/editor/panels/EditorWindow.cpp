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
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Gui.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "ui/PopupView.h"
#include "ui/hud/GameView.h"
#include "util/Log.h"

namespace {

using EditorMode = LevelEditor::EditorMode;
using LevelState = LocalDB::LevelState;

// Canvas units.
constexpr float kWidth = 365.0f;
constexpr float kMargin = 5.0f;
constexpr float kTopBesideField = 90.0f;  // below the game's buttons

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
  const Vec2 position = Position(Gui::ScreenSize(*this));
  const bool browsing =
      Editor().IsEditing() && panel_ == Panel::Modes && Editor().selected.obstacle;

  Gui::Begin(*this);
  for (const auto& [what, size] : kSpacing) ImGui::PushStyleVar(what, {size.x, size.y});
  if (const Gui::Window window{*this,
                               {.title = fmt::format("Level ID: {}###Editor", Editor().level_id),
                                .position = position,
                                .size = {kWidth, 0.0f}}}) {
    SetupEditor();
    const ImGuiStyle& style = ImGui::GetStyle();
    const float height = ImGui::GetCursorPosY() + style.WindowPadding.y - style.ItemSpacing.y;
    // It does not sink again between obstacles, so that "<" and ">" stay under the finger.
    height_ = std::exchange(browsing_, browsing) && browsing ? std::max(height_, height) : height;
    if (const auto pull = Gui::WindowDrag()) draggedTo_ = position + *pull;
  }
  ImGui::PopStyleVar(std::size(kSpacing));
}

// Beside the field where the screen has room, otherwise over its foot; always all on the screen.
Vec2 EditorWindow::Position(Vec2 screen) const {
  const float fieldRight = (screen.x + Canvas::kLeastSize.x) / 2;
  const bool beside = screen.x - fieldRight >= kWidth + 2 * kMargin;
  const Vec2 home = beside ? Vec2((fieldRight + screen.x - kWidth) / 2, kTopBesideField)
                           : Vec2((screen.x - kWidth) / 2, screen.y);
  const Vec2 farthest = screen - Vec2(kWidth, height_) - kMargin;
  return glm::max(glm::min(draggedTo_.value_or(home), farthest), Vec2(kMargin));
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
  if (Game().localDB->isAdmin && edits.Button("Flip Horizontal")) {
    ChangeLevel(LevelEdits::FlipHorizontal);
  }
  edits.AlignRight({"Clear"});
  if (edits.Button("Clear")) ClearPopup();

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
