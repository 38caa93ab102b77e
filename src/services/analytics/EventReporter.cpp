/*
 * Turns game events into complete JSON records and hands them to a Tracker, which exists only
 * while a gateway is configured and the provider allows analytics. Track is the common path: it
 * brings the tracker into line with consent, filters by name, continues or renews the session, and
 * then builds the record. The counters and the user id live in the preferences and so carry over
 * between runs, while the session lives in memory.
 */
#include "services/analytics/EventReporter.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/Platform.h"
#include "services/PublisherProvider.h"
#include "services/analytics/Tracker.h"
#include "util/Log.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kQueueFolder = "OmbrelAnalyticsSDK";
constexpr std::string_view kPlatform = "android";  // the one that the gateway files this game under
constexpr std::string_view kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";

constexpr std::string_view kUserIdKey = "Tessalune.Analytics.UserId";
constexpr std::string_view kSessionCountKey = "Tessalune.Analytics.SessionCount";
constexpr std::string_view kAppOpenCountKey = "Tessalune.Analytics.AppOpenCount";
constexpr std::string_view kGameCountKey = "Tessalune.Analytics.GameCount";

// A random (version 4) UUID. The game's own generator repeats by design, so it will not do.
std::string NewUuid() {
  std::random_device random;
  const auto word = [&] { return random() & 0xffff; };
  // The shifts make room for the fixed bits: a word of abcd becomes 4abc in the third group
  // (version 4) and aaf3 in the fourth, which thus starts with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), word(),
                     0x4000 | word() >> 4, 0x8000 | word() >> 2, word(), random());
}

// Both parts are rounded down, so 59.9996 s prints as 59.999 and the milliseconds never reach
// 1000.
std::string Timestamp(WallTime time) {
  const auto second = std::chrono::floor<std::chrono::seconds>(time);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z",
                     fmt::gmtime(std::chrono::system_clock::to_time_t(second)),
                     std::chrono::floor<std::chrono::milliseconds>(time - second).count());
}

Json ToJson(const EventProperties& properties) {
  Json object = Json::object();
  for (const EventProperty& property : properties) {
    // A repeated name keeps its first position but takes the last value, so a level or score
    // appended by the methods below wins over one in the caller's properties.
    object[property.name] =
        std::visit([](const auto& value) { return Json(value); }, property.value);
  }
  return object;
}

// The indent of -1 keeps everything on one line, and line breaks inside strings are escaped; the
// queue files depend on this, with one event to a line. Invalid UTF-8 is replaced, where the
// default handler would throw.
std::string OneLine(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

EventReporter::EventReporter(Platform& platform, const PublisherProvider& provider,
                             const ServicesDef& def)
    : platform_(platform), provider_(provider), def_(def), crashReporter_(def.crashReporting) {
  // Must come before Count, which does nothing without a tracker.
  FollowConsent();
  Count(kAppOpenCountKey);
}

EventReporter::~EventReporter() = default;

// Runs at construction and before each event, so a change of consent takes effect with the next
// event. It acts only when the wish and the tracker's existence differ.
void EventReporter::FollowConsent() {
  const bool wanted = !def_.analyticsUrl.empty() && provider_.AreAnalyticsAllowed();
  if (wanted == (tracker_ != nullptr)) return;
  const TrackerDef sender{.folder = platform_.dataFolder / kQueueFolder,
                          .gatewayHost = def_.analyticsUrl,
                          .proxyServer = def_.proxyServer,
                          .config = def_.analytics};
  if (wanted) {
    tracker_ = std::make_unique<Tracker>(sender, platform_.clock, crashReporter_);
  } else {
    // The tracker goes first, so that it is no longer using the folder when the queue is deleted.
    // Events still waiting there are dropped.
    tracker_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(sender.folder, ignored);
  }
}

void EventReporter::GameStarted(std::string_view level, EventProperties properties) {
  if (!level.empty()) {
    crashReporter_.SetLevel(std::string(level));
    properties.push_back({"level", std::string(level)});
  }
  // Counted before Track reads it, so the record includes the game now starting: a stored 4 is
  // sent as 5.
  Count(kGameCountKey);
  Track("game_start", "game", properties);
}

void EventReporter::GameFinished(bool levelComplete, float score, std::string_view level,
                                 EventProperties properties) {
  if (!level.empty()) properties.push_back({"level", std::string(level)});
  properties.push_back({"level_complete", levelComplete});
  properties.push_back({"score", double{score}});
  Track("game_finish", "game", properties);
}

void EventReporter::Custom(std::string_view name, const EventProperties& properties) {
  Track(name, "custom", properties);
}

void EventReporter::Track(std::string_view name, std::string_view type,
                          const EventProperties& data) {
  // Logged ahead of the checks, so the line appears even for an event that is not sent.
  Log::Debug("Analytics event: {} {}", name, OneLine(ToJson(data)));
  FollowConsent();
  // Leaving here, before ContinueSession, means that a filtered event neither starts a session nor
  // keeps one alive.
  if (!tracker_ || !IsEnabled(name)) return;

  // Has to precede the record, because a new session raises the session count that is read below.
  const Session& session = ContinueSession();
  const DeviceInfo& device = platform_.info;
  const Preferences& preferences = platform_.preferences;
  // A braced list whose elements are all pairs led by a string becomes a JSON object; one entry of
  // another shape would turn the whole into an array.
  tracker_->TrackEvent(OneLine({
      {"id", NewUuid()},
      {"user_id", UserId()},
      {"name", name},
      {"type", type},
      {"created_at", Timestamp(platform_.clock.Now())},
      {"bundle_id", device.packageId},
      {"app_version", device.appVersion},
      {"locale", device.country.empty() ? device.language : device.language + "-" + device.country},
      {"connectivity", platform_.device.IsNetworkReachable() ? "online" : "offline"},
      {"session_id", session.id},
      {"session_length", static_cast<int>(session.lastEventTime - session.startTime)},
      {"session_count", preferences.GetInt(kSessionCountKey)},
      {"app_open_count", preferences.GetInt(kAppOpenCountKey)},
      {"user_game_count", preferences.GetInt(kGameCountKey)},
      {"screen_resolution", fmt::format("{}x{}", def_.screenSize.x, def_.screenSize.y)},
      {"os_version", device.operatingSystem},
      {"manufacturer", ""},
      {"model", device.model},
      {"platform", kPlatform},
      {"developer_device_id", device.uniqueId},
      {"advertising_id", kNoAdvertisingId},
      {"limit_ad_tracking", true},
      {"segment_uuid", ""},
      {"ab_test_uuid", ""},
      {"cohort_uuid", provider_.PlayerCohort().value_or("")},
      {"version_uuid", ""},
      {"vs_version", device.appVersion},  // the sender has no version apart from the game's
      {"data", ToJson(data)},
      {"cvars", Json::object()},
  }));
}

bool EventReporter::IsEnabled(std::string_view name) const {
  const std::vector<std::string>& enabled = def_.analytics.enabledEvents;
  return enabled.empty() || std::ranges::count(enabled, name) > 0;
}

const EventReporter::Session& EventReporter::ContinueSession() {
  const double now = platform_.clock.Elapsed();
  // The gap between events decides, not the session's age. With a renewal of 300 and the last
  // event at 100, an event at 400 continues the session and one at 401 opens a new one.
  if (!session_ || now - session_->lastEventTime > def_.analytics.sessionIdRenewal) {
    session_ = Session{.id = NewUuid(), .startTime = now};
    Count(kSessionCountKey);
  }
  // Set after the test above, which needs the previous time. In a new session it equals startTime,
  // so the first event reports a length of 0.
  session_->lastEventTime = now;
  return *session_;
}

// Created at the first event that needs it and then stored, so later runs send the same id.
std::string EventReporter::UserId() {
  Preferences& preferences = platform_.preferences;
  if (!preferences.HasKey(kUserIdKey)) preferences.SetString(kUserIdKey, NewUuid());
  return preferences.GetString(kUserIdKey);
}

// Without a tracker the counters stand still, so games and launches during that time are not made
// up for later.
void EventReporter::Count(std::string_view key) {
  if (tracker_) platform_.preferences.SetInt(key, platform_.preferences.GetInt(key) + 1);
}
