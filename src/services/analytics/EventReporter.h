#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/EventProperties.h"
#include "services/Services.h"
#include "services/analytics/CrashReporter.h"

class Tracker;

// Puts what the game reports into the gateway's form, with the session and the device, and queues
// it. Without a gateway, or against the player's will, it keeps nothing and runs no thread.
class EventReporter {
 public:
  EventReporter(Platform& platform, const PublisherProvider& provider, const ServicesDef& def);
  ~EventReporter();

  // Starts or stops the sender. A refusal also discards what was not sent yet.
  void FollowConsent();

  void GameStarted(std::string_view level, EventProperties properties);
  void GameFinished(bool levelComplete, float score, std::string_view level,
                    EventProperties properties);
  void Custom(std::string_view name, const EventProperties& properties);

  const CrashReporter& crashReporter() const { return crashReporter_; }

 private:
  struct Session {
    std::string id;
    double startTime = 0.0;
    double lastEventTime = 0.0;
  };

  void Track(std::string_view name, std::string_view type, const EventProperties& data);
  bool IsEnabled(std::string_view name) const;
  const Session& ContinueSession();
  std::string UserId();
  void Count(std::string_view key);

  Platform& platform_;
  const PublisherProvider& provider_;
  const ServicesDef def_;
  CrashReporter crashReporter_;
  std::optional<Session> session_;
  std::unique_ptr<Tracker> tracker_;
};
