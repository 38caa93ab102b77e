// Signing in to the studio's server and to the game services, and what comes back with that.

#include <algorithm>
#include <cctype>

#include "data/LocalDB.h"
#include "data/LocalDBListener.h"
#include "data/PlayerData.h"
#include "data/Tables.h"
#include "data/WhileAlive.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "util/Log.h"

namespace {

constexpr int kDeviceType = 2;
constexpr std::string_view kNoAccount = "0";
constexpr std::string_view kNeverLoggedIn = "2019-03-21 10:00:00";

// The bits of "admin_level".
constexpr int kBetaTesterRight = 1;
constexpr int kAdminRight = 2;
constexpr int kWizardRight = 4;

// Another account with more progress rows than this is one from an earlier install.
constexpr std::size_t kRowsOfANewAccount = 5;

// A restore that solves more levels than this is worth a popup.
constexpr int kQuietRestoreSolves = 100;

// The server sends the rows that changed after "last_login", so that time may only move on once
// they are all in. Until then the time to store waits under its own key, and so does the step of
// moving a returning player on: a restore cut short is done again at the next sign-in.
constexpr std::string_view kLastLogin = "last_login";
constexpr std::string_view kLoginAfterRestore = "last_login_after_restore";
constexpr std::string_view kMoveOnAfterRestore = "move_on_after_restore";

std::optional<SignInInteractivity> AutomaticSignIn(int gpgsSetting) {
  switch (gpgsSetting) {
    case 1:
      return SignInInteractivity::CanPromptOnce;
    case 2:
      return SignInInteractivity::NoPrompt;
    case 3:
      return SignInInteractivity::CanPromptAlways;
    default:
      return std::nullopt;
  }
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void TakeServerValues(LevelStats& stats, const JsonNode& row) {
  const auto take = [&](std::string_view key, int& field) { field = row[key].AsInt(field); };
  take("unlocked", stats.unlocked);
  take("solved", stats.solved);
  take("solution_unlocked", stats.solution_unlocked);
  take("time_spent", stats.time_spent);
  take("restarts", stats.restarts);
  take("solved_times", stats.solved_times);
  take("p1", stats.p1);
  take("p2", stats.p2);
  take("stars", stats.stars);
  stats.uploaded = 1;
}

}  // namespace

// Writes the account's progress over the device's, one row a frame, until a later restore takes
// its place.
class LocalDB::ProgressRestore {
 public:
  // The solves that the server cannot have known of are noted now: they may be uploaded and
  // confirmed before their turn comes. A restore that takes over from another keeps its notes.
  ProgressRestore(LocalDB& db, std::vector<JsonNode> rows, bool sameAccount)
      : db_(db),
        rows_(std::move(rows)),
        startTime_(db.platform_.clock.Elapsed()),
        solvesBefore_(db.restore_ ? db.restore_->solvesBefore_ : std::ssize(db.solvedThisRun_)) {
    Log::Debug("••• Got Level Stats •••");
    if (!sameAccount) return;
    unsentSolves_ =
        db.playerDB_->All<int>("SELECT level_id FROM LevelStats WHERE solved=1 AND uploaded=0");
  }

  bool operator()() {
    if (db_.restore_.get() != this) return false;
    if (next_ == rows_.size()) {
      Finish();
      return false;
    }
    Restore(rows_[next_++]);
    return true;
  }

 private:
  void Restore(const JsonNode& row) {
    const std::optional<int> level_id = row["level_id"].ToInt();
    if (!level_id) return Log::Warning("The server sent progress without a level");
    LevelStats stats = db_.GetOrCreateLevelStats(*level_id);
    const bool wasSolved = stats.solved != 0;
    TakeServerValues(stats, row);
    if (wasSolved && stats.solved <= 0 && IsNewerSolve(*level_id)) return;
    if (!wasSolved && stats.solved > 0) ++changes_;
    WriteRow(*db_.playerDB_, stats);
  }

  bool IsNewerSolve(int level_id) const {
    const std::vector<int>& solves = db_.solvedThisRun_;
    return std::ranges::count(unsentSolves_, level_id) > 0 ||
           std::count(solves.begin() + solvesBefore_, solves.end(), level_id) > 0;
  }

  void Finish() {
    Log::Debug("••• Updated levelstats for {} levels – And this took {} secs.", rows_.size(),
               static_cast<int>(db_.platform_.clock.Elapsed() - startTime_));
    Preferences& preferences = db_.platform_.preferences;
    db_.player_.SetScore(db_.GetNumberOfSolvedLevels(Rows::kAllTracks));
    if (preferences.HasKey(kMoveOnAfterRestore)) {
      db_.player_.ProgressDownloaded(db_);
      preferences.DeleteKey(kMoveOnAfterRestore);
    }
    if (preferences.HasKey(kLoginAfterRestore)) {
      preferences.SetString(kLastLogin, preferences.GetString(kLoginAfterRestore));
      preferences.DeleteKey(kLoginAfterRestore);
    }
    db_.restore_.reset();
    if (changes_ <= kQuietRestoreSolves) return;
    db_.listener_.ShowPopup(
        {.title = "Progress updated!",
         .body =
             fmt::format("Your progress from {} has been downloaded. You have completed {} levels.",
                         db_.GameServicesName(), db_.player_.score),
         .acceptText = "OK"});
  }

  LocalDB& db_;
  std::vector<JsonNode> rows_;
  double startTime_;
  std::ptrdiff_t solvesBefore_;
  std::vector<int> unsentSolves_;
  std::size_t next_ = 0;
  int changes_ = 0;
};

bool LocalDB::IsSignedIn() const { return !user_id.empty() && user_id != kNoAccount; }

void LocalDB::SignIn() {
  const DeviceInfo& info = platform_.info;
  WWWFormWithChecksum form = UserForm();
  form.AddField("version", info.appVersion);
  form.AddField("device_type", kDeviceType);
  form.AddField("app_version", info.appVersion);
  if (const auto cohort = listener_.PlayerCohort()) form.AddField("cohort", *cohort);
  if (listener_.IsChinaApp()) form.AddField("is_china_app", 1);
  form.AddField("first_app_version", FirstAppVersion());
  form.AddField("solved_levels", player_.score);
  form.AddField("country_code", UpperCase(listener_.CountryCode()));
  form.AddField("language_code", std::string(Language::CodeFor(info.language)));
  if (GetAppConfigInt("reg_model", 1) == 1) form.AddField("device_model", UrlEscape(info.model));
  form.AddField("bundle_id", info.packageId);
  form.AddField("last_login", platform_.preferences.GetString(kLastLogin, kNeverLoggedIn));
  if (isWizard) form.AddField("kelm_editor", 1);
  Post("signin.php", form, OnAccepted([this](const JsonNode& reply) { DidSignIn(reply); }));
}

void LocalDB::DidSignIn(const JsonNode& reply) {
  DidLogin(reply["userinfo"]);
  if (reply.Has("login_message")) HandleLoginMessage(reply["login_message"]);
}

void LocalDB::DidLogin(const JsonNode& userdata) {
  const std::string id = userdata["user_id"].AsText();
  if (id.empty()) return Log::Debug("userdata was null");
  const bool userChanged = id != user_id;
  // Progress made before any account belongs to the first one.
  const bool sameAccount = !userChanged || !IsSignedIn();
  Preferences& preferences = platform_.preferences;
  // The time of another account's progress says nothing of this one's, nor is this player the one
  // who was returning.
  if (userChanged) {
    ForgetLastLogin();
    preferences.DeleteKey(kMoveOnAfterRestore);
  }
  user_id = id;
  Log::Debug("DidLogin user_id:{}", user_id);
  preferences.SetString("user_id", user_id);

  const int rights = userdata["admin_level"].AsInt();
  isBetaTester = rights & kBetaTesterRight;
  isAdmin = rights & kAdminRight;
  isWizard = rights & kWizardRight;
  preferences.SetInt("wizard", isWizard ? 1 : 0);
  listener_.RightsChanged();
  if (isBetaTester) listener_.EnablePublisherLogs();

  username = userdata["username"].AsText();
  if (const int hints = userdata["redeem_solutions"].AsInt(); hints > 0) {
    player_.AddSolutions(hints);
  }

  const std::vector<JsonNode> progress = userdata["levelstats"].items();
  TakeLoginTime(userdata["last_active"], !progress.empty(), userChanged);
  if (!progress.empty()) GotLevelstats(progress, sameAccount);
  if (userChanged && progress.size() > kRowsOfANewAccount && IsSignedIn()) DidReinstall();
  player_.SetScore(GetNumberOfSolvedLevels(Rows::kAllTracks));
  CheckLevelStatsToUpload();

  if (isWizard) listener_.WizardLoggedIn();
  if (user_id == "103" && platform_.info.appVersion == "1.1.6") listener_.ForceCohort("FreeSkins");

  googleplay_id = userdata["googleplay_id"].AsText();
  if (googleplay_authenticated || !googleplay_id.empty()) return;
  if (const auto how = AutomaticSignIn(GetAppConfigInt("gpgs", 1))) GPGSLogin(*how);
}

void LocalDB::TakeLoginTime(const JsonNode& last_active, bool bringsRows, bool userChanged) {
  Preferences& preferences = platform_.preferences;
  if (bringsRows) return StoreTimePreference(kLoginAfterRestore, last_active);
  // Another account's rows are no longer wanted. The same account's still are, and this login has
  // found nothing newer than them.
  if (userChanged) restore_.reset();
  if (IsRestoringProgress()) {
    if (last_active.AsText() > preferences.GetString(kLoginAfterRestore)) {
      StoreTimePreference(kLoginAfterRestore, last_active);
    }
    return;
  }
  StoreTimePreference(kLastLogin, last_active);
  preferences.DeleteKey(kLoginAfterRestore);
}

void LocalDB::ForgetLastLogin() { platform_.preferences.DeleteKey(kLastLogin); }

void LocalDB::GotLevelstats(std::vector<JsonNode> rows, bool sameAccount) {
  restore_ = std::make_shared<ProgressRestore>(*this, std::move(rows), sameAccount);
  Start([restore = restore_] { return (*restore)(); });
}

bool LocalDB::IsRestoringProgress() const { return restore_ != nullptr; }

void LocalDB::ProgressConfirmedAt(const JsonNode& last_active) {
  // Confirmations overtake each other. With an earlier time, the next sign-in would restore rows
  // that this device posted itself, over what it has added to them since. A device without a time
  // has not seen the account's progress, and gets none from its own posts.
  Preferences& preferences = platform_.preferences;
  const std::string_view key =
      preferences.HasKey(kLoginAfterRestore) ? kLoginAfterRestore : kLastLogin;
  if (!preferences.HasKey(key)) return;
  if (last_active.AsText() > preferences.GetString(key)) StoreTimePreference(key, last_active);
}

void LocalDB::DidReinstall() {
  Log::Debug("reinstalled app");
  listener_.LogCustomEvent("Reinstalled", {});
  if (!googlePlayUserChanged_) return;
  listener_.ShowPopup(
      {.title = "Returning User",
       .body = fmt::format("Your progress from {} is being downloaded... ", GameServicesName()),
       .acceptText = "OK"});
  // Once the rows are in, which the next sign-in finishes if this run does not.
  platform_.preferences.SetInt(kMoveOnAfterRestore, 1);
}

void LocalDB::HandleLoginMessage(const JsonNode& json) {
  const std::string counter = "alert_" + json["msg_key"].AsText();
  const int shown = platform_.preferences.GetInt(counter);
  if (shown >= json["show_num"].AsInt()) return;
  platform_.preferences.SetInt(counter, shown + 1);
  currentLoginMessage_ = json;
  listener_.ShowPopup({.title = json["title"].AsText(),
                       .body = json["body"].AsText(),
                       .acceptText = json["ok_button_text"].AsText(),
                       .declineText = json["cancel_button_text"].AsText(),
                       .illustration = json["illustration"].AsText(),
                       .onAccept = WhileAlive(lifetime_, [this] { OkTapped(); })});
}

void LocalDB::OkTapped() {
  std::string link = currentLoginMessage_["ok_url"].AsText();
  if (link.empty()) return;
  // The server's invitation to designers has a malformed link.
  const std::string contact = "mailto:" + GameGlobals::contactAddress;
  if (link == contact + "&subject=Wizard") link = contact + "?subject=Wizard";
  if (link.starts_with("mailto:") || link.starts_with("http:") || link.starts_with("https:")) {
    platform_.device.OpenUrl(link);
  }
  const JsonNode required = currentLoginMessage_["required"];
  if (required.IsNumber() && required.AsFloat() == 1.0f) platform_.device.Quit();
}

void LocalDB::GPGSLogin(SignInInteractivity interactivity) {
  const auto prompt = [this](std::function<void(bool)> answer) {
    listener_.ShowPopup(
        {.title = "Game Services",
         .body = fmt::format("Sign in as {} to keep your progress if you reinstall?",
                             GameServicesName()),
         .acceptText = "Sign in",
         .declineText = "Not now",
         .onAccept = WhileAlive(lifetime_, [answer] { answer(true); }),
         .onDecline = WhileAlive(lifetime_, [answer] { answer(false); })});
  };
  if (!gameServices_) gameServices_.emplace(platform_.preferences, platform_.info.uniqueId, prompt);

  gameServices_->Authenticate(interactivity, [this](GameServices::SignInStatus status) {
    if (status != GameServices::SignInStatus::Success) {
      Log::Debug("GPGS authentication fail result: {}",
                 status == GameServices::SignInStatus::Canceled ? "Canceled" : "UiSignInRequired");
      return;
    }
    Log::Debug("GPGS authentication success");
    Log::Debug("Google play id:{}", gameServices_->userId());
    Log::Debug("Google play name:{}", gameServices_->userName());
    HandleGPGSLoginSuccess(gameServices_->userId(), gameServices_->userName());
  });
}

void LocalDB::HandleGPGSLoginSuccess(const std::string& gUserID, const std::string& gUserName) {
  googleplay_authenticated = true;
  if (googleplay_id == gUserID) return;

  Preferences& preferences = platform_.preferences;
  std::string lastLogin = preferences.GetString(kLastLogin, kNeverLoggedIn);
  if (gUserID != preferences.GetString("last_gp_id")) {
    Log::Debug("google play id had changed, or was new");
    googlePlayUserChanged_ = true;
    lastLogin = kNeverLoggedIn;
  }
  preferences.SetString("last_gp_id", gUserID);

  WWWFormWithChecksum form = UserForm();
  form.AddField("googleplay_id", gUserID).AddField("username", gUserName);
  form.AddField("last_login", lastLogin);
  Post("login_with_googleplay.php", form,
       OnAccepted([this](const JsonNode& reply) { LoginWithGooglePlaySucceeded(reply); }));
}

void LocalDB::LoginWithGooglePlaySucceeded(const JsonNode& reply) { DidLogin(reply["userinfo"]); }

void LocalDB::AddToLog(std::string msg, std::string stackTrace) {
  Post("add_to_log.php",
       UserForm().AddField("msg", std::move(msg)).AddField("stacktrace", std::move(stackTrace)));
}

void LocalDB::UpdateDeviceToken(std::string deviceToken) {
  WWWFormWithChecksum form = UserForm();
  form.AddField("device_type", kDeviceType).AddField("device_token", std::move(deviceToken));
  Post("set_device_token.php", form);
}

std::string LocalDB::GameServicesName() const {
  return gameServices_ ? gameServices_->userName() : username;
}
