// Setting up the data layer, and what all its parts share.

#include "data/LocalDB.h"

#include <utility>

#include "data/Database.h"
#include "data/DatabaseFiles.h"
#include "data/LocalDBListener.h"
#include "data/WhileAlive.h"
#include "platform/Platform.h"
#include "records/Parsing.h"
#include "util/Log.h"

namespace {

// How far back the showroom's sync reaches once an update has replaced the content.
constexpr int kShowroomDays = 365;

void Guard(auto& handler, const std::shared_ptr<const void>& owner) {
  if (handler) handler = WhileAlive(owner, std::move(handler));
}

}  // namespace

LocalDB::LocalDB(std::string user_id, std::string server_url_in, Platform& platform,
                 PlayerData& player, LocalDBListener& listener)
    : user_id(std::move(user_id)),
      server_url(std::move(server_url_in)),
      isWizard(platform.preferences.GetInt("wizard") == 1),
      platform_(platform),
      player_(player),
      listener_(listener) {
  Log::Debug("Setup localDB {} {}", DBInfo::kContentFile, DBInfo::kPlayerFile);
  Preferences& preferences = platform.preferences;
  const std::string& version = platform.info.appVersion;
  const std::string lastVersion = preferences.GetString("last_app_version", version);
  Log::Debug("Last version:{} this version:{}", lastVersion, version);
  // A rebuilt game can bring new levels under the same version, which is an update all the same.
  const std::string package =
      MD5Tool::md5(platform.resources.Read(DBInfo::kContentFile).value_or(""));
  const bool repackaged =
      preferences.HasKey("last_app_version") && preferences.GetString("last_package") != package;
  const bool updated = lastVersion != version || repackaged;

  OpenDatabases databases =
      InstallDatabases(platform, updated, UserNumber(), [this] { ForgetLastLogin(); });
  playerDB_ = std::move(databases.player);
  localDB_ = std::move(databases.content);
  inFolder_ = databases.saved;

  if (updated) {
    std::error_code ignored;
    std::filesystem::remove(platform.dataFolder / "LocalDBtemp.db", ignored);
    preferences.SetString("recent_levels", DaysFromNow(-kShowroomDays));
    // The designer's own levels in review went with the old content.
    preferences.DeleteKey("my_levels");
  }
  // Last: an update that is cut short before this, or whose content could not be put in place, is
  // done again at the next start.
  if (databases.contentIsCurrent) {
    preferences.SetString("last_app_version", version);
    preferences.SetString("last_package", package);
  }
  Log::Debug("Setup localDB Done");
}

LocalDB::~LocalDB() = default;

void LocalDB::Tick() {
  if (!toldOfUnsavedProgress_ && !SavesProgress()) TellOfUnsavedProgress();
  // A job may start others, which have had their turn in this frame by then.
  std::list<Job> running = std::exchange(jobs_, {});
  running.remove_if([](Job& job) { return !job(); });
  jobs_.splice(jobs_.begin(), running);
}

bool LocalDB::SavesProgress() const {
  return inFolder_ && !playerDB_->LostAWrite() && !localDB_->LostAWrite();
}

void LocalDB::TellOfUnsavedProgress() {
  toldOfUnsavedProgress_ = true;
  listener_.ShowPopup(
      {.title = listener_.Localized("notSaved.title", "Progress not saved"),
       .body = listener_.Localized(
           "notSaved.body",
           "The game cannot save here: the disk may be full, or its folder read-only. You can "
           "play on, but what you do now will be lost when you quit."),
       .acceptText = listener_.Localized("OK", "OK")});
}

void LocalDB::Start(Job job) {
  if (job()) jobs_.push_back(std::move(job));
}

void LocalDB::Post(std::string_view path, const WWWFormWithChecksum& form, ReplyHandlers handlers) {
  TQPostServer::Post(platform_.http, server_url + std::string(path), form,
                     Guarded(std::move(handlers)));
}

void LocalDB::PostNoChksum(std::string_view path, WebForm form, ReplyHandlers handlers) {
  TQPostServerNoChksum::Post(platform_.http, server_url + std::string(path), std::move(form),
                             Guarded(std::move(handlers)));
}

WWWFormWithChecksum LocalDB::UserForm() const {
  return WWWFormWithChecksum().AddField("user_id", user_id);
}

ReplyHandlers LocalDB::OnAccepted(std::function<void(const JsonNode&)> apply) {
  return {.success = [apply = std::move(apply)](const JsonNode& reply) {
    if (reply["error"].AsInt() == 0) apply(reply);
  }};
}

ReplyHandlers LocalDB::OnChanges(std::function<void(const JsonNode&)> apply) {
  return OnAccepted([apply = std::move(apply)](const JsonNode& reply) {
    if (reply["status"].AsInt() == 1) apply(reply);
  });
}

ReplyHandlers LocalDB::Guarded(ReplyHandlers handlers) const {
  Guard(handlers.success, lifetime_);
  Guard(handlers.fail, lifetime_);
  Guard(handlers.dropped, lifetime_);
  return handlers;
}

int LocalDB::UserNumber() const { return Parsing::ToNumber<int>(user_id).value_or(0); }

std::string LocalDB::DaysFromNow(int days) const {
  return Dates::Format(platform_.clock.Now() + std::chrono::days(days));
}

std::string LocalDB::FirstAppVersion() const {
  return platform_.preferences.GetString("first_app_version", platform_.info.appVersion);
}

void LocalDB::WarnOnce(const std::string& message) const {
  if (warnings_.insert(message).second) Log::Warning("{}", message);
}
