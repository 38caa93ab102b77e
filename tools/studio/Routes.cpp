/*
 * Decides which function answers a request and what the request must prove first. Answer looks up
 * the path, and inside one transaction Admit checks the route's needs and gathers the user and the
 * level into a Call, which the route's function turns into the members of a JSON reply. The two
 * browser paths are not in the table but pass through Admit as well. A Refusal thrown on the way
 * leaves the transaction before Answer makes a reply of it.
 */
#include "studio/Routes.h"

#include <algorithm>

#include "studio/paths/Paths.h"
#include "util/Log.h"

namespace Studio {
namespace {

// What a route asks of a request. Each "user_id" is taken on trust: the protocol has nothing more.
enum Needs {
  kChecksum = 1 << 0,
  kUser = 1 << 1,                      // a "user_id", be it 0
  kAccount = 1 << 2 | kUser,           // that we know
  kWizard = 1 << 3 | kAccount,         // and that is a designer's
  kLevel = 1 << 4 | kUser,             // a "level_id" that the user may see
  // A need contains the bits of those it builds on, so kOwner is 32 + 16 + 8 + 4 + 2 = 62.
  // kChecksum is in none of the others, so a route has to name it itself.
  kOwner = 1 << 5 | kLevel | kWizard,  // and has made, unless they are an admin
};

// `needs` is an int because a route may join several Needs with "|".
struct Route {
  std::string_view path;
  int needs;
  Json (*answer)(const Call&);
};

// clang-format off
constexpr Route kRoutes[] = {
  {"signin.php",                             kChecksum | kUser,             SignIn},
  {"login_with_googleplay.php",              kChecksum | kUser,             LoginWithGameServices},
  {"login_with_email.php",                   kChecksum,                     LoginWithEmail},
  {"set_levelstats.php",                     kChecksum | kAccount,          SetLevelStats},

  {"add_to_log.php",                         kChecksum | kUser,             ReportLog},
  {"set_device_token.php",                   kChecksum | kUser,             ReportDeviceToken},
  {"level_skipped.php",                      kChecksum | kUser,             ReportSkip},
  {"consume_solutions.php",                  kChecksum | kUser,             ReportHintsUsed},
  {"update_user_cohort.php",                 kChecksum | kUser,             ReportCohort},
  {"report_levels_solved.php",               kChecksum | kUser,             ReportLevelsSolved},
  {"log_event.php",                          kChecksum | kUser,             ReportEvent},
  {"log_exception.php",                      kChecksum | kUser,             ReportException},

  {"sync_app_config.php",                    kChecksum | kUser,             SyncAppConfig},
  {"sync_stages.php",                        kChecksum | kUser,             SyncStages},
  {"sync_levels.php",                        kChecksum | kUser,             SyncLevels},
  {"sync_solutions.php",                     kChecksum | kUser,             SyncSolutions},
  {"get_solutions.php",                      kChecksum | kUser,             GetSolutions},
  {"get_solution.php",                       kChecksum | kUser,             GetSolution},
  {"get_level.php",                          kChecksum | kLevel,            GetLevel},

  // Any player can follow a link to a level in review, and then rate and discuss it.
  {"wizards/get_specific_level.php",         kChecksum | kLevel,            GetSpecificLevel},
  {"wizards/sync_solution.php",              kChecksum | kLevel,            SyncSolution},
  {"wizards/get_level_rating.php",           kChecksum | kLevel | kAccount, GetRating},
  {"wizards/set_level_rating.php",           kChecksum | kLevel | kAccount, SetRating},
  {"wizards/get_slack_link.php",             kChecksum | kLevel | kAccount, GetChatLink},
  // Here "user_id" is the level's author, who has no account if the level was shipped.
  {"wizards/get_level_feedback_stats.php",   kChecksum | kLevel,            GetFeedbackStats},

  {"wizards/sync_my_levels.php",             kChecksum | kWizard,           SyncMyLevels},
  {"wizards/sync_showroom.php",              kChecksum | kWizard,           SyncShowroom},
  {"wizards/get_clones.php",                 kChecksum | kWizard | kLevel,  GetClones},
  {"wizards/clone_level.php",                kChecksum | kOwner,            CloneLevel},
  {"wizards/change_level_state.php",         kChecksum | kOwner,            ChangeLevelState},
  {"wizards/upload_compressed_solution.php", kOwner,                        UploadSolution},
  {"wizards/upload_screenshot.php",          kOwner,                        UploadScreenshot},
  // It checks the owner itself, since a new level has none yet.
  {"wizards/upload_level.php",               kWizard,                       UploadLevel},
};
// clang-format on

// With the charset named, the HTTP library does not spend seconds on compressing a reply.
constexpr const char* kJsonType = "application/json; charset=utf-8";

// The order matters: the checksum is tested before a field is read, and the user is found before
// the level, whose visibility depends on the user.
Call Admit(const Site& site, const Request& request, int needs) {
  // Asks for all bits of a need, since needs overlap: a route with kUser (2) shares that bit with
  // kAccount (6), and 2 & 6 is 2, not 6, so no account is demanded.
  const auto has = [needs](Needs need) { return (needs & need) == need; };
  if (has(kChecksum) && !request.form.IsSignedWith(site.secret, request.checksum)) {
    throw Refusal(Error::WrongChecksum, "Wrong checksum.");
  }
  Call call{site.store, request.path, request.form, site.baseUrl};
  if (has(kUser)) {
    // An id that has no account becomes the default Account with id 0. A route that needs just
    // kUser then goes on as for a player who has not signed in.
    call.user = FindAccount(site.store, request.form.Int("user_id")).value_or(Account());
  }
  if (has(kAccount) && call.user.id == 0) throw Refusal(Error::UnknownUser, "Sign in first.");
  // Tests the designer's bit alone, so an admin_level of 2 does not pass, but 6 does.
  if (has(kWizard) && !call.user.isWizard()) {
    throw Refusal(Error::NotAllowed, "Only designers can do that.");
  }
  if (has(kLevel)) call.level = VisibleLevel(call);
  // Relies on the line before: kOwner includes kLevel, so call.level is filled by now.
  if (has(kOwner)) RequireOwner(call, call.level);
  return call;
}

// `members` must be an object or null, or adding "error" throws. Text that is not valid UTF-8
// would make dump throw too; with `replace` the bad bytes become U+FFFD and the reply still goes
// out.
Response JsonReply(int status, Error error, Json members) {
  members["error"] = error;
  return {status, kJsonType, members.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response AnswerBrowser(const Site& site, const Request& request) {
  // Tested before the method, so a POST to this path gets the picture as well.
  if (request.path == kScreenshotPath) {
    return {.contentType = "image/jpeg", .body = Screenshot(Admit(site, request, kLevel))};
  }
  if (!request.isPost) {
    return {.contentType = "text/html; charset=utf-8",
            .body = FeedbackPage(Admit(site, request, kLevel))};
  }
  // Reading the page works without an account, but a comment needs one that we know.
  const Call call = Admit(site, request, kLevel | kAccount);
  AddComment(call);
  // Status 303 makes the browser fetch the page with a GET, so reloading it does not post the
  // comment again.
  return {.status = 303, .contentType = "text/plain", .location = FeedbackUrl(call)};
}

}  // namespace

Response Answer(const Site& site, const Request& request) {
  const bool forBrowser = request.path == kFeedbackPath || request.path == kScreenshotPath;
  const Route* route = std::ranges::find(kRoutes, request.path, &Route::path);
  // Past this point `route` is valid unless the request is for a browser, and in that case it is
  // not used.
  if (!forBrowser && (route == std::end(kRoutes) || !request.isPost)) {
    return ErrorReply(404, {Error::NotFound, "No such path."});
  }
  try {
    // Filled inside the transaction but returned after it, so if Transact itself fails, the caller
    // gets the error and not the finished answer.
    Response response;
    site.store.Transact([&] {
      response = forBrowser ? AnswerBrowser(site, request)
                            : JsonReply(200, Error::None,
                                        route->answer(Admit(site, request, route->needs)));
    });
    return response;
  } catch (const Refusal& refusal) {
    Log::Debug("Refused {}: {}", request.path, refusal.what());
    // The game reads a reply only if its status is good.
    if (!forBrowser) return ErrorReply(200, refusal);
    // A person sees this reply as plain text, so the status carries the kind of refusal: 404 for a
    // level that is not found, 400 for the rest.
    return {refusal.error == Error::NotFound ? 404 : 400, "text/plain", refusal.what()};
  } catch (const std::exception& fault) {
    // The details go to the log, and the reply says just that the server failed.
    Log::Error("{} failed: {}", request.path, fault.what());
    return ErrorReply(500, {Error::Internal, "The server failed."});
  }
}

// The status is up to the caller: Answer passes 200 for the game's refusals, and the server uses
// 413 for a body that is too large.
Response ErrorReply(int status, const Refusal& refusal) {
  return JsonReply(status, refusal.error, {{"message", refusal.what()}});
}

// A level that the user may not see gets the same refusal as one that does not exist, so the reply
// does not give away that the id is taken.
Level VisibleLevel(const Call& call) {
  const std::optional<Level> level = FindLevel(call.store, call.form.Int("level_id"));
  if (!level || !level->IsVisibleTo(call.user)) throw Refusal(Error::NotFound, "No such level.");
  return *level;
}

// Takes the level separately from the call, as a route admitted without kLevel has none in
// call.level. An admin passes for any level.
void RequireOwner(const Call& call, const Level& level) {
  if (!level.IsOwnedBy(call.user)) throw Refusal(Error::NotAllowed, "That is not your level.");
}

// Ownership is checked first, so a stranger hears that the level is not theirs, whatever its
// state. The author may change it in any state but Live.
void RequireEditable(const Call& call, const Level& level) {
  RequireOwner(call, level);
  if (level.state == LevelState::Live && !call.user.isAdmin()) {
    throw Refusal(Error::NotAllowed, "Only an admin changes a live level.");
  }
}

}  // namespace Studio
