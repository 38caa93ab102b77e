// The studio server's replies to every request the game makes: the content sync, the sign-in,
// the progress upload and the editor's calls. An input is a JSON object from each path to its
// reply, as a JSON value or as the text it stands for; a path that it lacks gets {"error":0}.
// Whatever the replies set off, a level to open or a hint to play, runs for a moment too.

#include <fmt/core.h>
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEditorMenu.h"
#include "editor/publish/Discussion.h"
#include "editor/publish/PublishFlow.h"
#include "fuzz/GameHarness.h"
#include "fuzz/Harness.h"
#include "platform/Files.h"
#include "records/Parsing.h"
#include "studio/Commands.h"
#include "studio/Routes.h"
#include "studio/Store.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
constexpr const char* kChecksumHeader = "TQchksum";
constexpr const char* kPassword = "fuzz";
constexpr int kLevel = 1005;                    // shipped, and live
constexpr int kHintLevel = 1003;                // whose hint the player asks for
constexpr int kOwnLevel = 9100;                 // a draft of the player's
constexpr std::size_t kLongestSeedList = 3;     // rows of a recorded reply that a seed keeps
constexpr double kAftermath = 1.0;              // seconds of play after the replies
constexpr std::size_t kMostChangedReplies = 3;  // by one mutation
constexpr int kTextOneIn = 8;  // of the changes, one in this many is to the text of a reply

// A server on this machine that answers each path with what it is told to.
class ReplyServer {
 public:
  using Answer = std::function<std::pair<int, std::string>(const httplib::Request&)>;

  explicit ReplyServer(Answer answer) : answer_(std::move(answer)) {
    server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const auto [status, text] = answer_(request);
      response.status = status;
      response.set_content(text, "application/json; charset=utf-8");
    });
    port_ = server_.bind_to_any_port(kHost);
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~ReplyServer() { server_.stop(); }

  std::string url() const { return fmt::format("http://{}:{}/", kHost, port_); }

 private:
  Answer answer_;
  httplib::Server server_;
  int port_ = 0;
  std::jthread thread_;
};

// Keeps the first few rows of every list, so that a seed is quick to apply.
void Shorten(Json& value) {
  if (value.is_array() && value.size() > kLongestSeedList) {
    value.erase(value.begin() + kLongestSeedList, value.end());
  }
  if (value.is_structured()) {
    for (Json& child : value) Shorten(child);
  }
}

class ServerReplies final : public Harness {
 public:
  std::vector<std::string> Seeds() override {
    // The real studio's answers to the same requests, from the shipped content.
    const Files::TemporaryFolder folder;
    Studio::Store store(folder.path(), Studio::ShippedContent(), player_.clock);
    const int wizard = Studio::AddWizard(store, {.email = "fuzz", .password = kPassword});
    const Studio::Site site{store, kSecret, server_.url()};
    Json recorded = Json::object();
    {
      const std::scoped_lock lock(mutex_);
      studio_ = [&](const httplib::Request& request) {
        const Studio::Request asked{.path = request.path.substr(1),
                                    .form = Studio::Form::FromUrlEncoded(request.body),
                                    .checksum = request.get_header_value(kChecksumHeader)};
        const Studio::Response answer = Studio::Answer(site, asked);
        recorded[asked.path] = Json::parse(answer.body, nullptr, false);
        return std::pair(answer.status, answer.body);
      };
    }
    Game().localDB->user_id = std::to_string(wizard);
    Trigger();
    {
      const std::scoped_lock lock(mutex_);
      studio_ = nullptr;
    }
    Shorten(recorded);
    return {recorded.dump(), Json::object().dump()};
  }

  // One to a few replies changed, as JSON or as text, the paths kept apart.
  std::string Mutate(std::string_view input, Mutator& mutator,
                     std::span<const std::string> others) override {
    Json replies = Json::parse(input, nullptr, false);
    if (!replies.is_object() || replies.empty()) return mutator.Mutate(input, others);
    const std::size_t changes = 1 + mutator.Below(kMostChangedReplies);
    for (std::size_t i = 0; i < changes; ++i) {
      auto path =
          std::next(replies.begin(), static_cast<std::ptrdiff_t>(mutator.Below(replies.size())));
      Json& reply = path.value();
      if (mutator.OneIn(kTextOneIn)) {
        reply =
            mutator.MutateBytes(reply.is_string() ? reply.get<std::string>() : reply.dump(), {});
      } else if (reply.is_string()) {
        reply = mutator.Mutate(reply.get<std::string>(), {});
      } else {
        mutator.MutateJson(reply, {});
      }
    }
    return replies.dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  void Run(std::string_view input) override {
    {
      const std::scoped_lock lock(mutex_);
      replies_ = Json::parse(input, nullptr, false);
      if (!replies_.is_object()) replies_ = {{"*", std::string(input)}};
    }
    Trigger();
    player_.Wait(kAftermath);
    RequireFiniteField();
  }

 private:
  // Every request whose reply the game reads, and the sync and sign-in of a start.
  void Trigger() {
    LocalDB& db = *Game().localDB;
    Game().SyncAllData();
    player_.Settle();
    db.OkTapped();  // the login message's link, if one came
    db.UploadLevelStats(db.GetOrCreateLevelStats(kLevel), true);
    db.GetLevel(kLevel, [](int, bool) {});
    db.GetSpecificLevel(kLevel);
    db.GetLevelClones(kLevel);
    db.CloneLevel(kLevel);
    db.SyncMyLevels();
    db.SyncShowroom();
    db.SyncSolution(kLevel);
    db.GetSolutionCritical(kHintLevel);
    db.SetLevelRating(kLevel, 4);
    player_.Settle();
    LevelEditorMenu::instance->SubmitLogin("fuzz", kPassword);
    Discussion::OpenChat(kLevel);
    player_.Settle();
    if (!db.GetLevelForID(kOwnLevel)) {
      db.UpdateLevel({.id = kOwnLevel,
                      .creator = Parsing::ToNumber<int>(db.user_id).value_or(0),
                      .leveldata = db.GetLevelForID(kLevel)->leveldata});
    }
    LevelEditor::instance->Open(kOwnLevel);
    LevelEditor::instance->publish().FetchLevelFeedback();
    LevelEditor::instance->publish().ChangeLevelState(kOwnLevel, LocalDB::LevelState::InReview);
    player_.Settle();
  }

  std::pair<int, std::string> Answer(const httplib::Request& request) {
    const std::scoped_lock lock(mutex_);
    if (studio_) return studio_(request);
    const std::string path = request.path.substr(1);
    const Json& reply = replies_.contains(path)  ? replies_[path]
                        : replies_.contains("*") ? replies_["*"]
                                                 : kAccepted;
    return {200, reply.is_string() ? reply.get<std::string>()
                                   : reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
  }

  inline static const Json kAccepted = {{"error", 0}};

  std::mutex mutex_;
  Json replies_ = Json::object();
  std::function<std::pair<int, std::string>(const httplib::Request&)> studio_;
  ReplyServer server_{[this](const httplib::Request& request) { return Answer(request); }};
  ScriptedPlayer player_{FuzzedGame({.serverUrl = server_.url(), .serverSecret = kSecret})};
};

}  // namespace

std::unique_ptr<Harness> MakeServerReplies() { return std::make_unique<ServerReplies>(); }
