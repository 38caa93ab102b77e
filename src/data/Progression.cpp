// What the player may play, and in which order.

#include <limits>

#include "data/LocalDB.h"
#include "data/PlayerData.h"
#include "data/StageScore.h"
#include "data/Tables.h"
#include "records/Parsing.h"
#include "util/Log.h"

namespace {

// Just under nine days.
constexpr int kNewStageSeconds = 772800;  // for so long after its release, a stage is announced
// The upper bound for Stage.id in FindOpenLevel when all listed stages are released; real stage
// ids have to stay below it to be found.
constexpr int kNoUnreleasedStage = 100000;

// Sort orders.
constexpr float kSameOrder = 0.000001f;
constexpr float kRightAfter = 0.0001f;
constexpr float kEarliestSneakPeak = 1.15f;

}  // namespace

// Opens the first level of every stage that the score has reached, one stage a frame.
class LocalDB::UnlockCheck {
 public:
  explicit UnlockCheck(LocalDB& db) : db_(db), wantsHints_(db.IsSolutionWhale()) {}

  // Handles one stage a call and returns true while it wants to be called again. The track starts
  // one below kMainTrack with an empty list, so the first call falls into the loop and loads the
  // main track; a track without stages is skipped the same way.
  bool operator()() {
    while (position_ == stages_.size()) {
      if (++track_ > Rows::kInsaneTrack) return false;
      stages_ = db_.GetStages(track_);
      solved_ = db_.GetNumberOfSolvedLevels(track_);
      position_ = 0;
    }
    // The stage at position 0 needs no solves, the one at position 3 needs three times
    // kSolvesPerStage. solved_ is read once per track, so a solve made during the walk counts in
    // the check that it starts itself.
    if (solved_ >= kSolvesPerStage * static_cast<int>(position_)) Open(stages_[position_]);
    ++position_;
    return true;
  }

 private:
  void Open(const Stage& stage) {
    const std::optional<int> first = db_.FirstLevelOf(stage.id, db_.MinimumListedState());
    if (stage.id <= 0 || !first || db_.IsLevelUnlocked(*first)) return;
    Log::Debug("unlock first level in stage:{}", stage.id);
    db_.UnlockLevel(*first);
    if (wantsHints_) db_.DownloadSolutionsForStage(stage.id);
    const int wait = stage.SecondsTilRelease(false);
    // Stages are opened whatever their release date, but announced only from the moment of release
    // until kNewStageSeconds later.
    if (wait <= 0 && wait > -kNewStageSeconds) {
      (track_ == Rows::kMainTrack ? db_.stageWasUnlocked : db_.insaneStageWasUnlocked) = *first;
    }
  }

  LocalDB& db_;
  bool wantsHints_;
  int track_ = Rows::kMainTrack - 1;
  std::vector<Stage> stages_;
  std::size_t position_ = 0;
  int solved_ = 0;
};

void LocalDB::CheckUnlockStages() { Start(UnlockCheck(*this)); }

bool LocalDB::IsStageLocked(int stage_id) const {
  const std::optional<int> first = FirstLevelOf(stage_id, MinimumListedState());
  // A stage without a listed level counts as locked.
  return !first || !IsLevelUnlocked(*first);
}

void LocalDB::UnlockStage(int stage_id) {
  if (const std::optional<int> first = FirstLevelOf(stage_id, MinimumListedState())) {
    UnlockLevel(*first);
  } else {
    Log::Warning("No levels found in stage:{}", stage_id);
  }
}

std::optional<LocalDB::Stage> LocalDB::FindNextStage(const Stage& stage) const {
  // The margin absorbs the rounding of a float: 1.3 is held as about 1.29999995, so a column with
  // the double 1.3 would otherwise sort after itself and the stage would be its own successor.
  return Adopt(
      localDB_->First<Stage>("SELECT * FROM Stage WHERE picker_id=? AND sort_order>?+0.00001 "
                             "ORDER BY sort_order, id LIMIT 1",
                             {stage.picker_id, stage.sort_order}));
}

// Tries three things in turn: the next live level of the same stage, solved or not; the first
// level of the next stage if it is released and the track has enough solves; and any open level
// FindNextUnsolvedLevel can offer. An unknown level id comes back with stage 0.
NextLevelInfo LocalDB::FindNextLevelInfo(int level_id) {
  const std::optional<Level> level = GetLevelForID(level_id);
  if (!level) return {.level_id = level_id};
  // The id<>? condition keeps the level from following itself when its sort order loses precision
  // as a float.
  const std::optional<int> sibling = localDB_->First<int>(
      "SELECT id FROM Level WHERE stage_id=? AND state=2 AND sort_order>? AND id<>? "
      "ORDER BY sort_order, id LIMIT 1",
      {level->stage_id, level->sort_order, level_id});
  if (sibling) return {*sibling, level->stage_id};

  Log::Debug("solved last level in stage");
  const std::optional<Stage> stage = GetStageForID(level->stage_id);
  const std::optional<Stage> next = stage ? FindNextStage(*stage) : std::nullopt;
  if (next && next->IsReleased(true) &&
      GetNumberOfSolvedLevels(stage->picker_id) >= next->required_score_to_unlock) {
    const std::optional<int> first = FirstLevelOf(next->id, LevelState::New);
    if (!first) return {level_id, level->stage_id};
    // Unlocks a level the player has no row for yet. If the first level was solved before, the
    // general search below takes over.
    if (!GetLevelStats(*first)) UnlockLevel(*first);
    if (!IsLevelSolved(*first)) return {*first, next->id, true};
  }
  const int unsolved = FindNextUnsolvedLevel(level_id);
  return {unsolved, GetLevelForID(unsolved).value_or(*level).stage_id};
}

// Returns the given id when its level or stage is unknown, when its row says unsolved in a stage
// with id 0 or more, or when no open level is found. A level without a row does not stop the
// search.
int LocalDB::FindNextUnsolvedLevel(int current_level_id) const {
  Log::Debug("FindNextUnsolvedLevel currentLevelID:{}", current_level_id);
  const std::optional<Level> level = GetLevelForID(current_level_id);
  const std::optional<Stage> stage = level ? GetStageForID(level->stage_id) : std::nullopt;
  if (!stage) return current_level_id;
  const std::optional<LevelStats> stats = GetLevelStats(current_level_id);
  if (stats && stats->solved == 0 && stage->id >= 0) return current_level_id;

  // The id of the first unreleased stage in list order caps the search: if that is stage 6,
  // FindOpenLevel considers ids 0 to 5.
  int firstUnreleased = kNoUnreleasedStage;
  for (const Stage& listed : GetStages(stage->picker_id)) {
    if (listed.id > 0 && !listed.IsReleased(true)) {
      firstUnreleased = listed.id;
      break;
    }
  }
  Log::Debug("FirstUnreleasedStageID:{}", firstUnreleased);

  // Onward first, then from the start of the track.
  for (const float after : {stage->sort_order + kSameOrder, std::numeric_limits<float>::lowest()}) {
    if (const auto open = FindOpenLevel(stage->picker_id, firstUnreleased, after)) return *open;
  }
  Log::Debug("keep same");
  return current_level_id;
}

// The first unlocked and unsolved level in the stages that sort later, if its stage is released.
std::optional<int> LocalDB::FindOpenLevel(int picker_id, int belowStageId,
                                          double afterSortOrder) const {
  // Joins the player's tables with the content tables, which needs the player database attached to
  // this connection as PlayerDB. State 2 is LevelState::Live.
  constexpr std::string_view kQuery =
      "SELECT Level.id FROM PlayerDB.LevelStats AS Stats "
      "JOIN Level ON Level.id=Stats.level_id JOIN Stage ON Stage.id=Level.stage_id "
      "WHERE Stats.solved=0 AND Stats.unlocked=1 AND Level.state=2 AND Stage.state=2 "
      "AND Stage.picker_id=? AND Stage.id>=0 AND Stage.id<? AND Stage.sort_order>? "
      "ORDER BY Stage.sort_order, Level.sort_order LIMIT 1";
  Log::Debug("query:{}", kQuery);
  const auto found = localDB_->First<int>(kQuery, {picker_id, belowStageId, afterSortOrder});
  if (!found) return std::nullopt;
  Log::Debug("FindFirstUnsolvedLevel: {}", *found);
  const std::optional<Stage> stage = GetStageForID(GetStageIDforLevel(*found));
  // The release date sits inside the stagedata JSON, out of the query's reach, so it is checked on
  // the row found. If that stage is unreleased, the result is empty and no further row is tried.
  return stage && stage->IsReleased(true) ? found : std::nullopt;
}

void LocalDB::SneakPeakRelease(int stage_id) {
  const std::optional<Stage> stage = GetStageForID(stage_id);
  if (!stage) return;

  // Places the stage right after the last live main stage in an unbroken run whose first levels
  // are solved. With those of the stages at 1, 2 and 3 solved and that at 4 not, the order becomes
  // 3.0001; with none solved it stays 1.15.
  float order = kEarliestSneakPeak;
  for (const Stage& earlier : GetStages(Rows::kMainTrack)) {
    if (earlier.state != LevelState::Live || earlier.id < 1) continue;
    const std::optional<int> first = FirstLevelOf(earlier.id, LevelState::Live);
    if (!first) continue;
    if (!IsLevelUnlocked(*first) || !IsLevelSolved(*first)) break;
    order = earlier.sort_order + kRightAfter;
  }

  // Asks without a state filter, so the first level opens even if it is not live yet.
  if (const auto first = localDB_->First<int>(
          "SELECT id FROM Level WHERE stage_id=? ORDER BY sort_order, id LIMIT 1", {stage_id})) {
    if (!IsLevelUnlocked(*first)) UnlockLevel(*first);
    // The overload with an id sets just level_id; the place where the main track continues is left
    // alone.
    player_.EnterNewLevel(*first);
  }

  Log::Debug("sort order changed from:{} --> {}", stage->sort_order, order);
  std::string stagedata(Parsing::Trimmed(stage->stagedata));
  // Drops the release date so that the stage has none left to wait for, and keeps its other
  // options. Text that does not parse or has no such date is written back merely trimmed.
  if (const auto options = JsonNode::Parse(stagedata); options && options->Has("release_date")) {
    stagedata = options->DumpWithout("release_date");
  }
  constexpr std::string_view kUpdate = "UPDATE Stage SET sort_order=?, stagedata=? WHERE id=?";
  Log::Debug("query:{}", kUpdate);
  localDB_->ExecuteNonQuery(kUpdate, {order, stagedata, stage_id});
}
