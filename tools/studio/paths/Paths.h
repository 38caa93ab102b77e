#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "studio/Form.h"
#include "studio/Levels.h"
#include "studio/Routes.h"
#include "studio/Store.h"

// What answers each path, once Routes.cpp has let the request in. A handler returns its reply's
// members besides "error", or throws a Refusal.
namespace Studio {

struct Call {
  Store& store;
  std::string_view path;
  const Form& form;
  std::string_view baseUrl;
  Account user;
  Level level;  // only on the routes that are about one
};

// The level in "level_id". Someone else's private draft is as good as missing.
Level VisibleLevel(const Call& call);
void RequireOwner(const Call& call, const Level& level);
void RequireEditable(const Call& call, const Level& level);

// Players.cpp
Json SignIn(const Call& call);
Json LoginWithGameServices(const Call& call);
Json LoginWithEmail(const Call& call);
Json SetLevelStats(const Call& call);

// Reports.cpp
Json ReportLog(const Call& call);
Json ReportDeviceToken(const Call& call);
Json ReportSkip(const Call& call);
Json ReportHintsUsed(const Call& call);
Json ReportCohort(const Call& call);
Json ReportLevelsSolved(const Call& call);
Json ReportEvent(const Call& call);
Json ReportException(const Call& call);

// Syncs.cpp
Json SyncAppConfig(const Call& call);
Json SyncStages(const Call& call);
Json SyncLevels(const Call& call);
Json SyncSolutions(const Call& call);
Json SyncMyLevels(const Call& call);
Json SyncShowroom(const Call& call);
Json SyncSolution(const Call& call);
Json GetLevel(const Call& call);
Json GetSpecificLevel(const Call& call);
Json GetSolution(const Call& call);
Json GetSolutions(const Call& call);

// Editing.cpp
Json UploadLevel(const Call& call);
Json UploadSolution(const Call& call);
Json UploadScreenshot(const Call& call);
Json ChangeLevelState(const Call& call);
Json CloneLevel(const Call& call);
Json GetClones(const Call& call);

// Feedback.cpp
Json SetRating(const Call& call);
Json GetRating(const Call& call);
Json GetFeedbackStats(const Call& call);
Json GetChatLink(const Call& call);

// For the browser (Feedback.cpp).
std::string FeedbackUrl(const Call& call);
std::string FeedbackPage(const Call& call);
std::string Screenshot(const Call& call);
void AddComment(const Call& call);

}  // namespace Studio
