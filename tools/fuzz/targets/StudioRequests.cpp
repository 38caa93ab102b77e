// A request to the studio server, answered by the routes in this process, or now and then by the
// real server over HTTP. An input is a JSON object: "path", "fields" as [name, value] pairs, and
// "signed" for a correct checksum (else "checksum"); or "body" for the raw text of a post, with
// "http" and "type" to send it through the server. A route that fails inside is a fault.

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "data/WWWFormWithChecksum.h"
#include "fuzz/Harness.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "studio/Commands.h"
#include "studio/Refusal.h"
#include "studio/Routes.h"
#include "studio/Server.h"
#include "studio/Store.h"
#include "util/Dates.h"

namespace {

using Json = nlohmann::json;

// The server, the site and Checksum all take this one secret. If they differed, a request marked
// "signed" would no longer carry the checksum that the studio works out for itself.
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
constexpr const char* kPassword = "fuzz";
// The one status treated as a fault. A refusal or an unknown path that answers with some other
// status is an acceptable outcome for a fuzzed request.
constexpr int kFailedStatus = 500;
// Real time, measured on the steady clock in Send, not on the virtual clock that the store is
// given.
constexpr auto kPatience = std::chrono::seconds(30);

// Builds a signed post. The fields become an array of pairs and not a JSON object, because an
// object would sort the names and drop repeats, while the checksum depends on their order. For
// example, Request("a.php", {{"x", "1"}}) gives "fields" as [["x","1"]].
Json Request(std::string_view path, std::vector<std::pair<std::string, std::string>> fields) {
  Json pairs = Json::array();
  for (auto& [name, value] : fields) pairs.push_back({name, value});
  return {{"path", path}, {"fields", pairs}, {"signed", true}};
}

// Keeps one store, with an ordinary and an admin account, for as long as the harness lives. Run
// hands a request either to Studio::Answer with site_, or through Send to server_, and both work
// on that same store. Nothing resets it between inputs, so what one request changes can affect how
// a later one is answered.
class StudioRequests final : public Harness {
 public:
  // The two accounts are added while the members are being initialised, so their ids are ready as
  // text before the server is built and before Seeds or Mutate use them.
  StudioRequests()
      : store_(folder_.path(), Studio::ShippedContent(), clock_),
        wizard_(std::to_string(Studio::AddWizard(store_, {.email = "ann", .password = kPassword}))),
        admin_(std::to_string(
            Studio::AddWizard(store_, {.email = "boss", .password = kPassword, .admin = true}))),
        server_(store_, {.secret = kSecret}),
        site_{store_, kSecret, server_.url()} {}

  // The seeds contain the account ids that this instance's store handed out, so they suit a studio
  // set up in the same way.
  std::vector<std::string> Seeds() override {
    const std::string& w = wizard_;
    const std::string level = "1005";
    const std::string sync = "2019-01-01 00:00:00";
    // A minimal level: one ball at height 60, its basket straight below at height 14, and no
    // obstacles. It serves both as an ordinary field and inside the multipart body.
    const std::string record = R"({"ballItems":[{"ballColor":0,"startPos":{"x":20,"y":60},)"
                               R"("basketPos":{"x":20,"y":14}}],"obstacles":[]})";
    // Paths for the direct route are given without the scripts007/ folder. Those marked "http"
    // include it, because Send puts just the server's root in front of them.
    const std::vector<Json> requests = {
        Request("signin.php", {{"user_id", "0"},
                               {"version", "1.2.0"},
                               {"device_type", "2"},
                               {"app_version", "1.2.0"},
                               {"first_app_version", "1.0.0"},
                               {"solved_levels", "3"},
                               {"country_code", "US"},
                               {"language_code", "en"},
                               {"device_model", "Phone"},
                               {"bundle_id", "org.pobrix"},
                               {"last_login", sync}}),
        Request(
            "login_with_googleplay.php",
            {{"user_id", w}, {"googleplay_id", "g1"}, {"username", "Ann"}, {"last_login", sync}}),
        Request("login_with_email.php", {{"email", "ann"}, {"password", kPassword}}),
        Request("set_levelstats.php", {{"user_id", w},
                                       {"level_id", "1000"},
                                       {"unlocked", "1"},
                                       {"solved", "1"},
                                       {"solution_unlocked", "0"},
                                       {"p1", "0"},
                                       {"p2", "0"},
                                       {"p3", "0"},
                                       {"time_spent", "12"},
                                       {"restarts", "1"},
                                       {"solved_times", "1"},
                                       {"stars", "3"},
                                       {"important", "1"}}),
        Request("add_to_log.php", {{"user_id", w}, {"msg", "m"}, {"stacktrace", "s"}}),
        Request("set_device_token.php",
                {{"user_id", w}, {"device_type", "2"}, {"device_token", "t"}}),
        Request("level_skipped.php", {{"user_id", w}, {"level_id", level}, {"skipped", "1"}}),
        Request("consume_solutions.php", {{"user_id", w}, {"amount", "-1"}, {"solutions", "2"}}),
        Request("update_user_cohort.php", {{"user_id", w}, {"cohort", "FreeSkins"}}),
        Request("report_levels_solved.php", {{"user_id", w}, {"levels_solved", "3"}}),
        Request("log_event.php", {{"user_id", w}, {"event", "e"}, {"params", "{}"}}),
        Request("log_exception.php", {{"user_id", w}, {"msg", "m"}}),
        Request("sync_app_config.php", {{"last_sync", sync}, {"user_id", w}}),
        Request("sync_stages.php", {{"last_sync", sync}, {"user_id", w}}),
        Request("sync_levels.php", {{"user_id", w}, {"kelm_editor", "1"}, {"last_sync", sync}}),
        Request("sync_solutions.php",
                {{"kelm_editor", "1"}, {"last_sync", sync}, {"user_id", w}, {"limit", "100"}}),
        Request("get_solutions.php", {{"user_id", w}, {"level_ids", "(1000,1001)"}}),
        Request("get_solution.php", {{"user_id", w}, {"level_id", level}}),
        Request("get_level.php", {{"user_id", w}, {"level_id", level}, {"kelm_editor", "1"}}),
        Request("wizards/get_specific_level.php",
                {{"user_id", w}, {"last_level_change", sync}, {"level_id", level}}),
        Request("wizards/sync_solution.php",
                {{"user_id", w}, {"level_id", level}, {"last_change", sync}, {"user_id", w}}),
        Request("wizards/get_level_rating.php", {{"user_id", w}, {"level_id", level}}),
        Request("wizards/set_level_rating.php",
                {{"user_id", w}, {"level_id", level}, {"rating", "4"}}),
        Request("wizards/get_slack_link.php", {{"user_id", w}, {"level_id", level}}),
        Request("wizards/get_level_feedback_stats.php", {{"user_id", w}, {"level_id", level}}),
        Request("wizards/sync_my_levels.php",
                {{"user_id", w}, {"last_sync", sync}, {"get_solutions", "-1"}}),
        Request("wizards/sync_showroom.php", {{"user_id", admin_}, {"last_sync", sync}}),
        Request("wizards/get_clones.php", {{"user_id", w}, {"level_id", level}}),
        Request("wizards/clone_level.php",
                {{"user_id", admin_}, {"level_id", level}, {"to_stage_id", "-1"}}),
        Request("wizards/upload_level.php", {{"user_id", w},
                                             {"level_id", "0"},
                                             {"leveldata", record},
                                             {"new_state", "0"},
                                             {"stage_id", "-1"}}),
        Request("wizards/change_level_state.php",
                {{"user_id", admin_}, {"level_id", level}, {"new_state", "1"}}),
        Request("wizards/upload_compressed_solution.php",
                {{"user_id", admin_},
                 {"solution_zip", "AgAAAB+LCAAAAAAAAAOrrgUAQ7+gLgIAAAA="},
                 {"level_id", level}}),
        Request("wizards/upload_screenshot.php",
                {{"user_id", admin_}, {"level_id", level}, {"screenshot", "/9j/4AAQ"}}),
        Request("feedback.php", {{"user_id", w}, {"level_id", level}, {"comment", "Nice"}}),
        {{"path", "feedback.php"},
         {"get", true},
         {"fields", {{"user_id", w}, {"level_id", level}}}},
        {{"path", "screenshot.php"}, {"get", true}, {"fields", {{"level_id", level}}}},
        {{"path", "scripts007/sync_levels.php"},
         {"http", true},
         {"signed", true},
         {"type", "application/json"},
         {"body", fmt::format("user_id={}&last_sync=2019-01-01+00%3A00%3A00", w)}},
        {{"path", "scripts007/wizards/upload_level.php"},
         {"http", true},
         {"type", "multipart/form-data; boundary=b"},
         {"body",
          fmt::format("--b\r\nContent-Disposition: form-data; name=\"user_id\"\r\n\r\n{}\r\n"
                      "--b\r\nContent-Disposition: form-data; name=\"leveldata\"\r\n\r\n{}\r\n"
                      "--b--\r\n",
                      w, record)}},
    };
    std::vector<std::string> seeds;
    for (const Json& request : requests) seeds.push_back(request.dump());
    return seeds;
  }

  void Run(std::string_view input) override {
    // With exceptions turned off, text that is not JSON yields a discarded value. That is not an
    // object, so the next line drops it along with bare numbers, arrays and the like.
    const Json request = Json::parse(input, nullptr, false);
    if (!request.is_object()) return;
    const std::string path = Text(request, "path");
    if (Flag(request, "http")) return Send(request, path);

    // A request counts as a post unless "get" is exactly true.
    Studio::Request asked{.isPost = !Flag(request, "get"), .path = path};
    try {
      // A "body" wins over "fields" when both are present, and its text is parsed as a URL-encoded
      // form.
      if (request.contains("body")) {
        asked.form = Studio::Form::FromUrlEncoded(Text(request, "body"));
      } else if (request.contains("fields") && request["fields"].is_array()) {
        for (const Json& field : request["fields"]) {
          // Entries that are not pairs are skipped, and the rest of the form is still used. A
          // value that is not a string is passed as its JSON text, so ["level_id", 5] sends "5".
          if (field.is_array() && field.size() == 2) {
            asked.form.fields.push_back({Text(field[0]), Text(field[1])});
          }
        }
      }
    } catch (const Studio::Refusal&) {
      return;  // the server answers such a body with a refusal of its own
    }
    // This has to come after the form is complete, since the checksum covers its final fields.
    // Signing here, and not in the seed, lets a mutated field still arrive with a matching
    // checksum. "signed" overrides a given "checksum", and with neither the checksum is empty.
    asked.checksum = Flag(request, "signed") ? Checksum(asked.form) : Text(request, "checksum");
    const Studio::Response answer = Studio::Answer(site_, asked);
    if (answer.status == kFailedStatus) throw FuzzFault("the studio failed: " + answer.body);
  }

  std::string Mutate(std::string_view input, Mutator& mutator,
                     std::span<const std::string> others) override {
    // Filled on the first call, and not in a constant table, because two of the words are ids
    // known only once the store exists. A mutator that already has words keeps them.
    if (mutator.words.empty()) {
      mutator.words = {wizard_,        admin_,     "0",         "1005",      "-1",
                       "user_id",      "level_id", "leveldata", "last_sync", "new_state",
                       "solution_zip", "rating",   "comment"};
    }
    return mutator.Mutate(input, others);
  }

 private:
  // A missing key or a value of another type counts as false, so "signed": 1 does not sign. The
  // checks must stay in this order: reading a missing key of a const object is undefined, and
  // get<bool> throws on a number.
  static bool Flag(const Json& from, const char* key) {
    return from.contains(key) && from[key].is_boolean() && from[key].get<bool>();
  }
  // Does not throw on a mutated type, as a plain get<std::string> would: null becomes "null" and
  // [1] becomes "[1]".
  static std::string Text(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
  }
  static std::string Text(const Json& from, const char* key) {
    return from.is_object() && from.contains(key) ? Text(from[key]) : "";
  }

  // Joins the pairs in form order, appends the secret and hashes the result. Fields user_id 7 and
  // level_id 1005 give "user_id=7&level_id=1005" followed by the secret. Names and values go in as
  // they are, without URL escaping.
  static std::string Checksum(const Studio::Form& form) {
    std::string covered;
    for (const auto& [name, value] : form.fields) {
      covered += fmt::format("{}{}={}", covered.empty() ? "" : "&", name, value);
    }
    return MD5Tool::md5(covered + kSecret);
  }

  // Through the server's own reading of a request, multipart and all.
  void Send(const Json& request, const std::string& path) {
    std::string body = Text(request, "body");
    std::vector<HttpRequest::Header> headers{{"Content-Type", Text(request, "type")}};
    if (Flag(request, "signed")) {
      // Worked out before the body is moved into the request below. A body that the form parser
      // refuses is still sent, but without the checksum header.
      const std::optional<std::string> checksum = SignedBody(body);
      if (checksum) headers.push_back({"TQchksum", *checksum});
    }
    // Keeps the server's url up to and including the slash before scripts007/, so that the input's
    // path can name any folder under the root.
    const std::string base = server_.url().substr(0, server_.url().find("/scripts007/") + 1);
    bool done = false;
    int status = 0;
    // The callback writes to the locals above, and status means nothing until done is set, so the
    // loop has to finish before it is read.
    http_.Post({.url = base + path, .body = std::move(body), .headers = std::move(headers)},
               [&](const HttpReply& reply) {
                 done = true;
                 status = reply.status;
               });
    // The limit turns a server that hangs into a reported fault instead of a fuzzer that stops
    // making progress.
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (!done) {
      if (std::chrono::steady_clock::now() > limit) throw FuzzFault("the studio does not answer");
      http_.Poll(std::chrono::milliseconds(10));
    }
    if (status == kFailedStatus) throw FuzzFault("the studio failed over HTTP");
  }

  // Returns nothing, and not an empty string, on a refused body, so that Send can tell "no
  // checksum" from a computed one.
  static std::optional<std::string> SignedBody(const std::string& body) {
    try {
      return Checksum(Studio::Form::FromUrlEncoded(body));
    } catch (const Studio::Refusal&) {
      return std::nullopt;
    }
  }

  // Members are built in the order declared here, whatever the constructor's list says: the store
  // needs the clock and the folder, the accounts need the store, and the server and site need what
  // precedes them. Destruction runs in reverse, so the folder outlives the store kept in it. The
  // fixed starting time keeps dates from depending on the day of the run.
  VirtualClock clock_{*Dates::Parse("2024-06-12 12:00:00", Dates::Zone::Utc)};
  const Files::TemporaryFolder folder_;
  Studio::Store store_;
  const std::string wizard_;
  const std::string admin_;
  Studio::Server server_;
  const Studio::Site site_;
  HttpClient http_;
};

}  // namespace

// The folder, store, accounts and server are all set up by this call, and each harness made here
// has its own.
std::unique_ptr<Harness> MakeStudioRequests() { return std::make_unique<StudioRequests>(); }
