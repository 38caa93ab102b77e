/*
 * Wraps a batch of ready-made JSON events in one array, posts it and reports through `complete`
 * whether the gateway took it. The gateway address must be set before the first send, and Poll has
 * to be called for replies to arrive.
 */
#include "services/analytics/AnalyticsApi.h"

#include <fmt/format.h>

#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/CrashReporter.h"

using AnalyticsLog::kSender;

namespace {

constexpr std::string_view kPushPath = "/push-analytics";
constexpr std::chrono::seconds kTimeout{100};

// Integer division accepts the whole 2xx range: 204 / 100 is 2, while 302 / 100 is 3.
bool IsAccepted(const HttpReply& reply) { return reply.ok() && reply.status / 100 == 2; }

}  // namespace

AnalyticsApi::AnalyticsApi(std::string proxyServer, const CrashReporter& crashReporter)
    : proxyServer_(std::move(proxyServer)), crashReporter_(crashReporter) {}

// Trailing slashes go first, so "host//" and "host" both end up as "host/push-analytics".
void AnalyticsApi::SetAnalyticsGatewayUrl(std::string_view host) {
  while (host.ends_with('/')) host.remove_suffix(1);
  gatewayUrl_ = fmt::format("{}{}", host, kPushPath);
}

void AnalyticsApi::SendEvents(const std::vector<std::string>& events,
                              std::function<void(bool)> complete) {
  AnalyticsLog::Log(kSender, "Send {} event(s)", events.size());
  // `complete` is copied, not moved, because the catch block below may still need it. Only the
  // count is kept, as the events may be gone by the time of the reply.
  const auto onReply = [complete, count = events.size()](const HttpReply& reply) {
    AnalyticsLog::Log(kSender, "Response: {} {}", reply.status, reply.text);
    if (IsAccepted(reply)) {
      AnalyticsLog::Log(kSender, "Successfully pushed {} events", count);
    } else {
      AnalyticsLog::Log(kSender, "Error when sending events: {} {}", reply.status, reply.error);
    }
    complete(IsAccepted(reply));
  };
  try {
    http_.Post({.url = gatewayUrl_,
                .body = fmt::format("[{}]", fmt::join(events, ",")),
                .headers = {{"Content-Type", "application/json"}},
                .timeout = kTimeout,
                .proxy = proxyServer_},
               onReply);
  } catch (const std::exception& exception) {  // never the network: that arrives as a reply
    crashReporter_.Report(exception);
    AnalyticsLog::Log(kSender, "{}", exception.what());
    complete(false);
  }
}
