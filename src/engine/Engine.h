#pragma once

#include <memory>
#include <optional>

#include "util/Event.h"
#include "util/Math.h"

class AudioMixer;
class Bitmap;
class Input;
class PhysicsWorld;
class Renderer;
class Scene;
class UiSystem;
class Window;
struct Platform;

struct EngineDef {
  // Without a window the game runs just the same, but nothing can be drawn.
  Window* window = nullptr;
  glm::ivec2 screenSize{540, 960};  // pixels, when there is no window
  float screenDpi = 96.0f;          // when there is no window
  bool drawEachFrame = true;        // off: only for CaptureScreen
  bool sound = false;               // off: sources keep time but no device is opened
};

// The scene and the systems that serve it. It knows nothing of the game.
class Engine {
 public:
  Engine(Platform& platform, const EngineDef& def);
  ~Engine();

  // One frame, at the platform clock's present time. Feed input() before; present the window after.
  void RunFrame();

  // Draws the scene and the screens as they are now. Nothing without a window.
  void Draw();
  std::optional<Bitmap> CaptureScreen();

  bool hasWindow() const { return def_.window != nullptr; }
  glm::ivec2 screenSize() const;
  void SetScreenSize(glm::ivec2 size) { def_.screenSize = size; }  // when there is no window
  float screenAspect() const;                                      // width over height
  float screenDpi() const;
  void SetScreenDpi(float dpi) { def_.screenDpi = dpi; }  // when there is no window

  Platform& platform() const { return platform_; }
  Input& input() const { return *input_; }
  PhysicsWorld& physics() const { return *physics_; }
  Renderer& renderer() const { return *renderer_; }
  UiSystem& ui() const { return *ui_; }
  AudioMixer& audio() const { return *audio_; }
  Scene& scene() const { return *scene_; }

 private:
  Platform& platform_;
  EngineDef def_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<AudioMixer> audio_;
  std::unique_ptr<UiSystem> ui_;
  Subscription focus_;
};
