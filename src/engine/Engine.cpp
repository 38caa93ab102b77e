/*
 * Builds the systems around a scene and drives them one frame at a time. Each frame takes in time,
 * input and network replies first, then runs the due steps with physics inside them, then the
 * hooks and the GUI, and only then sound and picture, which thus show the result of that same
 * frame. The scene is cleared by hand on destruction, since as an early member it would otherwise
 * outlive the physics, renderer, audio and UI.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioMixer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/UiSystem.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Window.h"

Engine::Engine(Platform& platform, const EngineDef& def)
    : platform_(platform),
      def_(def),
      input_(std::make_unique<Input>()),
      scene_(std::make_unique<Scene>(*this)),
      physics_(std::make_unique<PhysicsWorld>()),
      renderer_(std::make_unique<Renderer>(*this)),
      audio_(std::make_unique<AudioMixer>(platform.resources, def.sound)),
      ui_(std::make_unique<UiSystem>(*this)) {
  if (def.window) {
    focus_ = def.window->focusChanged.Subscribe(
        [this](bool focused) { scene_->SendAppPause(!focused); });
  }
}

// Components take their leave of the systems, so they go first.
Engine::~Engine() { scene_->Clear(); }

void Engine::RunFrame() {
  scene_->BeginFrame(platform_.clock.Elapsed());
  input_->BeginFrame();
  platform_.http.Poll();
  ui_->HandleInput();
  scene_->RunDueSteps([this](float seconds) { physics_->Step(seconds); });
  scene_->RunFrameHooks();
  ui_->RunGui([this] { scene_->RunGuiHooks(); });
  // Comes after everything that may start a sound, so that one started in this frame is picked up
  // at once.
  audio_->Update(scene_->time().realDelta);
  if (def_.drawEachFrame) Draw();
  scene_->EndFrame();
}

void Engine::Draw() {
  if (def_.window) renderer_->Draw(ui_->Paint());
}

std::optional<Bitmap> Engine::CaptureScreen() {
  if (!def_.window) return std::nullopt;
  Draw();
  return renderer_->ReadPixels();
}

glm::ivec2 Engine::screenSize() const {
  // At least one pixel each way, so that a window of no size cannot make screenAspect() divide by
  // zero.
  return glm::max(def_.window ? def_.window->size() : def_.screenSize, 1);
}

float Engine::screenAspect() const {
  const Vec2 size = screenSize();
  return size.x / size.y;
}

float Engine::screenDpi() const { return def_.window ? def_.window->dpi() : def_.screenDpi; }
