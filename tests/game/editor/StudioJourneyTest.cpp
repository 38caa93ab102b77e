// The real game against the real server, through nothing but a player's controls.

#include "game/editor/Designer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kNewStage = 900;
constexpr int kVeteransScore = 6;  // the least for which a player is asked to rate

// The ball falls down the shaft onto the wall, and rolls off its lower end into the cup.
constexpr Vec2 kBallPos{12, 62};
constexpr Vec2 kWallPos{14, 48};
constexpr Vec2 kCupPos{24, 40};
// Serves twice: Ann records it as her solution and Bob digs it as a player. It has to start at the
// ball, pass the lower end of the wall and finish in the cup, so moving any of the three positions
// means moving its bends too.
const std::vector<Vec2> kTunnel{kBallPos, {12, 52}, {23, 47}, kCupPos};

// From an empty level in Edit mode.
void BuildRamp(Designer& designer) {
  designer.AddBall("Blue");
  // Copied before the ball is moved, because the cup's first position is known only from the
  // stored level. The tap on that spot selects the cup, so that the next MoveSelected moves the
  // cup and not the ball.
  const BallItem added = *Designer::Stored().ballItems.at(0);
  designer.MoveSelected(kBallPos);
  designer.TapField(added.basketPos);
  designer.MoveSelected(kCupPos);

  designer.AddObstacle("Wall");
  designer.MoveSelected(kWallPos);
  designer.PullGrip(EditorHandleState::width, 1.5f);
  // Negative turns clockwise, so the right end drops. With a length of 12 that end lies 6 * cos 25
  // = 5.4 to the right and 6 * sin 25 = 2.5 below the centre, near (19.4, 45.5), on the side of
  // the cup.
  designer.TurnGrip(EditorHandleState::rotate, -25);
  designer.AddObstacle("Peg");
  designer.MoveSelected({33, 60});

  designer.Tap("Edit Sand");
  designer.TapField({36, 44});
  designer.Tap("Done");
}

TEST(StudioJourney, ALevelGoesFromADesignersLoginToAPlayersHint) {
  // Declared first, so that it outlives the server and every game below, and read last.
  const LogCapture log;
  GameStudio studio;
  studio.server.AddWizard("ann");
  studio.server.AddWizard("bob");
  // Ann's own folder, kept for the whole test. Her second session opens on it and goes straight to
  // the editor without logging in again.
  const Files::TemporaryFolder annsFolder;
  Options annsOptions = studio.options();
  annsOptions.dataDir = annsFolder.path();
  // These two outlive the blocks. Each block destroys its game before the next one starts, since
  // Game() reaches the running one.
  int id = 0;
  std::string design;
  {
    SCOPED_TRACE("Ann makes a level");
    Designer ann(annsOptions, true);
    ann.LogIn("ann");
    id = ann.NewLevel();
    BuildRamp(ann);

    const LevelData level = Designer::Stored();
    EXPECT_EQ(level.ballItems.at(0)->startPos, kBallPos);
    EXPECT_EQ(level.ballItems.at(0)->basketPos, kCupPos);
    const Obstacle& wall = *level.obstacles.at(0);
    EXPECT_EQ(wall.pos, kWallPos);
    EXPECT_EQ(wall.length, 12);
    // remainder brings the angle into -180 to 180, so a wall stored at 335 also counts as -25.
    EXPECT_EQ(std::remainder(wall.rotation, 360.0f), -25);
    EXPECT_EQ(std::ranges::count(level.soilItems, false), 1);
    design = level.ToJson();

    ann.Choose("Publish");
    ann.Record(kTunnel);
    ann.Choose("Submit");
    ASSERT_TRUE(ann.Sees("This level is in review"));
  }
  {
    SCOPED_TRACE("Bob plays and rates it");
    Designer bob(studio.options());
    bob.LogIn("bob");
    // Set by hand to the threshold, before he plays, so that solving the level brings up the
    // stars.
    Game().playerData->SetScore(kVeteransScore);
    bob.Tap("Showroom");
    EXPECT_TRUE(bob.Sees(" • ann"));
    bob.Choose(std::to_string(id));
    bob.Dig(kTunnel);
    ASSERT_TRUE(bob.WaitForSolve());
    bob.Settle();
    bob.Wait(2);
    bob.Choose("Star4");
  }

  // Accepted between two sessions, so Ann can learn of it only from what her next launch fetches.
  studio.server.Accept(id, kNewStage, {{.title = "Ann's Dunes"}});
  {
    SCOPED_TRACE("Ann hears of the review");
    Designer ann(annsOptions);
    ann.Choose("Editor");
    ann.Choose(std::to_string(id));
    ann.Choose("Publish");
    EXPECT_TRUE(ann.Sees("This level is already published."));
    EXPECT_TRUE(ann.Sees("Stage 900"));
    EXPECT_TRUE(ann.Sees("Average rating: 4.00 (1 ratings)"));
  }
  {
    SCOPED_TRACE("A player gets it");
    Designer player(studio.options());
    const std::vector<LocalDB::Level> levels = Game().localDB->GetStageLevels(kNewStage);
    ASSERT_THAT(levels, ElementsAre(testing::Field(&LocalDB::Level::id, id)));
    player.StartLevel(id);
    player.Settle();
    // Compares the whole level as text with what Ann had before publishing, so a change to any
    // stored field on the way through the server shows up here.
    EXPECT_EQ(Designer::Stored().ToJson(), design);
    player.Choose("Hint");
    EXPECT_TRUE(player.TraceWholeHint());
    player.Wait(2);
    // Tap throws when it can't find the control, so the exception proves that no stars came up.
    // The wait before it is as long as the one after which Bob found them.
    EXPECT_THROW(player.Tap("Star4"), ScriptError) << "players do not rate live levels";
  }
  EXPECT_THAT(log.problems(), IsEmpty());
}

TEST(StudioJourney, APlayerSyncsANewStageAndGetsTheirProgressBackOnANewInstall) {
  const LogCapture log;
  GameStudio studio;
  studio.server.SetConfig("gpgs", "1");
  studio.server.AddWizard("ann");
  std::vector<int> ids;
  {
    Designer ann(studio.options(), true);
    ann.LogIn("ann");
    for (int i = 0; i < 2; ++i) {
      ids.push_back(ann.NewLevel());
      ann.BuildLevel();
      ann.Choose("Publish");
      ann.Record();
      ann.Choose("Submit");
      ann.Choose("Back");
    }
  }
  // Both installs sign in by the same steps, so a difference between them can't come from here.
  const auto signIn = [](TestGame& game) {
    game.Settle();
    game.Wait(1);
    game.Tap("Sign in");
    game.Settle();
    game.Wait(1);
  };

  std::string account;
  LevelStats progress;
  {
    TestGame first(studio.options());
    signIn(first);
    account = Game().localDB->user_id;

    studio.server.Accept(ids[0], kNewStage, {{.title = "Ann's Dunes"}});
    studio.server.Accept(ids[1], kNewStage);
    // One sync brings only so many hints, and the shipped ones come first.
    for (int syncs = 0; syncs < 10 && !Game().localDB->GetLevelSolution(ids[1]); ++syncs) {
      first.Relaunch();
      first.Settle();
    }
    const LocalDB& db = *Game().localDB;
    EXPECT_EQ(db.GetStages(Rows::kMainTrack).back().title, "Ann's Dunes");
    EXPECT_EQ(db.GetStageLevels(kNewStage).size(), 2u);
    ASSERT_TRUE(db.GetLevelSolution(ids[0]) && db.GetLevelSolution(ids[1]));

    first.StartLevel(ids[0]);
    first.Tap("Restart");
    ASSERT_TRUE(first.FollowHint());
    first.Settle();
    // Taken by value, as the first game and its database are gone when the second install is
    // compared with it.
    progress = db.GetLevelStats(ids[0]).value();
    EXPECT_EQ(progress.solved, 1);
    EXPECT_EQ(progress.uploaded, 1);
  }

  TestGame second(studio.options());
  signIn(second);
  EXPECT_EQ(Game().localDB->user_id, account);
  EXPECT_EQ(Game().localDB->GetLevelStats(ids[0]), progress);
  EXPECT_EQ(Game().playerData->score, 1);
  EXPECT_THAT(log.problems(), IsEmpty());
}

}  // namespace
