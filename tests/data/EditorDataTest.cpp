/*
 * Drives the level editor's side of the data layer against a loopback server, checking what is
 * sent, what is stored and what the listener hears. Requests leave asynchronously: a test sets the
 * server's answer, makes the call, lets the platform settle, then reads rows back through db. Rows
 * from earlier calls matter, since the stored state decides which endpoint is asked and with which
 * dates. The signed-in player is user 12, so that id marks a row or comment as the player's own.
 */
#include "data/DataFixture.h"

namespace {

using EditorData = DataFixture;

// Keeps the order of the rows, so comparing the result with ElementsAre checks sorting as well as
// membership.
std::vector<int> IdsOf(const std::vector<Rows::Level>& levels) {
  std::vector<int> ids;
  for (const Rows::Level& level : levels) ids.push_back(level.id);
  return ids;
}

TEST_F(EditorData, EachCallSendsItsFieldsInOrder) {
  db->isWizard = db->isAdmin = true;
  // This stored solution is what makes the two SyncSolution calls differ: 5 has a row, so its date
  // goes to the wizard endpoint, while 6 has none and is fetched through get_solution.php.
  db->UpdateSolution(5, "hint", "2024-02-02 00:00:00", 1);
  db->GetLevel(5, {});
  db->GetSpecificLevel(5);
  db->GetLevelClones(5);
  db->CloneLevel(5);
  db->SyncMyLevels();
  db->SyncShowroom();
  db->SyncSolution(5);
  db->SyncSolution(6);
  db->SetLevelRating(5, 4);
  // Fields are compared as one string, so their order counts too. The showroom has never been
  // synced here, so it asks for the seven days before the virtual clock's present.
  const std::pair<const char*, std::string> expected[] = {
      {"get_level.php", "level_id=5&kelm_editor=1"},
      {"wizards/get_specific_level.php", "last_level_change=2019-03-01 00:00:00&level_id=5"},
      {"wizards/get_clones.php", "level_id=5"},
      {"wizards/clone_level.php", "level_id=5&to_stage_id=185"},
      {"wizards/sync_my_levels.php", "last_sync=2019-01-01 00:00:00&get_solutions=-1"},
      {"wizards/sync_showroom.php",
       "last_sync=" + Dates::Format(platform.clock.Now() - std::chrono::days(7))},
      {"wizards/sync_solution.php", "level_id=5&last_change=2024-02-02 00:00:00&user_id=12"},
      {"get_solution.php", "level_id=6"},
      {"wizards/set_level_rating.php", "level_id=5&rating=4"},
  };
  for (const auto& [path, fields] : expected) {
    // ElementsAre with one string also demands that each path was posted to exactly once.
    EXPECT_THAT(Posts(path), ElementsAre("user_id=12&" + fields)) << path;
  }
  EXPECT_THAT(listener.notes, testing::IsSupersetOf({"specific 5", "clones null", "cloned"}));
}

TEST_F(EditorData, ANewLevelOpensWithoutAskingTheServer) {
  db->InsertNewLevel(7, 0, 0, LevelState::New);
  db->GetSpecificLevel(7);
  // No Settle comes first, so the note must be written during the call itself.
  EXPECT_THAT(listener.notes, ElementsAre("specific 7"));
  EXPECT_EQ(platform->http.inFlight(), 0);
}

TEST_F(EditorData, FetchedLevelsGoToTheLatestCallback) {
  server.Answer("get_level.php", R"({"status": 1, "levels": [{"id": 5}]})");
  db->GetLevel(5, [&](int, bool) { listener.Note("first"); });
  // Counting the rows inside the callback proves that the level is stored before the callback
  // runs.
  db->GetLevel(5, [&](int id, bool) { listener.Note("second {}", db->GetLevelsForID(id).size()); });
  platform.Settle();
  // An empty weak_ptr counts as expired, so the owner is already gone and "gone" must never be
  // noted.
  db->GetLevel(
      5, [&](int, bool) { listener.Note("gone"); }, std::weak_ptr<const void>());
  platform.Settle();
  EXPECT_THAT(listener.notes, ElementsAre("second 1", "second 1"));
}

TEST_F(EditorData, TheShowroomHoldsRecentLevelsInReviewWithTheirComments) {
  server.Answer("wizards/sync_showroom.php", R"({"status": 1, "last_sync": "2024-06-12 11:00:00",
      "levels": [{"id": 1, "stage_id": -1, "state": 1, "last_change": "2024-06-01 10:00:00"},
                 {"id": 2, "stage_id": -1, "state": 1, "last_change": "2024-06-12 10:00:00"},
                 {"id": 3, "stage_id": -1, "state": 1, "last_change": "2024-05-01 10:00:00"},
                 {"id": 4, "stage_id": 5, "state": 1, "last_change": "2024-06-12 10:00:00"},
                 {"id": 5, "stage_id": -1, "state": 3, "last_change": "2024-06-12 10:00:00"}],
      "comments": [{"id": 8, "user_id": 3, "level_id": 1, "comment": "It's", "username": "O'Hara"},
                   {"id": 9, "user_id": 12, "level_id": 2, "comment": "My own"}]})");
  db->SyncShowroom();
  platform.Settle();
  // Newest change first. Level 3 is six weeks old and shows up only for an admin, 4 already
  // belongs to a stage and 5 is in another state, so those two stay out even then.
  EXPECT_THAT(IdsOf(db->GetShowroomLevels()), ElementsAre(2, 1));
  db->isAdmin = true;
  EXPECT_THAT(IdsOf(db->GetShowroomLevels()), ElementsAre(2, 1, 3));
  // The apostrophes in the name and the comment must survive being stored.
  EXPECT_EQ(db->GetLevelFeedbackForID(8).value().from_username, "O'Hara");
  EXPECT_TRUE(db->HasUnreadFeedback(1));
  // The comment on level 2 was written by user 12, the player, and one's own words are not unread.
  EXPECT_FALSE(db->HasUnreadFeedback(2));

  db->SetFeedbackIsRead(1);
  // The server answers with the same comments again, so this also checks that a repeated comment
  // does not lose its read mark. The request must carry the last_sync of the first reply instead
  // of the seven-day default.
  db->SyncShowroom();
  EXPECT_THAT(Posts("wizards/sync_showroom.php").back(), HasSubstr("2024-06-12 11:00:00"));
  EXPECT_FALSE(db->HasUnreadFeedback(1));
  EXPECT_THAT(listener.notes, Contains("editor levels"));
}

TEST_F(EditorData, ADesignersLevelsAreFoundByTheirCreator) {
  db->InsertNewLevel(1, 0, 0, LevelState::New);
  db->InsertNewLevel(2, 0, 0, LevelState::Removed);
  db->InsertNewLevel(4, 0, 0, LevelState::Live);
  db->UpdateLevel({.id = 3, .creator = 99});
  // Level 5 has no row, and updating its data must not create one, as the last check confirms.
  db->UpdateLevelData(5, "no row", 0);
  EXPECT_THAT(IdsOf(db->GetLevelsByCreator("12")), ElementsAre(4, 2, 1));
  EXPECT_THAT(IdsOf(db->GetLevelsByCreatorExcludingLive("12")), ElementsAre(2, 1));
  // The creator is matched as a plain value, so text that looks like a condition matches no row.
  EXPECT_THAT(db->GetLevelsByCreator("12 OR 1=1"), IsEmpty());
  // The step from 1 passes over 2, which is removed, and 3, which belongs to creator 99. With
  // nothing before 1, the backward search returns the id it was given.
  EXPECT_EQ(db->FindNextLevelByMe(1), 4);
  EXPECT_EQ(db->FindPrevLevelByMe(1), 1);
  EXPECT_FALSE(db->GetLevelForID(5));
}

}  // namespace
