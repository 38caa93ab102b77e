/*
 * Builds the provider, the ads manager and the event reporter for one run and ticks them in that
 * order each frame.
 */
#include "services/Services.h"

#include "services/ads/AdsManager.h"
#include "services/analytics/EventReporter.h"
#include "services/standin/StandInPublisher.h"

Services::Services(Platform& platform, const ServicesDef& def)
    : Services(platform, def, std::make_unique<StandInPublisher>(platform, def)) {}

// The provider comes first because the other two are built on a reference to it; members are
// destroyed in reverse, so it outlives them.
Services::Services(Platform& platform, const ServicesDef& def,
                   std::unique_ptr<PublisherProvider> provider)
    : platform_(platform),
      china_(def.china),
      provider_(std::move(provider)),
      ads_(std::make_unique<AdsManager>(platform, *provider_)),
      events_(std::make_unique<EventReporter>(platform, *provider_, def)) {}

Services::~Services() = default;

void Services::Tick() {
  provider_->Tick();
  ads_->Tick();
  events_->FollowConsent();
}
