// The stored hints, and fetching those that are missing.

#include <fmt/format.h>

#include "data/LocalDB.h"
#include "data/LocalDBListener.h"
#include "data/PlayerData.h"
#include "data/Tables.h"
#include "platform/Platform.h"
#include "records/Solution.h"
#include "records/StringCompressor.h"
#include "util/Log.h"

namespace {

// Values of the remote setting "download_solutions_quietly".
constexpr int kQuietlyForAll = 1;
constexpr int kQuietlyForWhales = 2;

// Analytics watches how the hint downloads of this one level fare.
constexpr int kWatchedLevel = 1402;

// A hint counts as playable when it decodes to at least one section. If decoding fails, a default
// Solution takes its place and goes through the same test, so callers need no separate case for
// broken text.
bool IsPlayable(std::string_view hint) {
  return !Solution::Decode(hint).value_or(Solution()).sectionList.empty();
}

// Such a server is within reach without any network.
bool IsOnThisMachine(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  const std::string_view host = url.substr(0, url.find_first_of(":/"));
  // An IPv6 address has colons inside its brackets, so the cut above would leave just "[" of it.
  // That is why the last test looks at the whole remaining url instead of the host.
  return host == "127.0.0.1" || host == "localhost" || url.starts_with("[::1]");
}

void LogDownloadEvent(LocalDBListener& listener, std::string_view outcome) {
  listener.LogCustomEvent(fmt::format("L1402 Critical Download {}", outcome), {{"whale", 1}});
}

}  // namespace

std::optional<LocalDB::LevelSolution> LocalDB::GetLevelSolution(int level_id) const {
  return localDB_->First<LevelSolution>("SELECT * FROM LevelSolution WHERE level_id=?", {level_id});
}

void LocalDB::UpdateSolution(int level_id, std::string_view solution, std::string_view last_change,
                             int uploaded) {
  LevelSolution row{level_id, std::string(solution), std::string(last_change), uploaded};
  // Text that begins with "{" is plain JSON and is compressed before it is stored; other text is
  // stored as it came.
  if (solution.starts_with('{')) {
    row.solution = StringCompressor::CompressString(solution);
    Log::Debug("solution compressed from {} to {} for level {}, last_change {}", solution.size(),
               row.solution.size(), level_id, last_change);
  }
  WriteRow(*localDB_, row);
}

void LocalDB::DeleteSolution(int level_id) {
  localDB_->ExecuteNonQuery("DELETE FROM LevelSolution WHERE level_id=?", {level_id});
}

// Policy 1 admits everyone, and so does 2 for as long as IsSolutionWhale returns true. With
// another value, such as 0, only a wizard or an admin gets hints in advance.
bool LocalDB::ShouldDownloadSolutionsInAdvanceForWhales() const {
  const int policy = GetAppConfigInt("download_solutions_quietly", kQuietlyForWhales);
  return policy == kQuietlyForAll || (policy == kQuietlyForWhales && IsSolutionWhale()) ||
         isWizard || isAdmin;
}

// Every player counts as one; the rate is only there to be read in the log.
bool LocalDB::IsSolutionWhale() const {
  const auto solved = static_cast<float>(GetNumberOfSolvedLevels(Rows::kAllTracks));
  // The test for zero keeps a player who has solved nothing from causing a division by zero. With
  // 12 hints unlocked and 48 levels solved, the log shows 0.25.
  Log::Debug("••• solutionRate:{}",
             solved > 0.0f ? static_cast<float>(GetTotalSolutionsUnlocked()) / solved : 0.0f);
  return true;
}

void LocalDB::DownloadMissingSolutionsForUnlockedUnsolvedLevels(int limit) {
  if (!ShouldDownloadSolutionsInAdvanceForWhales()) return;
  Log::Debug("DownloadMissingSolutionsForUnlockedUnsolvedLevels");
  // SQLite takes a negative LIMIT to mean no limit at all, so MAX(?, 0) turns a negative argument
  // into "no rows". Levels that already have a stored row are left out, whatever that row holds.
  constexpr std::string_view kQuery =
      "SELECT Level.id FROM PlayerDB.LevelStats AS Stats "
      "JOIN Level ON Level.id=Stats.level_id JOIN Stage ON Stage.id=Level.stage_id "
      "WHERE Stats.solved=0 AND Stats.unlocked=1 AND Level.state=2 AND Stage.state=2 "
      "AND Stage.id>=0 AND Level.id NOT IN (SELECT level_id FROM LevelSolution) "
      "ORDER BY Stage.sort_order, Level.sort_order LIMIT MAX(?, 0)";
  Log::Debug("query:{}", kQuery);
  const std::vector<int> ids = localDB_->All<int>(kQuery, {limit});
  // Ids 3 and 7 become "(3,7)". An empty list would become "()", so the method returns before
  // asking the server for nothing.
  const std::string list = fmt::format("({})", fmt::join(ids, ","));
  Log::Debug("m:{}", list);
  if (ids.empty()) return;
  Post("get_solutions.php", UserForm().AddField("level_ids", list),
       OnAccepted([this](const JsonNode& reply) { StoreSolutions(reply["solutions"]); }));
}

// Sends one request per missing level, where the method above puts its levels into a single
// request. GetSolutionQuietly tests the policy for each of them, so nothing is sent when the
// policy forbids it.
void LocalDB::DownloadSolutionsForStage(int stage_id) {
  for (const int level_id : localDB_->All<int>(
           "SELECT id FROM Level WHERE stage_id=? AND state=2 "
           "AND id NOT IN (SELECT level_id FROM LevelSolution) ORDER BY sort_order, id",
           {stage_id})) {
    GetSolutionQuietly(level_id);
  }
}

void LocalDB::GetSolutionQuietly(int level_id) {
  if (!ShouldDownloadSolutionsInAdvanceForWhales()) return;
  ReplyHandlers handlers = OnAccepted([this](const JsonNode& reply) {
    const JsonNode rows = reply["solutions"];
    // The listener hears of a quiet download only if the reply had rows and StoreSolutions
    // returned true. The editor is told either way.
    if (!rows.items().empty() && StoreSolutions(rows)) listener_.SolutionDownloadedQuietly();
    if (isAdmin || isWizard) listener_.EditorLevelsChanged();
  });
  handlers.fail = [this, level_id] {
    Log::Debug("get solution failed!!!");
    // The first flag is true when the critical path reports the failure, and false here. The
    // second is true only when the connection check stopped a request before it was sent.
    listener_.SolutionDownloadFailed(level_id, false, false);
  };
  RequestSolution(level_id, std::move(handlers));
}

void LocalDB::GetSolutionCritical(int level_id) {
  // The device can be wrong about being offline, so every other request is tried all the same.
  if (++getSolutionCounter_ % 2 == 1 && !CheckInternetConnection()) {
    listener_.SolutionDownloadFailed(level_id, true, true);
    return;
  }
  ReplyHandlers handlers = OnAccepted(
      [this, level_id](const JsonNode& reply) { GetSolutionCriticalSucceeded(reply, level_id); });
  handlers.fail = [this, level_id] { GetSolutionCriticalFailed(level_id); };
  RequestSolution(level_id, std::move(handlers));
  // "Started" is logged until a first outcome for this level has raised the counter, so later
  // attempts no longer report their start.
  if (level_id == kWatchedLevel && logEvent1402num_ == 0) LogDownloadEvent(listener_, "Started");
}

bool LocalDB::CheckInternetConnection() const {
  return IsOnThisMachine(server_url) || platform_.device.IsNetworkReachable();
}

void LocalDB::RequestSolution(int level_id, ReplyHandlers handlers) {
  Log::Debug("Get solution for {}", level_id);
  // The handlers run in a later frame, so the listener still hears that the download has started
  // before it hears how it ended.
  Post("get_solution.php", UserForm().AddField("level_id", level_id), std::move(handlers));
  listener_.SolutionDownloadStarted(level_id);
}

void LocalDB::GetSolutionCriticalSucceeded(const JsonNode& reply, int level_id) {
  const std::vector<JsonNode> rows = reply["solutions"].items();
  Log::Debug("solutions downloaded:{}", rows.size());
  bool sent = false;
  for (const JsonNode& row : rows) {
    const bool askedFor = row["level_id"].ToInt() == level_id;
    sent |= askedFor;
    // A row for the requested level is stored only if it can be played, so a broken reply doesn't
    // overwrite a usable hint from before. Rows for other levels are stored without this test.
    if (!askedFor || IsPlayable(row["solution"].AsText())) StoreSolution(row);
  }
  if (!sent) return;

  // Playing a hint that cannot be read back would only ask for it again, without end.
  if (!IsPlayable(GetLevelSolution(level_id).value_or(LevelSolution()).solution)) {
    GetSolutionCriticalFailed(level_id);
    return;
  }
  // The player may have moved to another level during the download. The hint then stays stored and
  // isn't played.
  if (player_.level_id == level_id) listener_.PlayDownloadedHint(level_id);
  if (level_id == kWatchedLevel) {
    LogDownloadEvent(listener_, "Success");
    ++logEvent1402num_;
  }
}

void LocalDB::GetSolutionCriticalFailed(int level_id) {
  // Each failure of the watched level raises the counter, but only one that finds it at zero is
  // logged. A failure after a success is therefore not logged either.
  if (level_id == kWatchedLevel && logEvent1402num_++ == 0) LogDownloadEvent(listener_, "Failed");
  listener_.SolutionDownloadFailed(level_id, true, false);
}
