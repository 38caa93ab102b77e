#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/analytics/AnalyticsConfig.h"
#include "util/Math.h"
#include "util/Singleton.h"

class AdsManager;
class EventReporter;
class PublisherProvider;
struct Platform;

struct ServicesDef {
  std::string analyticsUrl;  // the gateway's host; empty: no event is queued or sent
  std::string proxyServer;   // for the gateway; empty: the system's own setting
  AnalyticsConfig analytics;
  bool crashReporting = true;

  // One of Cohort::kChoices, for this run. Not given: the stored one, or else "FreeSkins".
  std::optional<std::string> cohort;

  bool ads = false;  // placeholder banners and interstitials; rewarded videos are always there
  bool china = false;
  std::string storeUrl;             // empty: the player is never asked for a rating
  std::string moreGamesUrl;         // empty: no cross-promotion
  glm::ivec2 screenSize{540, 960};  // pixels, as reported in events
};

// The publisher's side of one run, which the game reaches through Tessalune. Make it before the
// scene and destroy it after; callbacks still pending then are dropped.
class Services : public Singleton<Services> {
 public:
  // Without a provider, our own stand-in serves.
  Services(Platform& platform, const ServicesDef& def);
  Services(Platform& platform, const ServicesDef& def, std::unique_ptr<PublisherProvider> provider);
  ~Services();

  // Once a frame, before the engine's. Ads end, and call back, in here.
  void Tick();

  Platform& platform() const { return platform_; }
  bool china() const { return china_; }
  PublisherProvider& provider() const { return *provider_; }
  AdsManager& ads() const { return *ads_; }
  EventReporter& events() const { return *events_; }

 private:
  Platform& platform_;
  const bool china_;
  std::unique_ptr<PublisherProvider> provider_;
  std::unique_ptr<AdsManager> ads_;
  std::unique_ptr<EventReporter> events_;
};
