#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "services/FakeScreens.h"
#include "services/Services.h"
#include "services/Tessalune.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

class ServicesFixture : public testing::Test {
 protected:
  // A new run of the app on the same data folder, past its first tick.
  void Launch(const ServicesDef& def = {}) {
    services.reset();
    platform.Restart();
    services.emplace(*platform, def);
    services->Tick();
  }

  void Wait(double seconds) {
    platform.clock.Advance(std::chrono::duration<double>(seconds));
    services->Tick();
  }

  // Closes the ad again, if one came up.
  bool ShowsInterstitial() {
    int completions = 0;
    Tessalune::ShowInterstitial([&] { ++completions; });
    const bool shown = screens.ad == PublisherScreens::AdKind::Interstitial;
    EXPECT_EQ(completions, shown ? 0 : 1);
    if (shown) screens.closeAd();
    Wait(0);
    EXPECT_EQ(completions, 1);
    return shown;
  }

  static void FinishGames(int count) {
    for (int i = 0; i < count; ++i) Tessalune::OnGameFinished(false, 0.0f);
  }

  LogCapture log;
  TestPlatform platform;
  FakeScreens screens;
  std::optional<Services> services;
};
