/*
 * Joins the canvases' tree, the pointer router, the keyboard focus and the ImGui windows into one
 * UI. HandleInput() fits the canvases, notes which fingers landed on windows, routes touches and
 * then gives keys to the focused field. RunGui() lays out the windows, and Paint() draws the
 * canvases with the windows on top. The queries flatten the tree again, so they answer for the
 * scene as it is at the call.
 */
#include "engine/widgets/UiSystem.h"

#include "engine/Engine.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/gui/GuiLayer.h"
#include "engine/widgets/text/Fonts.h"
#include "engine/widgets/text/GlyphAtlas.h"
#include "platform/Input.h"

namespace {

// Where a control is tried, as fractions of its visible part, until a point is found uncovered.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// The part of the node that is in the window, if any.
std::optional<Rect> OnScreen(const UiTree::Node& node, Vec2 screenSize) {
  const Rect screen{{}, screenSize};
  const Rect visible = node.VisibleRect();
  // Both corners are clamped to the window. A rectangle from x = 900 to 1000 in a window 800 wide
  // collapses to 800..800, has no area and counts as not visible.
  const Rect part{screen.ClosestPoint(visible.min), screen.ClosestPoint(visible.max)};
  return part.size().x * part.size().y > 0.0f ? std::optional(part) : std::nullopt;
}

std::optional<Vec2> PointThatHits(const SceneObject& control, const Rect& area,
                                  const PointerRouter& router) {
  // Tries up to 25 points, the centre first. For an area at (100, 100) of size (200, 40) that is
  // (200, 120), then (200, 110). A control that is uncovered only between the probes is not found.
  for (const float x : kProbes) {
    for (const float y : kProbes) {
      const Vec2 point = area.min + Vec2(x, y) * area.size();
      if (router.PressableAt(point) == &control) return point;
    }
  }
  return std::nullopt;
}

bool Shows(const Text& text) {
  return text.running() && text.color().a > 0.0f && !text.text().empty();
}

std::string LabelOf(const SceneObject& control) {
  for (const Text* text : control.GetAllInChildren<Text>()) {
    if (Shows(*text)) return text->PlainText();
  }
  return {};
}

}  // namespace

// Members are built in the order of their declaration, which matters: the atlas takes the fonts,
// the painter the atlas and the router the tree. They are destroyed in reverse, so none outlives
// what it was given.
UiSystem::UiSystem(Engine& engine)
    : engine_(engine),
      fonts_(std::make_unique<Fonts>()),
      atlas_(std::make_unique<GlyphAtlas>(*fonts_)),
      painter_(std::make_unique<Painter>(*atlas_)),
      tree_(std::make_unique<UiTree>()),
      gui_(std::make_unique<GuiLayer>(engine)),
      router_(std::make_unique<PointerRouter>(engine, *tree_)) {}

// Defined here because the header only declares the types that the unique_ptrs must delete.
UiSystem::~UiSystem() = default;

bool UiSystem::IsPointerOverUi(Vec2 screenPosition) const {
  if (router_->HoldsFingerAt(screenPosition) || gui_->Covers(screenPosition)) return true;
  // NodeAt searches the nodes of the last Flatten, so they are renewed first.
  tree_->Flatten();
  return tree_->NodeAt(screenPosition) != nullptr;
}

bool UiSystem::IsPointerOverWindow(Vec2 screenPosition) const {
  return gui_->Covers(screenPosition);
}

bool UiSystem::IsTyping() const { return focus_ || gui_->IsTyping(); }

std::vector<VisibleControl> UiSystem::VisibleControls() const {
  std::vector<VisibleControl> controls;
  for (const UiTree::Node& node : tree_->Flatten()) {
    const SceneObject& object = node.rect->object();
    const auto area = OnScreen(node, engine_.screenSize());
    if (!area || !HasRunning<PointerListener>(object)) continue;
    if (const auto point = PointThatHits(object, *area, *router_)) {
      controls.push_back({object.name(), LabelOf(object), *point});
    }
  }
  gui_->ListControls(controls);
  return controls;
}

std::vector<std::string> UiSystem::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const UiTree::Node& node : tree_->Flatten()) {
    if (!OnScreen(node, engine_.screenSize())) continue;
    ForEachRunning<Text>(node.rect->object(), [&](const Text& text) {
      if (Shows(text)) texts.push_back(text.PlainText());
    });
  }
  gui_->ListTexts(texts);
  return texts;
}

bool UiSystem::HasGlyph(char32_t character) const {
  // Index 0 is the missing glyph of a TrueType font.
  return fonts_->Find(character, FontWeight::Bold).index != 0;
}

void UiSystem::HandleInput() {
  tree_->FitCanvases();
  for (const Touch& touch : engine_.input().touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    // Finger numbers can come round again, so a new touch first clears the old answer. An entry
    // outlasts the lift, and BeganOnWindow still holds in that frame.
    windowFingers_.erase(touch.finger);
    if (gui_->Covers(touch.position)) windowFingers_.insert(touch.finger);
  }
  router_->HandleTouches();
  // Checked after the touches and before the keys, so that a field which has just been disabled
  // gets no more typing.
  if (focus_ && !focus_->interactable()) focus_ = nullptr;
  if (focus_) focus_->HandleKeys(engine_.input());
}

void UiSystem::RunGui(const std::function<void()>& windows) {
  windows();
  // Runs even if `windows` began no frame, which is how the layer learns that nothing is shown.
  gui_->EndFrame();
}

const DrawList& UiSystem::Paint() {
  painter_->Begin();
  for (const UiTree::Node& node : tree_->Flatten()) {
    painter_->SetState(node.state);
    ForEachRunning<Graphic>(node.rect->object(), [&](const Graphic& graphic) {
      // RoundedRect and Text scale all their colours by this alpha, so at zero they would draw
      // nothing.
      if (graphic.color().a > 0.0f) graphic.Paint(*painter_);
    });
  }
  gui_->Paint(*painter_);
  return painter_->Finish();
}

void UiSystem::AddCanvas(Canvas& canvas) { tree_->AddCanvas(canvas); }

InputField* UiSystem::focus() const { return focus_.get(); }

void UiSystem::SetFocus(InputField* field) { focus_ = field; }
