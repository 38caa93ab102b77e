#include <thread>

#include "app/App.h"
#include "platform/DesktopDevice.h"
#include "platform/Files.h"
#include "platform/LinkInbox.h"
#include "platform/Window.h"
#include "util/Log.h"

namespace {

constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};

void Play(const Options& options, LinkInbox inbox) {
  Window window({.size = options.size});
  const SystemClock clock;
  DesktopDevice device;
  App app(options, clock, device, {.window = &window, .sound = true});
  app.ReceiveLinks(std::move(inbox));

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
  auto parsed = Options::Parse("Pobrix: dig, and let the balls roll home.", argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  Options& options = std::get<Options>(parsed);
  options.dataDir = options.dataDir.value_or(Files::DefaultDataFolder());
  try {
    // A second start on the folder leaves its link to the game that runs there.
    auto claim = LinkInbox::Claim(*options.dataDir, options.link);
    if (LinkInbox* inbox = std::get_if<LinkInbox>(&claim)) Play(options, std::move(*inbox));
  } catch (const WindowError& error) {
    Log::Error("{}", error.what());
    return 1;
  } catch (const LinkHandOverError& error) {
    Log::Error("{}", error.what());
    return 1;
  }
}
