/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on Input.
 * Native owns the SDL objects and translates positions, so that the left mouse button and touches
 * both arrive as numbered fingers, in pixels counted from the bottom left. PumpEvents empties the
 * event queue and passes each event on, while SetFocused drops whatever is held when the window
 * loses focus.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/Device.h"
#include "platform/Resources.h"

namespace {

constexpr glm::ivec2 kStandardSize{540, 960};
constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar
constexpr float kStandardDpi = 96.0f;
constexpr int kMouseFinger = 0;

// clang-format off
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
  {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down},
  {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
  {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
  {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
  {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
  {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
  {SDLK_TAB, Key::Tab}, {SDLK_SPACE, Key::Space},
  {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt},
  {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
  {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
  {SDLK_a, Key::A}, {SDLK_c, Key::C}, {SDLK_v, Key::V},
  {SDLK_x, Key::X}, {SDLK_y, Key::Y}, {SDLK_z, Key::Z},
};
// clang-format on

[[noreturn]] void Fail(std::string_view what) {
  throw WindowError(fmt::format("{} ({}).", what, SDL_GetError()));
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself, SDL would fall back on the offscreen driver and run the game unseen.
std::string VideoDrivers(bool offscreen) {
  if (offscreen) return "offscreen";
  if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  // SDL tries the drivers in the order listed, so with both displays present X11 comes first and
  // Wayland is the fallback.
  if (IsSet("DISPLAY")) return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  if (IsSet("WAYLAND_DISPLAY")) return "wayland";
  throw WindowError("Cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set).");
}

class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    // Override priority is needed because an SDL_VIDEODRIVER in the environment beats a hint of
    // normal priority, and an offscreen window would then open on the desktop.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDrivers(offscreen).c_str(),
                            SDL_HINT_OVERRIDE);
    // SDL turns Ctrl+C into a quit event, which a tool that waits for input would never see.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_APP_NAME, kAppName);
    // Without these two, SDL would also report each touch as a mouse event and the reverse, and
    // one press would reach Input twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  // A copy would quit the video subsystem a second time.
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

glm::ivec2 FittedSize() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kStandardSize;
  // The tighter direction decides, which keeps the shape. A usable area of 1920 by 960 gives fits
  // of 3.2 and 0.9, so the window is 486 by 864.
  const Vec2 fit = kShareOfDisplay * Vec2(room.w, room.h) / Vec2(kStandardSize);
  return glm::round(Vec2(kStandardSize) * std::min(fit.x, fit.y));
}

SDL_Window* OpenWindow(const WindowDef& def) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const glm::ivec2 size = def.size.value_or(def.offscreen ? kStandardSize : FittedSize());
  SDL_Window* window =
      SDL_CreateWindow(kAppName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("Cannot open a window with OpenGL ES 3");
  // A size asked for below the usual minimum stays possible: 100 by 400 gets a minimum of 100 by
  // 320.
  const glm::ivec2 smallest = glm::min(size, kSmallestSize);
  SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
  return window;
}

void SetIcon(SDL_Window* window) {
  // Without a usable icon the window simply keeps the default one. SDL copies the surface, so it
  // can be freed right after.
  const auto file = Resources().Find(kAppIcon);
  if (SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

void ReportKey(const SDL_KeyboardEvent& event, Input& input) {
  // Keys outside the table are ignored. A held key repeats as further SDL_KEYDOWN events, so
  // KeyDown can come several times before one KeyUp.
  for (const auto& [code, key] : kKeys) {
    if (code != event.keysym.sym) continue;
    return event.state == SDL_PRESSED ? input.KeyDown(key) : input.KeyUp(key);
  }
}

}  // namespace

struct Window::Native {
  explicit Native(const WindowDef& def)
      : video(def.offscreen),
        window(OpenWindow(def), SDL_DestroyWindow),
        context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    // The members are already built here, so throwing still closes the window and the video
    // subsystem.
    if (!context) Fail("The graphics driver offers no OpenGL ES 3");
  }

  glm::ivec2 PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
  }

  // More than 1 where a high-DPI desktop measures windows in points.
  Vec2 PixelsPerPoint() const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // The floor of 1 avoids dividing by zero when the window reports no size.
    return Vec2(PixelSize()) / Vec2(glm::max(points, 1));
  }

  Vec2 MousePosition(int x, int y) const {
    // SDL gives the mouse in points from the top. At 2 pixels per point in a window 1920 pixels
    // high, a y of 100 becomes 1920 - 200 = 1720.
    const Vec2 fromTop = Vec2(x, y) * PixelsPerPoint();
    return {fromTop.x, static_cast<float>(PixelSize().y) - fromTop.y};
  }

  void ReportButton(const SDL_MouseButtonEvent& event, Input& input) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MousePosition(event.x, event.y);
    if (event.state == SDL_PRESSED) return input.FingerDown(kMouseFinger, position);
    input.FingerUp(kMouseFinger, position);
  }

  void ReportMotion(const SDL_MouseMotionEvent& event, Input& input) const {
    const Vec2 position = MousePosition(event.x, event.y);
    // Motion with the left button held is a drag by the mouse's finger; otherwise the pointer is
    // only hovering.
    if (event.state & SDL_BUTTON_LMASK) return input.FingerMoved(kMouseFinger, position);
    input.PointerMoved(position);
  }

  void ReportTouch(const SDL_TouchFingerEvent& event, Input& input) {
    // A touchpad's fingers are not on the screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    // A device whose type SDL cannot tell is let through as if it were a screen.
    if (type != SDL_TOUCH_DEVICE_DIRECT && type != SDL_TOUCH_DEVICE_INVALID) return;

    // Touches come as fractions of the window from its top left. In 540 by 960 pixels, (0.5, 0.25)
    // becomes (270, 720).
    const Vec2 position = Vec2(event.x, 1.0f - event.y) * Vec2(PixelSize());
    const std::pair id(event.touchId, event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
      // If this finger is already known, try_emplace keeps the number it has.
      return input.FingerDown(fingers.try_emplace(id, FreeFinger()).first->second, position);
    }
    const auto finger = fingers.find(id);
    // Fingers forgotten on a loss of focus may still move or lift; they are ignored until they
    // touch down anew.
    if (finger == fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) return input.FingerMoved(finger->second, position);
    input.FingerUp(finger->second, position);
    fingers.erase(finger);
  }

  // The lowest number not in use, so that a lone finger is 0, as the mouse is.
  int FreeFinger() const {
    // With fingers 0 and 1 down, lifting 0 frees that number for the next touch, while the other
    // stays 1.
    int number = 0;
    while (std::ranges::any_of(fingers, [&](const auto& used) { return used.second == number; })) {
      ++number;
    }
    return number;
  }

  // These three must stay in this order: each needs the one before it, and they are destroyed in
  // reverse, the context first and the video subsystem last.
  VideoSystem video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  // SDL's pair of device and finger ids, mapped to the small number Input knows the finger by.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  bool focused = true;  // so that opening the window is not taken for a return to it
  bool closed = false;
};

Window::Window(const WindowDef& def) : native_(std::make_unique<Native>(def)) {
  if (def.offscreen) return;
  // Waits for the display's refresh on each swap. This acts on the current context, which creating
  // Native has just made.
  SDL_GL_SetSwapInterval(1);
  SDL_StartTextInput();
  SetIcon(native_->window.get());
}

Window::~Window() = default;

bool Window::PumpEvents(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        native_->closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true, input);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false, input);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        native_->ReportButton(event.button, input);
        break;
      case SDL_MOUSEMOTION:
        native_->ReportMotion(event.motion, input);
        break;
      case SDL_MOUSEWHEEL:
        input.Scrolled(event.wheel.preciseY);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        native_->ReportTouch(event.tfinger, input);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ReportKey(event.key, input);
        break;
      case SDL_TEXTINPUT:
        input.TextTyped(event.text.text);
        break;
    }
  }
  // `closed` is never reset, so after a quit event every later call returns false as well.
  return !native_->closed;
}

void Window::Present() { SDL_GL_SwapWindow(native_->window.get()); }

void Window::Raise() {
  SDL_Window* window = native_->window.get();
  // Raising alone does not bring back a minimized window.
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
  SDL_RaiseWindow(window);
}

glm::ivec2 Window::size() const { return native_->PixelSize(); }

float Window::dpi() const {
  float dpi = 0.0f;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(native_->window.get()), &dpi, nullptr, nullptr);
  // Where the display reports no density, the scale stands in: 2 pixels per point gives 192.
  return dpi > 0.0f ? dpi : kStandardDpi * native_->PixelsPerPoint().y;
}

void Window::SetFocused(bool focused, Input& input) {
  // Stores the new state and stops if nothing changed, so listeners hear only real changes.
  if (std::exchange(native_->focused, focused) == focused) return;
  if (!focused) {
    // The releases may go to another window, so everything held is let go here, before the
    // listeners are told.
    native_->fingers.clear();
    input.CancelAll();
  }
  focusChanged.Raise(focused);
}
