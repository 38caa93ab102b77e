#include <thread>

#include "app/App.h"
#include "platform/DesktopDevice.h"
#include "platform/Window.h"
#include "util/Log.h"

namespace {

constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};

void Play(const Options& options) {
  Window window({.size = options.size});
  const SystemClock clock;
  DesktopDevice device;
  App app(options, clock, device, {.window = &window, .sound = true});

  // Not every display makes us wait for it, and some run faster than the game needs.
  auto nextFrame = std::chrono::steady_clock::now();
  while (window.PumpEvents(app.engine().input()) && !device.quitting()) {
    app.RunFrame();
    window.Present();
    nextFrame = std::max(nextFrame + kFrameTime, std::chrono::steady_clock::now() - kFrameTime);
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = Options::Parse("Pobrix: dig, and let the balls roll home.", argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  try {
    Play(std::get<Options>(parsed));
  } catch (const WindowError& error) {
    Log::Error("{}", error.what());
    return 1;
  }
}
