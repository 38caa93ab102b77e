#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/LinkInbox.h"
#include "platform/Platform.h"

class LocalDBListener;

// One run of the game, from its data folder to its screens. One lives at a time.
class App {
 public:
  // The clock, the device and the window, if there is one, must outlive it.
  App(const Options& options, const Clock& clock, Device& device, const EngineDef& engine,
      DeviceInfo info = DeviceInfo::Detect(), Resources resources = Resources());
  ~App();

  // The first one brings up the main menu.
  void RunFrame();

  void OpenLink(std::string_view url);

  // Opens, from then on, the links that later starts on the same data folder hand over, and brings
  // the window to the front for each.
  void ReceiveLinks(LinkInbox inbox);

  Platform& platform() { return platform_; }
  Engine& engine() { return *engine_; }

 private:
  Platform platform_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<LocalDBListener> dataListener_;
  std::unique_ptr<Engine> engine_;
  Window* const window_;
  std::string pendingLink_;
  std::optional<LinkInbox> inbox_;
};
