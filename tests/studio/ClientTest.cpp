// The game's own data layer against the server.

#include "data/LocalDB.h"
#include "data/NotingListener.h"
#include "data/PlayerData.h"
#include "records/LevelData.h"
#include "studio/StudioTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kFramesToSettle = 100;  // an unlock check and a restore take one for each row
constexpr int kHintsPerSync = 100;

// One installation, on an empty data folder, whose player agrees to every popup.
struct Game {
  explicit Game(const TestStudio& studio) : db("0", studio.url(), *platform, player, listener) {}

  // Lets requests finish before each tick of the database, over many frames, as a reply can lead
  // to further work.
  void Settle() {
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
      platform.Settle();
      db.Tick();
      // Taken out of the listener first, since accepting may bring up another popup, which would
      // change the list being walked.
      for (const auto& popup : std::exchange(listener.popups, {})) {
        if (popup.onAccept) popup.onAccept();
      }
    }
  }

  // Starts the requests together and waits once at the end. Stages, levels and hints are asked for
  // from the version already held, and hints are limited per call, so one call may not bring them
  // all.
  void SyncAll() {
    db.SyncAppConfig();
    db.SyncStages(db.GetVersion("stages"));
    db.SyncLevels(db.GetVersion("levels"));
    db.SyncSolutions(db.GetVersion("solutions"), kHintsPerSync);
    db.SignIn();
    Settle();
  }

  void LogIn(const std::string& login) {
    WWWFormWithChecksum form;
    form.AddField("email", login).AddField("password", TestStudio::kPassword);
    db.Post("login_with_email.php", form,
            {.success = [this](const JsonNode& reply) { db.DidLogin(reply["userinfo"]); }});
    // The reply is handled in here, so a successful login is complete when LogIn returns.
    Settle();
  }

  std::string HintOf(int level_id) const {
    // Without a stored solution this gives a default one's text, so a test fails on the comparison
    // and not on an exception.
    return db.GetLevelSolution(level_id).value_or(LocalDB::LevelSolution()).solution;
  }

  // db is handed the three members above it, so it has to stay declared last.
  TestPlatform platform;
  PlayerData player{platform->preferences};
  NotingListener listener;
  LocalDB db;
};

std::vector<int> Ids(const std::vector<LocalDB::Level>& levels) {
  std::vector<int> ids;
  for (const LocalDB::Level& level : levels) ids.push_back(level.id);
  return ids;
}

TEST_F(StudioTest, PlayerSyncsANewStageAndGetsTheirProgressBackOnANewInstall) {
  Game first(studio);
  // The shipped hints take a few syncs to go by.
  for (std::string at; at != first.db.GetVersion("solutions"); first.SyncAll()) {
    at = first.db.GetVersion("solutions");
  }
  ASSERT_TRUE(first.db.IsSignedIn());

  const int ann = studio.AddWizard("ann");
  const int one = SubmittedLevel(ann, 1);
  const int two = SubmittedLevel(ann, 2);
  // Level two is accepted before level one, so the stage must list them in order of acceptance,
  // not of id.
  studio.Accept(two, kNewStage, {{.title = "Ann's Dunes", .theme_index = 3}});
  studio.Accept(one, kNewStage);
  studio.SetConfig("restartsToSkip", "12");
  first.SyncAll();

  EXPECT_EQ(first.db.GetStages(Rows::kMainTrack).back().title, "Ann's Dunes");
  EXPECT_THAT(Ids(first.db.GetStageLevels(kNewStage)), ElementsAre(two, one));
  EXPECT_EQ(first.db.GetDiffcultyOfLevelID(one), 2);
  EXPECT_EQ(first.HintOf(one), Hint(1));
  EXPECT_EQ(first.HintOf(two), Hint(2));
  EXPECT_EQ(first.db.GetAppConfigInt("restartsToSkip", 0), 12);

  first.db.UnlockLevel(two);
  first.db.AddTimeSpent(two, 42.0f);
  first.db.DidRestartLevel(two);
  first.db.DidSolveLevel(two);
  first.db.UnlockLevel(one);
  first.Settle();
  // The second installation can restore only what has reached the server, so a failed upload stops
  // the test here.
  ASSERT_EQ(first.db.GetLevelStats(two)->uploaded, 1);

  Game second(studio);
  second.SyncAll();
  EXPECT_EQ(second.db.user_id, first.db.user_id);
  EXPECT_EQ(second.db.GetLevelStats(two), first.db.GetLevelStats(two));
  EXPECT_EQ(second.db.GetLevelStats(one), first.db.GetLevelStats(one));
  // Level two was solved and level one just unlocked, hence 1.
  EXPECT_EQ(second.player.score, 1);

  // A sign-in does not take back what the game has not posted.
  first.db.UnlockSolution(one);
  first.SyncAll();
  EXPECT_EQ(first.db.GetLevelStats(one)->solution_unlocked, 1);

  studio.Remove(two);
  second.SyncAll();
  EXPECT_THAT(Ids(second.db.GetStageLevels(kNewStage)), ElementsAre(one));
}

TEST_F(StudioTest, DesignersShareRateDiscussAndClone) {
  const int annId = studio.AddWizard("ann");
  const int boId = studio.AddWizard("bo");
  const int draft = NewLevel(annId);
  const int level = SubmittedLevel(annId);
  Game ann(studio);
  Game bo(studio);
  ann.LogIn("ann");
  bo.LogIn("bo");
  ASSERT_TRUE(ann.db.isWizard && !ann.db.isAdmin);

  bo.db.SyncShowroom();
  bo.db.SyncSolution(level);
  bo.db.SetLevelRating(level, 4);
  bo.Settle();
  EXPECT_THAT(Ids(bo.db.GetShowroomLevels()), ElementsAre(level));
  // The draft was not submitted, so the showroom sync must not bring it to Bo.
  EXPECT_FALSE(bo.db.GetLevelForID(draft));
  EXPECT_EQ(bo.HintOf(level), Hint());
  EXPECT_THAT(Column(Everything()["Rating"], "rating"), ElementsAre(4));

  Send({studio.feedbackUrl(),
        FormOf({{"user_id", boId}, {"level_id", level}, {"comment", "It's hard"}})});
  ann.db.UploadCompressedSolution(level, Hint(2));
  ann.db.CloneLevel(level);
  // The clone has to exist on the server before the calls below ask for it.
  ann.Settle();
  ann.db.GetLevelClones(level);
  ann.db.SyncMyLevels();
  ann.db.SyncShowroom();
  ann.Settle();
  EXPECT_TRUE(ann.db.HasUnreadFeedback(level));
  // Ids are handed out in sequence and no other level was created after this one, so the clone has
  // the next id.
  const int clone = level + 1;
  EXPECT_THAT(ann.listener.notes, testing::Contains(fmt::format("clones [{}]", clone)));
  EXPECT_THAT(Ids(ann.db.GetLevelsByCreator(ann.db.user_id)), ElementsAre(clone, level, draft));
  const LevelData record = LevelData::FromJson(ann.db.GetLevelForID(clone)->leveldata).value();
  EXPECT_EQ(record.level_id, clone);
  EXPECT_EQ(record.creator, "Ann & Bo");
  const Json ofClone = Signed("wizards/get_clones.php", {{"user_id", annId}, {"level_id", clone}});
  EXPECT_EQ(ofClone["cloned_from"], level);

  studio.Remove(level);
  // Removal takes the level out of the showroom, yet its hint is still served: Bo gets the one Ann
  // uploaded above in place of the first.
  bo.db.SyncSolution(level);
  bo.db.SyncShowroom();
  bo.Settle();
  EXPECT_EQ(bo.HintOf(level), Hint(2));
  EXPECT_THAT(bo.db.GetShowroomLevels(), IsEmpty());
}

TEST_F(StudioTest, PlayerFetchesSingleLevelsAndHintsAndReports) {
  const int ann = studio.AddWizard("ann");
  const int linked = SubmittedLevel(ann);
  const int live = SubmittedLevel(ann, 2);
  studio.Accept(live, kNewStage, {{"New"}});
  Game game(studio);
  // Levels are not synced as a whole here, so the two below must come through their single
  // requests.
  game.db.SyncStages(game.db.GetVersion("stages"));
  game.db.GetSpecificLevel(linked);
  game.db.GetLevel(live, {});
  game.Settle();
  EXPECT_TRUE(game.db.GetLevelForID(linked));

  game.db.UnlockLevel(live);
  // Leaves an unlocked, unsolved level without a hint, which is what the download below looks for.
  game.db.DeleteSolution(live);
  game.db.DownloadMissingSolutionsForUnlockedUnsolvedLevels(25);
  game.db.ReportLevelSkipped(live);
  game.db.consumeSolution(-1, 2);
  game.db.AddToLog("a message", "a\ntrace");
  game.db.UpdateDeviceToken("token");
  game.Settle();
  EXPECT_EQ(game.HintOf(live), Hint(2));
  // Counts the whole table, so a call above that begins or ceases to report changes the 4.
  EXPECT_EQ(Everything()["Report"].size(), 4u);
}

}  // namespace
