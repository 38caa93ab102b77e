/*
 * Follows analytics events from TrackCustomEvent through files in the data folder to a gateway,
 * which is played by a loopback server. Events are written to files at once and posted as batches
 * from another thread, and a file is deleted when its batch was accepted. Tests therefore move the
 * services' clock with Wait, but watch for results with Eventually in real time. The main promise
 * is that no event is lost to failures, restarts or a kill, while a refusal of consent discards
 * them. Crash reports are checked at the end.
 */
#include <atomic>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "services/ServicesFixture.h"
#include "services/analytics/EventReporter.h"
#include "support/LoopbackServer.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Tessalune::TrackCustomEvent;
using testing::ElementsAre;

namespace {

constexpr const char* kPath = "/push-analytics";
// A wait of this length is enough to make a push due.
constexpr double kInterval = 5.0;

// For what another thread does. The limit only keeps a failure from hanging.
bool Eventually(const std::function<bool()>& condition) {
  // The limit comes to at least 30 seconds of real time, as 15000 rounds sleep for 2 ms each.
  for (int i = 0; i < 15000 && !condition(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return condition();
}

class Sender : public ServicesFixture {
 protected:
  // The gateway answers with `status`, and keeps the batches that it accepts.
  void OpenGateway() {
    // Runs on the server's thread, which is why the status is atomic and the batches are guarded.
    // A second call replaces the former server, so the URL has to be taken anew each time.
    gateway.emplace().Handle(kPath, [this](const LoopbackServer::Request& request) {
      // Read once, so that the batch is kept or dropped by the same status that is sent, even if
      // the test changes it meanwhile.
      const int answer = status;
      const std::scoped_lock lock(mutex_);
      if (answer / 100 == 2) batches_.push_back(json::parse(request.body));
      return LoopbackServer::Reply{.status = answer};
    });
    def.analyticsUrl = gateway->url();
  }

  void Start() {
    // This sets the URL in the definition and must come before Launch, which is given that
    // definition.
    OpenGateway();
    Launch(def);
  }

  bool Logs(std::string_view text, int times = 1) {
    return Eventually([&] { return log.Count(text) >= times; });
  }

  void PushEverything() {
    // Each check moves the clock on, so pushes that are put off come due in the end. The folder
    // has to exist, because is_empty throws otherwise.
    ASSERT_TRUE(Eventually([&] {
      Wait(kInterval);
      return fs::is_empty(folder);
    }));
  }

  void LeaveFile(const std::string& name, const std::string& text, int minutesOld = 0) {
    fs::create_directories(folder);
    std::ofstream(folder / name) << text;
    // Set after writing, which would itself change the time. The sender goes by this time when it
    // orders leftovers.
    fs::last_write_time(folder / name,
                        fs::file_time_type::clock::now() - std::chrono::minutes(minutesOld));
  }

  std::vector<json> Batches() {
    const std::scoped_lock lock(mutex_);
    return batches_;
  }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const json& batch : Batches()) {
      for (const json& event : batch) names.push_back(event.at("name"));
    }
    return names;
  }

  void TearDown() override {
    // The services stop first, while their gateway still answers. The gateway must go here as
    // well: its handler uses the mutex and the batches, which are declared after it and so would
    // be destroyed before it.
    services.reset();
    gateway.reset();
  }

  const fs::path folder = platform->dataFolder / "OmbrelAnalyticsSDK";
  ServicesDef def;
  std::atomic<int> status = 200;
  std::optional<LoopbackServer> gateway;

 private:
  std::mutex mutex_;
  std::vector<json> batches_;
};

TEST_F(Sender, DoesNothingWithoutAGateway) {
  // Linux lists one entry here for each thread of the process, so a sender thread started without
  // need would raise the count.
  const auto threads = [] { return std::distance(fs::directory_iterator("/proc/self/task"), {}); };
  const auto before = threads();
  Launch();
  TrackCustomEvent("lost");
  Wait(kInterval);
  EXPECT_LE(threads(), before);
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(Sender, PostsEventsInTheGatewaysForm) {
  Start();
  // The run begins at 12:00:00, so the event is stamped 12:00:01.250, while the file's name
  // carries the whole second.
  Wait(1.25);
  Tessalune::OnGameStarted("00042");
  // Quotes and line breaks must survive a format that keeps one event to a line, and the byte that
  // is not UTF-8 must be replaced, as JSON cannot hold it.
  TrackCustomEvent("odd \"one\"\n", {{"day", 3}, {"text", "bad \xff byte"}});
  EXPECT_TRUE(fs::exists(folder / "events_1718193601.jsonl"));
  PushEverything();

  EXPECT_EQ(gateway->requests(kPath).at(0).Header("Content-Type"), "application/json");
  const json batch = Batches().at(0);
  EXPECT_EQ(batch.at(0).at("data").at("level"), "00042");
  const json event = batch.at(1);
  EXPECT_EQ(event.size(), 29u);
  EXPECT_EQ(event.at("name"), "odd \"one\"\n");
  EXPECT_EQ(event.at("data"), json({{"day", 3}, {"text", "bad \uFFFD byte"}}));
  EXPECT_EQ(event.at("created_at"), "2024-06-12T12:00:01.250Z");
  EXPECT_EQ(event.at("user_game_count"), 1);
  // The shape of a random UUID: version 4 in the third group, and 8, 9, a or b at the start of the
  // fourth.
  EXPECT_THAT(event.at("id").get<std::string>(),
              testing::MatchesRegex("[0-9a-f]{8}-.{4}-4.{3}-[89ab].{3}-[0-9a-f]{12}"));
  EXPECT_NE(event.at("id"), batch.at(0).at("id"));
}

TEST_F(Sender, StartsANewSessionAfterFiveQuietMinutesAndInEachRun) {
  Start();
  // The pause of 299 seconds stays in the session and gives it that length. The one of 301 starts
  // the second session at 0, and the new launch starts the third, in the second run.
  for (const double quiet : {0, 299, 301}) {
    Wait(quiet);
    TrackCustomEvent("event");
  }
  Launch(def);
  TrackCustomEvent("event");
  PushEverything();

  // Length, session and run of each event; a set, as a restart may send one twice.
  std::set<std::array<int, 3>> seen;
  std::set<std::string> sessions, users;
  for (const json& batch : Batches()) {
    for (const json& event : batch) {
      seen.insert(std::array<int, 3>{event.at("session_length"), event.at("session_count"),
                                     event.at("app_open_count")});
      sessions.insert(event.at("session_id").get<std::string>());
      users.insert(event.at("user_id").get<std::string>());
    }
  }
  EXPECT_EQ(seen, decltype(seen)({{0, 1, 1}, {299, 1, 1}, {0, 2, 1}, {0, 3, 2}}));
  EXPECT_EQ(sessions.size(), 3u);
  EXPECT_EQ(users.size(), 1u);
}

TEST_F(Sender, FillsFilesToFiftyEvenWithinOneSecond) {
  Start();
  // The clock stands still here, so three files begin within one second and must not share a name,
  // although names are made from the second.
  for (int i = 0; i < 101; ++i) TrackCustomEvent("event");
  PushEverything();
  std::vector<std::size_t> sizes;
  for (const json& batch : Batches()) sizes.push_back(batch.size());
  EXPECT_THAT(sizes, testing::UnorderedElementsAre(50, 50, 1));
}

TEST_F(Sender, BacksOffWhileTheGatewayFailsAndThenDelivers) {
  // A push is tried within each half second, so the waits below are decided by the delays alone.
  def.analytics.senderWaitInterval = 0.25;
  status = 302;  // no error to HTTP, but no success either
  Start();
  TrackCustomEvent("patient");
  int failures = 0;
  // After each failure the delay grows up to 90 seconds and stays there. The clock stops just
  // short of it, when pushes must still be put off and no further request has been made; the next
  // half second then lets one through.
  for (const int delay : {4, 8, 15, 30, 60, 90, 90}) {
    Wait(0.5);
    ASSERT_TRUE(Logs("Retry pushing", ++failures));
    status = 500;
    Wait(delay - 0.5);
    ASSERT_TRUE(Logs("Too early to reprocess", failures)) << delay;
    EXPECT_EQ(std::ssize(gateway->requests()), failures);
  }
  status = 204;
  PushEverything();
  EXPECT_THAT(Names(), ElementsAre("patient"));
}

TEST_F(Sender, SendsLeftoversOldestFirstWithoutTheirDamagedLines) {
  using namespace std::string_literals;
  // The first has the name that this run would start with.
  LeaveFile("events_1718193600.jsonl", "{\"name\":\"c\"}\n{\"name\":\"to", 1);
  // Age decides and not the number in the name: this file is three minutes old and goes before
  // events_8 with two.
  LeaveFile("events_9.jsonl", "{\"name\":\"a\"}\n\n{\"name\":\"b\"}\n", 3);
  // Null bytes behind the text damage the line, so this file has nothing to send and is removed
  // without a batch. That leaves three: a with b, c without its cut-off line, and d.
  LeaveFile("events_8.jsonl", "{\"name\":\"padded\"}\0\0"s, 2);
  Start();
  TrackCustomEvent("d");
  Wait(kInterval);  // one push only: a second would start a file beside the one on its way
  ASSERT_TRUE(Eventually([&] { return fs::is_empty(folder); }));
  EXPECT_THAT(Names(), ElementsAre("a", "b", "c", "d"));
  EXPECT_EQ(Batches().size(), 3u);
}

TEST_F(Sender, AHangingPostHoldsUpNeitherOtherFilesNorQuitting) {
  Start();
  gateway->Hang(kPath);
  TrackCustomEvent("stuck");
  Wait(kInterval);
  ASSERT_TRUE(Eventually([&] { return gateway->requests().size() == 1; }));

  // Affects later posts; the first one stays stuck. This answer also takes the place of the
  // handler that records batches, so "free" is accepted but does not appear among the names at the
  // end.
  gateway->Answer(kPath, "");
  TrackCustomEvent("free");
  Wait(kInterval);
  ASSERT_TRUE(Logs("Delete file"));
  EXPECT_TRUE(log.Contains("is being processed"));
  EXPECT_EQ(gateway->requests().size(), 2u);

  services.reset();
  EXPECT_FALSE(log.Contains("Error when sending"));  // so it did not sit out the timeout
  // A new gateway with the recording handler. The stuck file was not confirmed, so it is still in
  // the folder and gets sent again.
  Start();
  PushEverything();
  EXPECT_THAT(Names(), ElementsAre("stuck"));
}

TEST_F(Sender, EveryEventArrivesAcrossAKillFailuresAndRestarts) {
  const auto track = [&](int number) { TrackCustomEvent(std::to_string(number)); };
  // The child has no gateway that answers, so its 70 events can outlive the kill in their files
  // alone.
  EXPECT_EXIT(
      {
        Launch({.analyticsUrl = "http://127.0.0.1:1"});
        for (int number = 0; number < 70; ++number) track(number);
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");

  Start();
  for (int number = 70; number < 700; ++number) {
    // Changes every 40 events: 503 from 80 to 119, 200 from 120 to 159, and so on. Launches at
    // 150, 300, 450 and 600 fall in between.
    status = number / 40 % 2 == 0 ? 503 : 200;
    if (number % 150 == 0) Launch(def);
    track(number);
    Wait(0.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // lets the pushes fall in between
  }
  status = 200;
  PushEverything();
  const std::vector<std::string> names = Names();
  // A set, because an event may arrive twice when its answer was lost; what counts is that none of
  // the 700 is missing.
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 700u);
}

TEST_F(Sender, ARefusalStopsTheEventsUntilItIsTakenBack) {
  Start();
  TrackCustomEvent("unsent");
  Tessalune::ShowGDPRBanner();
  screens.consentBanner(false);
  TrackCustomEvent("refused");
  // The refusal has to outlast the restart. It also removes the event written before it, so the
  // folder is gone.
  Launch(def);
  TrackCustomEvent("still refused");
  EXPECT_FALSE(fs::exists(folder));

  Tessalune::ShowGDPRSettings();
  screens.consentSettings(true);
  TrackCustomEvent("allowed");
  PushEverything();
  EXPECT_THAT(Names(), ElementsAre("allowed"));
}

TEST_F(Sender, KeepsOnlyTheEnabledEvents) {
  def.analytics.enabledEvents = {"wanted"};
  Start();
  TrackCustomEvent("unwanted");
  TrackCustomEvent("wanted");
  PushEverything();
  EXPECT_THAT(Names(), ElementsAre("wanted"));
}

TEST_F(Sender, GoesThroughTheProxy) {
  gateway.emplace().HandleOthers([](const auto&) { return LoopbackServer::Reply{}; });
  // Names under .invalid are reserved and do not resolve, so the request can arrive through the
  // proxy alone. Its Host header still names the real gateway.
  Launch({.analyticsUrl = "http://gateway.invalid", .proxyServer = gateway->url()});
  TrackCustomEvent("event");
  PushEverything();
  EXPECT_EQ(gateway->requests().at(0).Header("Host"), "gateway.invalid");
}

TEST_F(Sender, CrashReportsNameTheCauseAndTheLevel) {
  // The round with reporting off must log nothing, so the one line expected at the end comes from
  // the second round.
  for (const bool enabled : {false, true}) {
    Launch({.crashReporting = enabled});
    Tessalune::OnGameStarted("00007");
    // A start without a level leaves the last one in place, so the report still says 00007.
    Tessalune::OnGameStarted();
    try {
      throw std::runtime_error("cause");
    } catch (...) {
      // The nested_exception captures the exception being handled when it is constructed, so the
      // wrapper has to be made inside the catch. The report then names the inner cause and not the
      // wrapper.
      struct Wrapper : std::exception, std::nested_exception {};
      services->events().crashReporter().Report(Wrapper());
    }
  }
  EXPECT_THAT(log.problems(), ElementsAre("Crash report (level 00007): cause"));
}

}  // namespace
