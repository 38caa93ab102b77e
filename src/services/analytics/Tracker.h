#pragma once

#include <deque>
#include <map>
#include <thread>

#include "services/analytics/AnalyticsApi.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/EventFiles.h"

struct TrackerDef {
  std::filesystem::path folder;
  std::string gatewayHost;
  std::string proxyServer;
  AnalyticsConfig config;
};

// Queues events on disk and pushes them to the gateway from a thread of its own. A file stays until
// the gateway has accepted it, so an event arrives at least once.
//
// Destroying it never waits for a post: what was on its way is sent again in the next run.
class Tracker {
 public:
  Tracker(const TrackerDef& def, const Clock& clock, const CrashReporter& crashReporter);

  // Takes one JSON object on one line, from any thread.
  void TrackEvent(std::string_view json) { files_.Append(json); }

 private:
  struct FileProcessInfo {
    bool inProcess = false;
    double nextProcessTime = 0.0;  // on the clock's Elapsed
    std::size_t numberOfTries = 0;
  };

  void Run(std::stop_token stop, double nextPush);
  void RetrieveAndSendEvents();
  bool Claim(const std::string& name);
  void SendNextFile();
  void Conclude(const std::string& name, bool accepted);

  const Clock& clock_;
  const double senderWaitInterval_;
  EventFiles files_;

  // The worker's alone.
  AnalyticsApi api_;
  std::map<std::string, FileProcessInfo> processInfo_;  // by file name
  std::deque<std::string> claimed_;                     // in process, but not posted yet

  std::jthread worker_;  // last, so that it ends before the rest goes
};
