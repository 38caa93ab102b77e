/*
 * Runs ImGui for the windows above the canvases, feeding it the engine's input and turning its
 * draw data into Painter triangles. A frame goes from BeginFrame(), which also creates the context
 * and font when needed, through the windows' own calls, to EndFrame() and then Paint().
 * NoteControl() and NoteText() gather what the windows show during the frame, and the List methods
 * report it. ImGui works in units from the top left with y down, the engine in pixels from the
 * bottom left, so points are flipped and scaled in between.
 */
#include "engine/widgets/gui/GuiLayer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <span>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/gui/GuiStyle.h"
#include "engine/widgets/text/Fonts.h"
#include "platform/Input.h"

namespace {

constexpr float kFontSize = 14.0f;       // units
constexpr float kShortestFrame = 1e-4f;  // seconds; ImGui insists that time passes

// Latin, Cyrillic, dashes, quotes and the like.
constexpr ImWchar kGlyphRanges[] = {0x20, 0x17f, 0x400, 0x4ff, 0x2010, 0x2027, 0};

constexpr std::pair<ImGuiKey, Key> kKeys[] = {{ImGuiKey_Tab, Key::Tab},
                                              {ImGuiKey_LeftArrow, Key::Left},
                                              {ImGuiKey_RightArrow, Key::Right},
                                              {ImGuiKey_UpArrow, Key::Up},
                                              {ImGuiKey_DownArrow, Key::Down},
                                              {ImGuiKey_PageUp, Key::PageUp},
                                              {ImGuiKey_PageDown, Key::PageDown},
                                              {ImGuiKey_Home, Key::Home},
                                              {ImGuiKey_End, Key::End},
                                              {ImGuiKey_Delete, Key::Delete},
                                              {ImGuiKey_Backspace, Key::Backspace},
                                              {ImGuiKey_Space, Key::Space},
                                              {ImGuiKey_Enter, Key::Enter},
                                              {ImGuiKey_Escape, Key::Escape},
                                              {ImGuiKey_A, Key::A},
                                              {ImGuiKey_C, Key::C},
                                              {ImGuiKey_V, Key::V},
                                              {ImGuiKey_X, Key::X},
                                              {ImGuiKey_Y, Key::Y},
                                              {ImGuiKey_Z, Key::Z}};

// Flips v as well as splitting the packed colour, whose channels lie where ImGui's shift constants
// say.
DrawList::Vertex ToVertex(const ImDrawVert& vertex) {
  return {{vertex.pos.x, vertex.pos.y},
          {vertex.uv.x, 1.0f - vertex.uv.y},
          Pixel(glm::uvec4(vertex.col) >> glm::uvec4(IM_COL32_R_SHIFT, IM_COL32_G_SHIFT,
                                                     IM_COL32_B_SHIFT, IM_COL32_A_SHIFT))};
}

}  // namespace

struct GuiLayer::Context {
  ~Context() { ImGui::DestroyContext(&imgui); }

  ImGuiContext& imgui = *ImGui::CreateContext();
};

GuiLayer::GuiLayer(Engine& engine) : engine_(engine) {}

GuiLayer::~GuiLayer() = default;

// Works only while a context that BeginFrame has set up is current, since the pointer comes from
// that context's UserData.
GuiLayer& GuiLayer::Current() { return *static_cast<GuiLayer*>(ImGui::GetIO().UserData); }

void GuiLayer::SetTheme(const Gui::Theme& theme) {
  theme_ = theme;
  // Before the first frame there is no context to style. The theme is kept, and BeginFrame applies
  // it.
  if (context_) context_->imgui.Style = MakeGuiStyle(theme);
}

void GuiLayer::BeginFrame(std::optional<float> pixelsPerUnit) {
  // Further calls in the same frame do nothing, so the first caller's pixelsPerUnit holds for all
  // of it.
  if (std::exchange(inFrame_, true)) return;
  if (!context_) {
    context_ = std::make_unique<Context>();
    SetTheme(theme_);
    ImGuiIO& io = context_->imgui.IO;
    io.UserData = this;
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Maps each ImGui key to its own number, so FeedInput can index KeysDown by ImGuiKey.
    for (const auto& entry : kKeys) io.KeyMap[entry.first] = entry.first;
  }
  ImGui::SetCurrentContext(&context_->imgui);

  screenSize_ = engine_.screenSize();
  const float scale = pixelsPerUnit.value_or(Canvas::PixelsPerUnit(screenSize_));
  // The font is made for one scale and must be rebuilt with it. This needs the context to be
  // current and has to happen before NewFrame, which uses the font.
  if (std::exchange(scale_, scale) != scale) LoadFont();
  ImGui::GetIO().DisplaySize = {screenSize_.x / scale, screenSize_.y / scale};
  ImGui::GetIO().DeltaTime = std::max(engine_.scene().time().realDelta, kShortestFrame);
  FeedInput();

  // ImGui's commands hold bare texture pointers. This list owns the textures until the next frame
  // begins, and Paint looks them up in it.
  pictures_.assign(1, font_);
  controls_.clear();
  texts_.clear();
  ImGui::NewFrame();
}

void GuiLayer::EndFrame() {
  // True only if BeginFrame was called since the last EndFrame. Otherwise the windows are gone,
  // and the finger they followed is let go.
  shown_ = std::exchange(inFrame_, false);
  if (shown_) {
    ImGui::Render();
  } else {
    finger_.reset();
  }
}

void GuiLayer::Paint(Painter& painter) {
  // NewFrame makes the previous draw data invalid, so there is nothing to paint in the middle of a
  // frame.
  if (!shown_ || inFrame_) return;
  ImGui::SetCurrentContext(&context_->imgui);
  const ImDrawData& data = *ImGui::GetDrawData();
  // At scale 2 in a window 600 pixels high, the unit point (10, 20) becomes pixel (20, 560).
  const glm::mat3x2 toScreen(Vec2(scale_, 0.0f), Vec2(0.0f, -scale_), Vec2(0.0f, screenSize_.y));

  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const auto picture = std::ranges::find(pictures_, command.TextureId, &TexturePtr::get);
      // An empty command must be skipped before minmax, which needs at least one index.
      if (command.ElemCount == 0 || picture == pictures_.end()) continue;
      const std::span used(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
      // Commands share one vertex buffer, so only the stretch this one uses is copied and its
      // indices are shifted to match. Indices between 40 and 47 give 8 vertices, numbered 0 to 7.
      const auto [first, last] = std::ranges::minmax(used);
      vertices_.clear();
      indices_.clear();
      for (int i = first; i <= last; ++i) {
        vertices_.push_back(ToVertex(list->VtxBuffer[command.VtxOffset + i]));
      }
      for (const ImDrawIdx index : used) indices_.push_back(index - first);

      const ImVec4& clip = command.ClipRect;
      // ImGui's clip holds left, top, right and bottom. With y flipped, left and bottom (x, w)
      // make the minimum corner.
      painter.SetState({.toScreen = toScreen,
                        .clip = Rect{toScreen * Vec3(clip.x, clip.w, 1.0f),
                                     toScreen * Vec3(clip.z, clip.y, 1.0f)}});
      painter.Triangles(vertices_, indices_, *picture);
    }
  }
}

// Has to be called straight after the item it describes, because it reads ImGui's data on the last
// item.
void GuiLayer::NoteControl(std::string_view label) {
  const ImGuiContext& imgui = context_->imgui;
  if (!ImGui::IsItemVisible() || imgui.CurrentWindow->Hidden) return;
  const std::size_t split = label.find("##");
  const std::string shown(label.substr(0, split));
  if (!shown.empty()) texts_.push_back(shown);
  // A disabled control still shows its label, so it counts as text but not as something to press.
  if (imgui.LastItemData.InFlags & ImGuiItemFlags_Disabled) return;

  // An item's rectangle takes in the label to its right, which may not answer to a press.
  ImRect area = imgui.LastItemData.NavRect;
  // Cut to what its window shows, so that the centre of a half-scrolled item is still a point on
  // it.
  area.ClipWithFull(imgui.CurrentWindow->ClipRect);
  const Vec2 point = Flipped(Vec2(area.GetCenter().x, area.GetCenter().y) * scale_);
  // ImGui hides a label from "##" on: "Save##row3" shows "Save" and is named "row3". Without the
  // mark, the name is the shown text.
  const std::string name =
      split == label.npos ? shown : std::string(label.substr(label.rfind('#') + 1));
  // The root window is kept because WindowAt answers with roots, and ListControls compares the
  // two.
  controls_.push_back({{name, shown, point}, imgui.CurrentWindow->RootWindow});
}

void GuiLayer::NoteText(std::string_view text) {
  if (!text.empty()) texts_.emplace_back(text);
}

void* GuiLayer::UsePicture(std::string_view name) {
  // The pointer serves as ImGui's texture id, and is good until the next BeginFrame empties the
  // list.
  return pictures_.emplace_back(engine_.renderer().LoadTexture(name)).get();
}

bool GuiLayer::IsTyping() const { return shown_ && context_->imgui.IO.WantTextInput; }

void GuiLayer::ListControls(std::vector<VisibleControl>& controls) const {
  for (const auto& [control, window] : controls_) {
    // Leaves out controls under another window. With no windows shown WindowAt gives null, so the
    // controls left from the last frame drop out too.
    if (WindowAt(control.point) == window) controls.push_back(control);
  }
}

void GuiLayer::ListTexts(std::vector<std::string>& texts) const {
  if (shown_) texts.insert(texts.end(), texts_.begin(), texts_.end());
}

// Made for this window's pixels, and scaled back to units.
void GuiLayer::LoadFont() {
  ImGuiIO& io = ImGui::GetIO();
  ImFontConfig config;
  // Scale 1.5 makes a 21-pixel font, drawn at 14/21 of its size in units, so it maps one to one
  // onto pixels. Scales below 1 still use 14 pixels.
  config.SizePixels = std::max(std::round(kFontSize * scale_), kFontSize);
  config.OversampleH = config.OversampleV = 2;
  config.GlyphRanges = kGlyphRanges;
  io.FontGlobalScale = kFontSize / config.SizePixels;
  io.Fonts->Clear();
  if (const std::string file = engine_.ui().fonts().MainFile(); !file.empty()) {
    io.Fonts->AddFontFromFileTTF(file.c_str(), config.SizePixels, &config);
  } else {
    io.Fonts->AddFontDefault(&config);
  }

  unsigned char* coverage = nullptr;
  glm::ivec2 size;
  io.Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    // White with the coverage as alpha, so the vertex colour alone decides the colour of a letter.
    for (int x = 0; x < size.x; ++x) bitmap.at(x, y) = {255, 255, 255, *coverage++};
  }
  font_ = std::make_shared<Texture>(std::move(bitmap), TextureDef{.mipmaps = false});
  io.Fonts->SetTexID(font_.get());
}

void GuiLayer::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  const Input& input = engine_.input();

  // ImGui knows one pointer: the first finger to land while its windows are up.
  Vec2 pointer = input.pointer();
  for (const Touch& touch : input.touches()) {
    // Needs windows from the last frame, so a touch that began before they appeared never becomes
    // a press.
    if (!finger_ && shown_ && touch.phase == TouchPhase::Began) finger_ = touch.finger;
    if (finger_ != touch.finger) continue;
    // A cancelled touch moves the pointer off the screen, so that letting go does not click what
    // was under it.
    pointer = touch.phase == TouchPhase::Canceled ? Vec2(-1.0f) : touch.position;
    // Cleared before MouseDown is set below: in the frame of the lift ImGui sees the button up at
    // the finger's last position.
    if (touch.IsLifting()) finger_.reset();
    break;
  }
  // After a frame without windows, an item that was held or edited must not carry on when they
  // return.
  if (!shown_) ImGui::ClearActiveID();
  pointer = Flipped(pointer) / scale_;
  io.MousePos = {pointer.x, pointer.y};
  io.MouseDown[0] = finger_.has_value();
  io.MouseWheel = input.scroll();

  // Each press, auto-repeat included, is a fresh stroke of one frame.
  for (const auto& [slot, key] : kKeys) {
    io.KeysDown[slot] = input.WasPressed(key);
    // A negative duration is ImGui's mark for a key that was up, so NewFrame takes a key that is
    // down for a new press.
    io.KeysDownDuration[slot] = -1.0f;
  }
  io.KeyCtrl = input.IsHeld(Key::LeftControl) || input.IsHeld(Key::RightControl);
  io.KeyShift = input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift);
  io.KeyAlt = input.IsHeld(Key::LeftAlt);
  io.AddInputCharactersUTF8(input.typedText().c_str());
}

const void* GuiLayer::WindowAt(Vec2 pixels) const {
  // Also guards the context, which exists once a frame has been shown.
  if (!shown_) return nullptr;
  const Vec2 point = Flipped(pixels) / scale_;
  const ImVector<ImGuiWindow*>& windows = context_->imgui.Windows;
  // ImGui keeps its windows from back to front, so the search runs from the end.
  for (int i = windows.Size - 1; i >= 0; --i) {
    const ImGuiWindow& window = *windows[i];
    // While a frame is being laid out, the windows still to come were only active.
    const bool up = (window.Active || (inFrame_ && window.WasActive)) && !window.Hidden;
    if (!up || (window.Flags & ImGuiWindowFlags_NoMouseInputs)) continue;
    // A modal window answers for every point, even outside its rectangle, as it shuts off the
    // windows behind it.
    if ((window.Flags & ImGuiWindowFlags_Modal) ||
        window.OuterRectClipped.Contains(ImVec2(point.x, point.y))) {
      return window.RootWindow;
    }
  }
  return nullptr;
}
