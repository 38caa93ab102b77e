/*
 * Checks how stages open and how the player is led from level to level. AddStage takes an id, a
 * sort order, a number of levels, stage data and a track, where 1 is the main track and 2 the
 * insane one. Levels are numbered from the stage id, so stage 35 starts at 3501. Opening depends
 * on solves, release date, app version and the order within a track, and it can take several
 * frames, which is why tests call Tick or Settle before looking.
 */
#include "data/DataFixture.h"
#include "records/LevelData.h"

namespace {

// The clock stands at 2024-06-12 12:00:00 UTC.
constexpr const char* kTomorrow = R"({"release_date": "2024-06-13 12:00:00"})";

using Progression = DataFixture;

TEST_F(Progression, EveryEighteenSolvesOpenAStageOneStageAFrame) {
  AddStage(1, 1, 20);
  AddStage(2, 2, 20);
  AddStage(3, 3, 1);
  AddStage(35, 1, 1, "", 2);
  AddStage(36, 2, 1, "", 2);
  // These are 17 solves, one short of what the second stage needs.
  SolveLevels(102, 118);
  db->CheckUnlockStages();
  EXPECT_FALSE(db->IsStageLocked(1));
  Settle();
  EXPECT_TRUE(db->IsStageLocked(2));
  EXPECT_FALSE(db->IsStageLocked(35));

  // The eighteenth solve makes stage 2 due, but it opens only on the next Tick.
  db->DidSolveLevel(119);
  EXPECT_TRUE(db->IsStageLocked(2));
  db->Tick();
  EXPECT_FALSE(db->IsStageLocked(2));
  Settle();
  EXPECT_TRUE(db->IsStageLocked(3));
  // Stage 36 is second on its own track, and solves on the main track do not open it.
  EXPECT_TRUE(db->IsStageLocked(36));
  // A solution is fetched for each level of the opened stages: 20 for stage 1, 20 for stage 2 and
  // 1 for stage 35.
  EXPECT_EQ(Posts("get_solution.php").size(), 41);
}

TEST_F(Progression, AStageWithoutAProperIdCountsButNeverOpens) {
  AddStage(0, 1, 1);
  // Stage 0 takes the first place in the order, which makes stage 1 the second and leaves it short
  // of solves.
  AddStage(1, 2, 1);
  db->CheckUnlockStages();
  Settle();
  EXPECT_TRUE(db->IsStageLocked(0));
  EXPECT_TRUE(db->IsStageLocked(1));
}

TEST_F(Progression, OnlyAFreshlyReleasedStageIsAnnounced) {
  // The limit is exact to the second: a release 772,799 seconds ago is announced, one 772,800
  // seconds ago is not, and neither is one still a second away.
  const std::pair<const char*, bool> cases[] = {{"2024-06-12 11:59:50", true},
                                                {"2024-06-03 13:20:01", true},
                                                {"2024-06-03 13:20:00", false},
                                                {"2024-06-12 12:00:01", false}};
  for (const auto& [date, announced] : cases) {
    AddStage(35, 1, 1, fmt::format(R"({{"release_date": "{}"}})", date), 2);
    // Locks the level again so that every case starts with a closed stage. The exchange below
    // clears the announcement for the same reason.
    db->LockLevel(3501);
    db->CheckUnlockStages();
    // The field holds the first level of the stage, not the id of the stage.
    EXPECT_EQ(std::exchange(db->insaneStageWasUnlocked, 0), announced ? 3501 : 0) << date;
  }
  EXPECT_EQ(db->stageWasUnlocked, 0);
}

TEST_F(Progression, ReleaseNeedsTheDateAndTheVersion) {
  const struct {
    const char* stagedata;
    bool released;
    bool logged;
  } cases[] = {
      {"", true, false},
      {kTomorrow, false, false},
      {R"({"release_date": "2200-01-01"})", false, false},
      {R"({"required_app_version": "1.2.1"})", false, false},
      {R"({"required_app_version": "1.2"})", true, false},
      {R"({"required_app_version": ""})", true, false},
      {R"({"required_app_version": "next"})", true, true},
      {R"({"release_date": "2024-13-45"})", true, true},
      {"{oops", true, true},
  };
  // The app runs as 1.2.0, so 1.2 is enough and 1.2.1 is not. A condition that cannot be read is
  // logged once and then ignored, so broken stage data never holds a stage back.
  for (const auto& option : cases) {
    log.Clear();
    AddStage(1, 1, 0, option.stagedata);
    EXPECT_EQ(db->GetStageForID(1)->IsReleased(true), option.released) << option.stagedata;
    EXPECT_EQ(log.problems().size(), option.logged) << option.stagedata;
  }

  // A bare 1.0 passes for 1.0.4 but not for 1.0.6.
  Restart("1.0");
  AddStage(1, 1, 0, R"({"required_app_version": "1.0.4"})");
  AddStage(2, 2, 0, R"({"required_app_version": "1.0.6"})");
  EXPECT_FALSE(db->GetStageForID(1)->NeedToUpdateAppVersion());
  EXPECT_TRUE(db->GetStageForID(2)->NeedToUpdateAppVersion());
}

TEST_F(Progression, ABetaTesterSeesAhead) {
  AddStage(1, 1, 1, kTomorrow);
  db->UpdateStage({.id = 2, .state = LevelState::InReview, .picker_id = 1, .sort_order = 0.5f});
  EXPECT_EQ(db->GetStages(1).size(), 1);
  db->isBetaTester = true;
  // The stage in review sorts at 0.5 and so comes before stage 1, moving it from index 0 to 1.
  EXPECT_EQ(db->GetStageIndex(1), 1);
  EXPECT_TRUE(db->GetStages(1).at(1).IsReleased(true));
  // The date itself is untouched: a whole day is still left, although the tester may already play
  // the stage.
  EXPECT_EQ(db->GetStageForID(1)->SecondsTilRelease(false), 86400);
}

TEST_F(Progression, TheNextLevelCrossesOnlyIntoAStageThatIsOpenToThePlayer) {
  AddStage(1, 1, 3);
  AddStage(2, 2, 2, kTomorrow);
  db->UpdateLevelState(102, LevelState::Removed, 1);
  // Level 102 is removed and is stepped over.
  EXPECT_EQ(db->FindNextLevelInfo(101), (NextLevelInfo{103, 1, false}));

  db->UnlockLevel(101);
  SolveLevels(103, 103);
  // Stage 2 is not released yet, so the search turns back to the first unsolved level of stage 1.
  EXPECT_EQ(db->FindNextLevelInfo(103), (NextLevelInfo{101, 1, false}));

  platform.clock.Advance(std::chrono::days(1));
  Rows::Stage second = db->GetStageForID(2).value();
  // The release date is now reached, which leaves the score as the only obstacle: the player has 1
  // point and needs 2.
  second.required_score_to_unlock = 2;
  db->UpdateStage(second);
  EXPECT_EQ(db->FindNextLevelInfo(103), (NextLevelInfo{101, 1, false}));

  SolveLevels(101, 101);
  // The flag is true for the step that first enters the new stage. Once the stage is open the same
  // question gives false, as the last check shows.
  EXPECT_EQ(db->FindNextLevelInfo(103), (NextLevelInfo{201, 2, true}));
  EXPECT_FALSE(db->IsStageLocked(2));

  SolveLevels(201, 201);
  db->UnlockLevel(202);
  EXPECT_EQ(db->FindNextLevelInfo(103), (NextLevelInfo{202, 2, false}));
}

TEST_F(Progression, TheNextUnsolvedLevelIsOnwardThenFromTheStart) {
  AddStage(1, 1, 1);
  AddStage(2, 2, 1);
  AddStage(3, 3, 1);
  AddStage(4, 4, 1, kTomorrow);
  AddStage(35, 3, 1, "", 2);
  for (const int id : {101, 201, 301, 401, 3501}) db->UnlockLevel(id);
  EXPECT_EQ(db->FindNextUnsolvedLevel(201), 201);
  // With 201 solved the search goes on to 301, then starts over at 101. When that is solved too,
  // only the unreleased 401 and the insane 3501 remain, and neither counts, so the starting level
  // comes back.
  for (const auto& [solved, next] : {std::pair{201, 301}, {301, 101}, {101, 201}}) {
    SolveLevels(solved, solved);
    EXPECT_EQ(db->FindNextUnsolvedLevel(201), next);
  }
}

TEST_F(Progression, UnknownIdsGetNeutralAnswers) {
  db->UpdateLevel({.id = 5, .stage_id = 77, .state = LevelState::Live});
  EXPECT_EQ(db->FindNextLevelInfo(4), (NextLevelInfo{4, 0, false}));
  EXPECT_EQ(db->FindNextLevelInfo(5), (NextLevelInfo{5, 77, false}));
  EXPECT_EQ(db->GetStageIndex(77), -1);
  EXPECT_EQ(db->GetNameOfLevel(4711), "Level ID: 4711");
  db->SneakPeakRelease(77);
  // A sneak peek of an unknown stage leaves the player on the starting value.
  EXPECT_EQ(player->level_id, 1000);
}

TEST_F(Progression, LevelsAreNamedAndCountedByTrack) {
  AddStage(9, 1, 2);
  AddStage(140, 2, 5);
  AddStage(141, 3, 1, kTomorrow);
  AddStage(35, 1, 3, "", 2);
  db->UpdateLevelState(14001, LevelState::InReview, 1);
  // Level 14001 is in review and not counted, so the fifth level of the second stage is number 4.
  EXPECT_EQ(db->GetNameOfLevel(14005), "<Level> 2 - 4");
  // Two levels of stage 9 and four of stage 140; the unreleased stage 141 adds none.
  EXPECT_EQ(db->GetNumberOfStageLevels(1), 6);
  EXPECT_EQ(db->GetNumberOfStageLevels(2), 3);

  SolveLevels(901, 902);
  SolveLevels(3501, 3501);
  // This level belongs to no stage, so solving it must not change either count.
  db->UpdateLevel({.id = 1177});
  SolveLevels(1177, 1177);
  EXPECT_EQ(db->GetNumberOfSolvedLevels(1), 2);
  // Here -1 stands for all tracks: 2 main levels and 1 insane one.
  EXPECT_EQ(db->GetNumberOfSolvedLevels(-1), 3);
  EXPECT_EQ(LocalDB::GetLevelNumber(1018), 30);
  EXPECT_EQ(LocalDB::GetLevelNumber(1019), 0);
}

TEST_F(Progression, ALevelRecordAlwaysReadsAndKnowsItsId) {
  const std::pair<const char*, int> cases[] = {
      {"", 1200}, {"{torn", 1200}, {R"({"level_id":0})", 1200}, {R"({"level_id":1300})", 1300}};
  for (const auto& [text, id] : cases) {
    EXPECT_EQ(db->GetLevelDataForLevel({.id = 1200, .leveldata = text}).level_id, id) << text;
  }
  // Missing data and a zero id are filled in silently. Torn text is logged, and a different id is
  // kept but reported.
  EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("1200"), "level_id mismatch:1200 1300"));
}

TEST_F(Progression, ASneakPeakFollowsThePlayersUnbrokenRun) {
  for (int id = 1; id <= 5; ++id) AddStage(id, static_cast<float>(id), 1);
  AddStage(140, 9, 2, R"( {"release_date": "2030-01-01", "note": "it's kept"} )");
  // Stage 4 is left unsolved, so the unbroken run ends at stage 3 even though 501 is solved.
  for (const int id : {101, 201, 301, 501}) SolveLevels(id, id);
  db->SneakPeakRelease(140);

  const Rows::Stage stage = db->GetStageForID(140).value();
  // Just behind stage 3 and well before stage 4, so the peeked stage becomes the next one.
  EXPECT_FLOAT_EQ(stage.sort_order, 3.0001f);
  // Only the release date is taken out; everything else in the data must survive the rewrite.
  EXPECT_EQ(stage.stagedata, R"({"note":"it's kept"})");
  EXPECT_EQ(db->FindNextStage(*db->GetStageForID(3))->id, 140);
  EXPECT_FALSE(db->IsStageLocked(140));
  EXPECT_EQ(player->level_id, 14001);
}

TEST_F(Progression, ThePlayerResumesAtTheLastUnsolvedMainTrackLevel) {
  AddStage(1, 1, 3);
  AddStage(35, 1, 1, "", 2);
  const auto enter = [&](int id) { player->EnterNewLevel(*db->GetLevelForID(id), *db); };
  // Reads through a fresh PlayerData, so it sees what was saved and not what the running player
  // holds.
  const auto stored = [&] { return PlayerData(platform->preferences).level_id; };
  enter(101);
  EXPECT_EQ(stored(), 1000);  // it has no progress row yet
  for (const int id : {102, 103, 3501}) db->UnlockLevel(id);
  enter(102);
  enter(3501);
  db->DidSolveLevel(3501);
  player->LevelCompleted(*db->GetLevelForID(3501), *db);
  // The insane level is remembered in its own field and leaves the main track's place alone.
  EXPECT_EQ(stored(), 102);
  EXPECT_EQ(player->next_level_id, 102);
  EXPECT_EQ(player->recent_insane_level_id, 3501);

  SolveLevels(101, 102);
  player->LevelCompleted(*db->GetLevelForID(102), *db);
  EXPECT_EQ(stored(), 103);
  EXPECT_EQ(player->next_level_id, 103);
}

}  // namespace
