#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Http.h"

class CrashReporter;

// Posts batches of events to the publisher's gateway. It belongs to one thread, and destroying it
// drops what is in flight.
class AnalyticsApi {
 public:
  AnalyticsApi(std::string proxyServer, const CrashReporter& crashReporter);

  void SetAnalyticsGatewayUrl(std::string_view host);

  // Each event is one JSON object. `complete` runs once, normally inside a later Poll.
  void SendEvents(const std::vector<std::string>& events,
                  std::function<void(bool accepted)> complete);

  void Poll() { http_.Poll(); }
  bool busy() const { return http_.inFlight() > 0; }

 private:
  const std::string proxyServer_;
  const CrashReporter& crashReporter_;
  std::string gatewayUrl_;
  HttpClient http_;
};
