#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/Input.h"
#include "util/Event.h"
#include "util/Math.h"

// Why there can be no window, in one line for the player.
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowDef {
  std::optional<glm::ivec2> size;  // portrait and fitted to the display when not given
  bool offscreen = false;          // a real context, but no display is needed
};

// A window with its OpenGL ES 3 context, current on the thread that made it. Its own framebuffer
// is plain colour: depth and multisampling are the renderer's business.
class Window {
 public:
  // Throws WindowError.
  explicit Window(const WindowDef& def);
  ~Window();

  // Hands what the player did since the last call to `input`. False once the window is closed.
  bool PumpEvents(Input& input);

  // Shows the frame, waiting for the display if it lets us.
  void Present();

  // Brings the window to the front, where the desktop allows it.
  void Raise();

  glm::ivec2 size() const;  // pixels
  float dpi() const;

  Event<bool> focusChanged;

 private:
  void SetFocused(bool focused, Input& input);

  struct Native;
  std::unique_ptr<Native> native_;
};
