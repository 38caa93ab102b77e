#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/widgets/Gui.h"
#include "engine/widgets/UiSystem.h"

class Engine;
class Painter;

// Runs Dear ImGui in the frames that ask for it: feeds it the input and paints what it made.
// What it says about windows holds for the last finished frame.
class GuiLayer {
 public:
  explicit GuiLayer(Engine& engine);
  ~GuiLayer();

  // The one whose frame is being laid out.
  static GuiLayer& Current();

  void SetTheme(const Gui::Theme& theme);

  // In canvas units unless given others. Does nothing the second time in a frame.
  void BeginFrame(std::optional<float> pixelsPerUnit = std::nullopt);
  void EndFrame();
  void Paint(Painter& painter);

  float pixelsPerUnit() const { return scale_; }

  // Of the item that ImGui made last.
  void NoteControl(std::string_view label);
  void NoteText(std::string_view text);
  // The id under which ImGui can draw this texture in this frame; null if it is missing.
  void* UsePicture(std::string_view name);

  bool Covers(Vec2 pixels) const { return WindowAt(pixels) != nullptr; }
  bool IsTyping() const;
  void ListControls(std::vector<VisibleControl>& controls) const;
  void ListTexts(std::vector<std::string>& texts) const;

 private:
  struct Context;
  struct NotedControl {
    VisibleControl control;
    const void* window;
  };

  void LoadFont();
  void FeedInput();
  const void* WindowAt(Vec2 pixels) const;
  Vec2 Flipped(Vec2 pixels) const { return {pixels.x, screenSize_.y - pixels.y}; }

  Engine& engine_;
  Gui::Theme theme_;
  std::unique_ptr<Context> context_;
  bool inFrame_ = false;
  bool shown_ = false;
  Vec2 screenSize_;
  float scale_ = 0.0f;  // pixels per unit
  std::optional<int> finger_;

  TexturePtr font_;
  std::vector<TexturePtr> pictures_;
  std::vector<NotedControl> controls_;
  std::vector<std::string> texts_;
  std::vector<DrawList::Vertex> vertices_;  // scratch
  std::vector<std::uint32_t> indices_;
};
