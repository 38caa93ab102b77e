#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameServices.h"
#include "data/Rows.h"
#include "data/TQPostServer.h"

class Database;
class LocalDBListener;
class PlayerData;
struct LevelData;
struct Platform;

// The game's data: levels, stages, hints, settings and texts in the content database, progress in
// the player database, and the exchange of both with the studio's server. Main thread only.
// Nothing here throws: a statement that fails is logged, and reads as no rows.
class LocalDB {
 public:
  using Level = Rows::Level;
  using LevelState = Rows::LevelState;
  using Stage = Rows::Stage;
  using LevelSolution = Rows::LevelSolution;
  using Localization = Rows::Localization;
  using LevelFeedback = Rows::LevelFeedback;
  using CollectedCoin = Rows::CollectedCoin;

  // The time of whatever was never synced.
  static constexpr std::string_view kNeverSynced = "2019-01-01 00:00:00";

  // Returns with both databases in place and open. The three references must outlive this.
  LocalDB(std::string user_id, std::string server_url_in, Platform& platform, PlayerData& player,
          LocalDBListener& listener);
  ~LocalDB();

  // Once a frame: moves the unlock checks and progress restores on by one step.
  void Tick();

  // False when the data folder cannot keep the player's progress, or a change could not be stored.
  // The player is told once.
  bool SavesProgress() const;

  // Requests to `server_url` + path, signed and unsigned. No handler runs after this is gone.
  void Post(std::string_view path, const WWWFormWithChecksum& form, ReplyHandlers handlers = {});
  void PostNoChksum(std::string_view path, WebForm form, ReplyHandlers handlers = {});
  WWWFormWithChecksum UserForm() const;  // a form whose first field is "user_id"

  // ---- Remote settings, sync times and texts (Settings.cpp)

  std::string GetAppConfigString(std::string_view prop, std::string_view defaultValue) const;
  int GetAppConfigInt(std::string_view prop, int defaultValue) const;
  bool IsUpdateAvailable() const;

  // Names: "app_config", "stages", "levels" and "solutions".
  std::string GetVersion(std::string_view name) const;
  void UpdateVersion(std::string_view name, std::string_view last_change);
  bool CheckDBVersion(std::string_view name) const;
  void UpdateDBVersion(std::string_view name);  // to now

  std::optional<Localization> GetLocalizationForKey(std::string_view key) const;
  void UpdateLocalization(std::string_view key, std::string_view language, std::string_view val);

  // ---- Levels and stages (Lookups.cpp). A picker is a track: see Rows::kMainTrack.

  std::optional<Level> GetLevelForID(int level_id) const;
  std::optional<Stage> GetStageForID(int stage_id) const;
  std::vector<Stage> GetStages(int picker_id) const;
  std::vector<Level> GetStageLevels(int stage_id) const;  // the live ones
  LevelData GetLevelDataForLevel(const Level& level) const;
  int GetStageIDforLevel(int level_id) const;  // 0 unless it is live or in review
  int GetPickerIDforStageID(int stage_id) const;
  int GetDiffcultyOfLevelID(int level_id) const;
  int GetStageIndex(int stage_id) const;  // within its track; -1 for an unknown stage
  bool IsLevelSolved(int levelID) const;
  bool IsLevelLive(int levelID) const;
  std::string GetNameOfLevel(int level_id) const;
  static int GetLevelNumber(int level_id);  // for analytics; 0 past the early levels
  int GetNumberOfSolvedLevels(int picker_id) const;
  int GetNumberOfStageLevels(int picker_id) const;  // up to the last released stage

  // ---- What may be played next (Progression.cpp)

  std::optional<Stage> FindNextStage(const Stage& stage) const;
  NextLevelInfo FindNextLevelInfo(int level_id);  // may unlock the next stage
  int FindNextUnsolvedLevel(int current_level_id) const;
  void CheckUnlockStages();  // the first stage now, then one each Tick
  bool IsStageLocked(int stage_id) const;
  void UnlockStage(int stage_id);
  void SneakPeakRelease(int stage_id);  // releases it now, right after the player's progress

  // ---- The player's progress (Progress.cpp)

  std::optional<LevelStats> GetLevelStats(int level_id) const;
  LevelStats GetOrCreateLevelStats(int level_id);
  void UnlockLevel(int level_id);
  bool DidSolveLevel(int level_id);  // true the first time
  void LockLevel(int level_id);
  void AddTimeSpent(int level_id, float timeSpent);
  void DidRestartLevel(int level_id);
  void SetLevelStars(int level_id, int stars);
  void UnlockSolution(int level_id);
  void UploadLevelStats(LevelStats lvl, bool important);  // stores it as due, and posts it
  void CheckLevelStatsToUpload();
  void ReportLevelSkipped(int level_id);
  void consumeSolution(int amount, int solutions);
  int GetTotalSolutionsUnlocked() const;
  int GetTotalTimeSpent() const;
  void UpdateForCohortAtStart();

  void RegisterCollectedCoin(int level_id, int index);
  std::optional<CollectedCoin> GetCollectedCoin(int level_id, int index) const;
  std::vector<CollectedCoin> GetCollectedCoins(int level_id) const;
  int GetNumberOfCollectedCoinsForLevelID(int level_id) const;

  // ---- Content from the server (ContentSync.cpp). No reply overwrites a designer's draft.

  void SyncAppConfig();
  void SyncStages(std::string last_sync);
  void SyncLevels(std::string last_sync);
  void SyncSolutions(std::string last_sync, int limit);
  void UpdateLevel(const Level& level);  // overwrites even a draft; a new row counts as uploaded
  void UpdateStage(const Stage& stage);

  // ---- Stored hints and their downloads (SolutionStore.cpp)

  std::optional<LevelSolution> GetLevelSolution(int level_id) const;
  void UpdateSolution(int level_id, std::string_view solution, std::string_view last_change,
                      int uploaded);  // compresses plain JSON
  void DeleteSolution(int level_id);
  bool ShouldDownloadSolutionsInAdvanceForWhales() const;
  bool IsSolutionWhale() const;
  void DownloadMissingSolutionsForUnlockedUnsolvedLevels(int limit);
  void DownloadSolutionsForStage(int stage_id);
  void GetSolutionQuietly(int level_id);
  void GetSolutionCritical(int level_id);  // the player is waiting for it
  bool CheckInternetConnection() const;

  // ---- The account (Account.cpp)

  bool IsSignedIn() const;
  bool IsRestoringProgress() const;  // the rows of a login are still being written, one a frame
  void SignIn();
  void DidLogin(const JsonNode& userdata);
  void HandleLoginMessage(const JsonNode& json);
  void OkTapped();
  void GPGSLogin(SignInInteractivity interactivity);
  void HandleGPGSLoginSuccess(const std::string& gUserID, const std::string& gUserName);
  void AddToLog(std::string msg, std::string stackTrace);
  void UpdateDeviceToken(std::string deviceToken);

  // ---- The level editor's server calls (EditorCalls.cpp)

  // Every reply goes to the callback of the latest call, unless its owner has expired.
  void GetLevel(int level_id, std::function<void(int level_id, bool success)> successCallback,
                std::optional<std::weak_ptr<const void>> owner = std::nullopt);
  void GetSpecificLevel(int level_id);
  void GetLevelClones(int level_id);
  void CloneLevel(int level_id);
  void SyncMyLevels();
  void SyncShowroom();
  void SyncSolution(int level_id);
  void SetLevelRating(int level_id, int rating);
  void UploadCompressedSolution(int level_id, std::string compressed);

  // ---- The level editor's local data (EditorData.cpp)

  // The designer's own level, New or Ready, with changes that the server has not got.
  bool IsDraft(int level_id) const;
  void InsertNewLevel(int level_id, int stage_id, float sort_order, LevelState state);
  void UpdateLevelData(int level_id, std::string_view leveldata, int uploaded);
  void UpdateLevelState(int level_id, LevelState state, int uploaded);
  void UpdateLevelLastChange(int level_id, std::string_view last_change);

  std::vector<Level> GetLevelsForID(int level_id) const;
  std::vector<Level> GetLevelsByCreator(std::string_view creator) const;
  std::vector<Level> GetLevelsByCreatorExcludingLive(std::string_view creator) const;
  std::vector<Level> GetShowroomLevels() const;
  int FindNextLevelByMe(int level_id) const;
  int FindPrevLevelByMe(int level_id) const;
  std::optional<Level> GetMostRecentLevelChanged() const;
  std::optional<LevelSolution> GetMostRecentLevelSolutionChanged() const;
  std::optional<Stage> GetMostRecentStageChanged() const;

  void UpdateLevelFeedback(const LevelFeedback& feedback);  // a new comment is unread
  std::optional<LevelFeedback> GetLevelFeedbackForID(int id) const;
  bool HasUnreadFeedback(int level_id) const;
  void SetFeedbackIsRead(int level_id);

  // ---- Slimming the content database (Maintenance.cpp)

  void RemoveLevelsNotLive();
  void RemoveSomeSolutions();

  std::string user_id;  // "0" until the server has given one
  std::string username;
  std::string server_url;
  bool isAdmin = false;
  bool isWizard = false;  // a level designer
  bool isBetaTester = false;
  std::string googleplay_id;  // the game-services player that the server links to the account
  bool googleplay_authenticated = false;

  // The first level of a stage that was just released and unlocked, on each track, until the stage
  // picker has shown it and sets this back to 0.
  int stageWasUnlocked = 0;
  int insaneStageWasUnlocked = 0;

 private:
  friend Stage;
  class UnlockCheck;
  class ProgressRestore;

  // Work that is spread over frames: called once now and then in each Tick, until it returns false.
  using Job = std::function<bool()>;
  void Start(Job job);

  // Handlers that pass on a reply whose "error" is 0, and ignore all else.
  static ReplyHandlers OnAccepted(std::function<void(const JsonNode&)> apply);
  // The same, and only if its "status" says that there are changes.
  static ReplyHandlers OnChanges(std::function<void(const JsonNode&)> apply);
  ReplyHandlers Guarded(ReplyHandlers handlers) const;
  int UserNumber() const;
  std::string DaysFromNow(int days) const;
  std::string FirstAppVersion() const;
  void WarnOnce(const std::string& message) const;  // for faults that are met in every frame

  LevelState MinimumListedState() const;
  std::optional<Stage> Adopt(std::optional<Stage> stage) const;
  JsonNode StageOption(const Stage& stage, std::string_view key) const;
  std::optional<int> FirstLevelOf(int stage_id, LevelState lowestState) const;
  std::optional<int> FindOpenLevel(int picker_id, int belowStageId, double afterSortOrder) const;
  bool IsLevelUnlocked(int level_id) const;

  void DidUploadLevelStats(const JsonNode& reply, LevelStats posted);
  void DidSignIn(const JsonNode& reply);
  void LoginWithGooglePlaySucceeded(const JsonNode& reply);
  void SyncAppConfigSucceeded(const JsonNode& reply);
  void SyncStagesSucceeded(const JsonNode& reply);
  void SyncLevelsSucceeded(const JsonNode& reply);
  void SyncSolutionsSucceeded(const JsonNode& reply);
  void GetLevelSucceeded(const JsonNode& reply);
  void GetSpecificLevelSucceeded(int level_id, const JsonNode& reply);
  void DidSyncMyLevels(const JsonNode& reply);
  void DidSyncShowroom(const JsonNode& reply);

  // Each stores one array of a reply in one transaction. False if it is no array or was not stored.
  bool StoreAppConfig(const JsonNode& rows);
  bool StoreStages(const JsonNode& rows);
  bool StoreLevels(const JsonNode& rows);
  bool StoreSolutions(const JsonNode& rows);
  void StoreSolution(const JsonNode& row);
  bool StoreEach(const JsonNode& rows, const std::function<void(const JsonNode&)>& store,
                 std::string_view firstStatement = {});
  void StoreSyncTime(std::string_view name, const JsonNode& reply);
  void StoreTimePreference(std::string_view key, const JsonNode& time);

  void RequestSolution(int level_id, ReplyHandlers handlers);
  void GetSolutionCriticalSucceeded(const JsonNode& reply, int level_id);
  void GetSolutionCriticalFailed(int level_id);

  void TakeLoginTime(const JsonNode& last_active, bool bringsRows, bool userChanged);
  void ForgetLastLogin();  // so that the next sign-in brings all of the account's progress
  void GotLevelstats(std::vector<JsonNode> rows, bool sameAccount);
  void ProgressConfirmedAt(const JsonNode& last_active);
  void DidReinstall();
  std::string GameServicesName() const;
  void TellOfUnsavedProgress();

  Platform& platform_;
  PlayerData& player_;
  LocalDBListener& listener_;
  std::unique_ptr<Database> playerDB_;
  std::unique_ptr<Database> localDB_;  // has the player's tables too, as PlayerDB.LevelStats
  bool inFolder_ = true;               // false for copies in memory
  bool toldOfUnsavedProgress_ = false;
  std::list<Job> jobs_;
  std::shared_ptr<ProgressRestore> restore_;  // the one under way
  std::vector<int> solvedThisRun_;            // level ids, in order
  mutable std::set<std::string> warnings_;

  std::optional<GameServices> gameServices_;  // set up by the first GPGSLogin
  bool googlePlayUserChanged_ = false;
  JsonNode currentLoginMessage_;

  int getSolutionCounter_ = 0;
  int logEvent1402num_ = 0;
  std::function<void(int, bool)> getLevelSuccessCallback_;

  std::shared_ptr<const void> lifetime_ = std::make_shared<bool>();
};
