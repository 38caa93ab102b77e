/*
 * Holds the state behind the editor's entrance, and leaves the drawing to MenuPages or MenuWindow,
 * which get a reference to it. page() works out the current page from flags and the database, so
 * handlers only change state and do not switch pages. Logging in and creating a level each send
 * one request at a time, guarded by a flag that both outcomes clear. A finished login syncs the
 * levels, and a created level is stored locally and then opened.
 */
#include "editor/LevelEditorMenu.h"

#include "core/GameManager.h"
#include "editor/EditorRequest.h"
#include "editor/LevelEditor.h"
#include "editor/browser/LevelList.h"
#include "editor/browser/MenuPages.h"
#include "editor/browser/MenuWindow.h"
#include "editor/publish/UploadForms.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "ui/UIManager.h"
#include "ui/kit/Kit.h"
#include "util/Log.h"

namespace {

constexpr std::string_view kDisclaimerKey = "accepted_disclaimer";

// How far back the first sync after a login looks for the designer's levels.
constexpr std::chrono::days kResyncTime{10};
constexpr std::chrono::days kStudioResyncTime{500};
constexpr std::string_view kStudioUser = "1";

constexpr RoundedRectDef kBackdrop{.color = Rgb(0x7fc8f5), .shade = Rgb(0x9db4e6)};

LocalDB& Db() { return *Game().localDB; }

}  // namespace

// The list keeps working on the database that the game has at this moment.
LevelEditorMenu::LevelEditorMenu() : list_(std::make_unique<LevelList>(Db())) {}

// Defined here because the header only declares LevelList, and unique_ptr needs the whole type to
// delete it.
LevelEditorMenu::~LevelEditorMenu() = default;

void LevelEditorMenu::Build(SceneObject& container) {
  AddWidget<RoundedRect>(container, "Backdrop", Place::Fill(), kBackdrop);
  // Exactly one of the two looks is built, so a later change of levelEditorUI does not affect a
  // menu that exists already.
  if (GameGlobals::levelEditorUI) {
    AddRect(container, "Pages").object().Add<MenuPages>(*this);
  } else {
    container.Add<MenuWindow>(*this);
  }
  const Place corner =
      Place::Inside(Anchor::kTopLeft, Metrics::kRoundButton, Vec2(Metrics::kMargin));
  Kit::AddIconButton(container, "Back", corner, "Icons/Back",
                     [] { UIManager::instance->BackButtonTapped(); });
}

void LevelEditorMenu::Show() {
  // Read once for each showing, so the page does not turn to Update under a designer who is
  // typing. An open disclaimer and an old failure are forgotten too.
  updateAvailable_ = Db().IsUpdateAvailable();
  showDisclaimer_ = false;
  failure_.clear();
  Sync();
  menuEnabled = true;
  ViewScript::Show();
}

void LevelEditorMenu::Hide() {
  menuEnabled = false;
  ViewScript::Hide();
}

// The order is the priority: a needed update hides everything else, and the disclaimer covers the
// levels. A user who is signed in but no wizard still gets the Login page.
LevelEditorMenu::Page LevelEditorMenu::page() const {
  if (updateAvailable_) return Page::Update;
  if (showDisclaimer_) return Page::Disclaimer;
  return Db().IsSignedIn() && Db().isWizard ? Page::Levels : Page::Login;
}

void LevelEditorMenu::LevelsChanged() { list_->Invalidate(); }

void LevelEditorMenu::SubmitLogin(const std::string& username, const std::string& password) {
  // A second tap while a login is under way is ignored. DidLogin and `failed` both clear the flag;
  // a path that did not would block logging in for good.
  if (std::exchange(loggingIn_, true)) return;
  failure_.clear();
  WWWFormWithChecksum form;
  form.AddField("email", username).AddField("password", password);
  const auto failed = [this](const std::string& reason) {
    loggingIn_ = false;
    failure_ = "Login failed. " + reason;
  };
  // Passing this menu as the owner keeps the handlers, which hold a bare `this`, from running
  // after it is gone.
  Db().Post("login_with_email.php", form,
            AcceptedOrFailed(*this, std::bind_front(&LevelEditorMenu::DidLogin, this), failed));
}

void LevelEditorMenu::DidLogin(const JsonNode& reply) {
  loggingIn_ = false;
  Log::Debug("Logged in as a different user, need to resync levels to get my levels");
  const JsonNode userinfo = reply["userinfo"];
  const auto span = userinfo["user_id"].AsText() == kStudioUser ? kStudioResyncTime : kResyncTime;
  // Moves the sync's starting point back before Sync() runs below: a login on the 20th writes the
  // 10th of that month, or a date 500 days back for kStudioUser.
  platform().preferences.SetString("my_levels", Dates::Format(platform().clock.Now() - span));
  Db().DidLogin(userinfo);
  // The login itself has succeeded here, but page() stays at Login, so the text has to say why.
  if (!Db().isWizard) failure_ = "This account is not a level designer's.";
  Sync();
}

bool LevelEditorMenu::acceptedDisclaimer() const {
  return platform().preferences.GetInt(kDisclaimerKey) == 1;
}

// Only stores the consent. The page stays until CloseDisclaimer, a new showing or the next tap for
// a new level clears showDisclaimer_.
void LevelEditorMenu::AcceptDisclaimer() { platform().preferences.SetInt(kDisclaimerKey, 1); }

void LevelEditorMenu::NewLevelButtonTapped() {
  showDisclaimer_ = !acceptedDisclaimer();
  if (!showDisclaimer_) NewLevel();
}

void LevelEditorMenu::NewLevel() {
  if (std::exchange(creatingLevel_, true)) return;
  failure_.clear();
  LevelData record;
  record.creator = Db().username;
  // The text is captured by value, since `record` is gone when the reply arrives. The local row
  // then gets the same content that the uploaded record had.
  const auto created = [this, json = record.ToJson()](const JsonNode& reply) {
    DidCreateLevel(reply, json);
  };
  const auto failed = [this](const std::string& reason) {
    creatingLevel_ = false;
    failure_ = "No level was created. " + reason;
  };
  WebForm form = UploadForms::Level({time().frame, Db().user_id}, record, Solution{});
  form.AddField("state", static_cast<int>(LocalDB::LevelState::New));
  Db().PostNoChksum(UploadForms::kLevelPath, std::move(form),
                    AcceptedOrFailed(*this, created, failed));
}

void LevelEditorMenu::DidCreateLevel(const JsonNode& reply, const std::string& leveldata) {
  creatingLevel_ = false;
  Log::Debug("Did upload level:{}", reply.Dump());
  // Without an id there is nothing to store the level under, so nothing is inserted or opened.
  const std::optional<int> level_id = reply["level_id"].ToInt();
  if (!level_id) return;
  // The row is inserted first and its content stored under the same id next. The list is
  // invalidated after both, so that it does not read a half-made level.
  Db().InsertNewLevel(*level_id, 0, reply["sort_order"].AsFloat(), LocalDB::LevelState::New);
  Db().UpdateLevelData(*level_id, leveldata, 0);
  LevelsChanged();
  if (active()) OpenLevel(*level_id);  // the designer may not have waited
}

void LevelEditorMenu::OpenLevel(int level_id) { LevelEditor::instance->Open(level_id); }

void LevelEditorMenu::Sync() {
  Db().SyncMyLevels();
  Db().SyncShowroom();
  // Opened at once with what the database holds, also for a user who is not signed in.
  list_->Open(platform().clock.Now());
}

std::string LevelEditorMenu::UpdateText() const {
  return "You need to update to version " + Db().GetAppConfigString("app_store_version", "");
}

std::string LevelEditorMenu::LoginText() const {
  const std::string& address = GameGlobals::contactAddress;
  // The user-ID is part of the text so that a designer without an account can quote it. An empty
  // contact address becomes "the studio".
  return fmt::format(
      "You need to login to access the Level Editor. \n"
      "Contact {} if you do not have an account, and let us know your user-ID: {}",
      address.empty() ? "the studio" : address, Db().user_id);
}

std::string_view LevelEditorMenu::DisclaimerText() {
  return "I accept that all content created with this will be the property of Kelvaro with no "
         "claim of compensation or intellectuall property rights from the users of the editor.";
}
