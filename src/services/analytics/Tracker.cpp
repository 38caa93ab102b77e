#include "services/analytics/Tracker.h"

#include <algorithm>
#include <array>
#include <condition_variable>

#include "platform/Clock.h"
#include "services/analytics/AnalyticsLog.h"

using AnalyticsLog::kTracker;

namespace {

constexpr std::array kBackOffSeconds{0, 4, 8, 15, 30, 60, 90};  // by the number of failed tries

// The injected clock cannot be slept on, so the worker naps and looks again.
constexpr std::chrono::milliseconds kIdleNap{50};
constexpr std::chrono::milliseconds kBusyNap{5};

}  // namespace

Tracker::Tracker(const TrackerDef& def, const Clock& clock, const CrashReporter& crashReporter)
    : clock_(clock),
      senderWaitInterval_(def.config.senderWaitInterval),
      files_(def.folder, def.config.maxEventsPerFile, clock),
      api_(def.proxyServer, crashReporter) {
  api_.SetAnalyticsGatewayUrl(def.gatewayHost);
  const double firstPush = clock.Elapsed() + senderWaitInterval_;
  worker_ = std::jthread([this, firstPush](std::stop_token stop) { Run(stop, firstPush); });
}

void Tracker::Run(std::stop_token stop, double nextPush) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any alarm;  // only a stop request rings it
  while (!stop.stop_requested()) {
    if (const double now = clock_.Elapsed(); now >= nextPush) {
      nextPush = now + senderWaitInterval_;
      RetrieveAndSendEvents();
    }
    api_.Poll();
    alarm.wait_for(lock, stop, api_.busy() ? kBusyNap : kIdleNap, [] { return false; });
  }
}

void Tracker::RetrieveAndSendEvents() {
  AnalyticsLog::Log(kTracker, "Retrieve events");
  for (std::string& name : files_.Seal()) {
    if (Claim(name)) claimed_.push_back(std::move(name));
  }
  SendNextFile();
}

bool Tracker::Claim(const std::string& name) {
  FileProcessInfo& info = processInfo_[name];
  if (info.inProcess) {
    AnalyticsLog::Log(kTracker, "The file '{}' is being processed", name);
    return false;
  }
  if (info.numberOfTries > 0 && clock_.Elapsed() < info.nextProcessTime) {
    AnalyticsLog::Log(kTracker, "Too early to reprocess the file '{}'", name);
    return false;
  }
  info.inProcess = true;
  return true;
}

// Each answer sets off the next file, so a backlog arrives in order and over one connection. So
// does each push, which keeps a post that hangs from holding up the others.
void Tracker::SendNextFile() {
  while (!claimed_.empty()) {
    const std::string name = std::move(claimed_.front());
    claimed_.pop_front();
    AnalyticsLog::Log(kTracker, "Found '{}' File", name);
    const std::optional<std::vector<std::string>> events = files_.Read(name);
    if (!events || events->empty()) {
      Conclude(name, events.has_value());
      continue;
    }
    AnalyticsLog::Log(kTracker, "Send and delete file '{}' File", name);
    return api_.SendEvents(*events, [this, name](bool accepted) {
      Conclude(name, accepted);
      SendNextFile();
    });
  }
}

void Tracker::Conclude(const std::string& name, bool accepted) {
  if (accepted) {
    // A file that will not go stays in process, or it would be sent at every push.
    if (files_.Delete(name)) processInfo_.erase(name);
    return;
  }
  FileProcessInfo& info = processInfo_[name];
  const int delay = kBackOffSeconds[std::min(++info.numberOfTries, kBackOffSeconds.size() - 1)];
  info.inProcess = false;
  info.nextProcessTime = clock_.Elapsed() + delay;
  AnalyticsLog::Log(kTracker, "Retry pushing '{}' file in {}", name, delay);
}
