/*
 * Takes a level through saving, recording, submitting and review, with a designer's game on one
 * side and a test server on the other. The fixtures leave the designer in the Publish panel of a
 * fresh level, and the tests go on from there by tapping. For failures, delays and refusals the
 * game's server_url is pointed at a loopback server that gives prepared answers. Checks compare
 * the messages in the panel, the row in the local database and the level that is open, since these
 * could come apart.
 */
#include <future>

#include "editor/publish/PublishFlow.h"
#include "editor/publish/Screenshot.h"
#include "engine/render/Bitmap.h"
#include "game/editor/Designer.h"
#include "support/LoopbackServer.h"

using testing::ElementsAre;
using LevelState = LocalDB::LevelState;

namespace {

// Ann, an admin, in the Publish panel of a new level that has a ball and a peg.
class Publishing : public testing::Test {
 protected:
  // The server has to know the admin before the login. Afterwards the level has one obstacle,
  // which is where the counts in the tests start.
  explicit Publishing(bool canDraw = false) : ann(studio.options(), canDraw) {
    studio.server.AddAdmin("ann");
    ann.LogIn("ann");
    id = ann.NewLevel();
    ann.BuildLevel();
    ann.Choose("Publish");
  }

  void EditAndReturn(Vec2 peg) {
    ann.Tap("Edit");
    ann.AddPeg(peg);
    ann.Tap("Publish");
  }

  // Reads the database row and not the open level, so that a test can tell whether both were
  // changed.
  std::size_t StoredObstacles() const {
    return LevelData::FromJson(Designer::Row(id).leveldata)->obstacles.size();
  }

  // The level is found again by its id, which is the label it has in the editor's list.
  void Restart() {
    ann.StartAgain();
    ann.Choose("Editor");
    ann.Choose(std::to_string(id));
  }

  GameStudio studio;
  Designer ann;
  int id = 0;
};

class Submitting : public Publishing {
 protected:
  // Recording makes the level Ready, and the tests built on this submit it from there.
  Submitting() : Publishing(true) { ann.Record(); }
};

// Keeps the order and any duplicates, so a field that is sent twice is seen twice.
std::vector<std::string> FieldNames(const LoopbackServer::Request& request) {
  std::vector<std::string> names;
  for (const WebForm::Field& field : request.form.fields) names.push_back(field.name);
  return names;
}

TEST(Screenshot, TakesTheMiddleOfTheScreen) {
  using Screenshot::Area;
  EXPECT_EQ(Screenshot::AreaOf({1080, 1920}), (Area{{0, 0}, {1080, 1920}}));
  // A screen wider than 9:16 is cut at the sides: 2048 * 9 / 16 = 1152, and (1536 - 1152) / 2 =
  // 192 is left out on the left. A narrower one is taken whole.
  EXPECT_EQ(Screenshot::AreaOf({1536, 2048}), (Area{{192, 0}, {1152, 2048}}));
  EXPECT_EQ(Screenshot::AreaOf({1080, 2340}), (Area{{0, 0}, {1080, 2340}}));
  // Sizes are brought down to even numbers: 721 becomes 720, and 720 * 9 / 16 = 405 becomes 404.
  // That leaves (1280 - 404) / 2 = 438 on the left.
  EXPECT_EQ(Screenshot::AreaOf({1280, 721}), (Area{{438, 0}, {404, 720}}));
}

TEST_F(Publishing, RestoreBringsBackWhatWasSaved) {
  ann.Choose("Restore");
  EXPECT_TRUE(ann.Sees("No saved level found."));
  EXPECT_EQ(StoredObstacles(), 1u);

  EditAndReturn({34, 50});
  ann.Choose("Save");
  EXPECT_TRUE(ann.Sees("Level is saved."));
  EXPECT_FALSE(Game().localDB->IsDraft(id));

  // A third obstacle that is never saved. Restoring has to bring both the row and the open level
  // back to two.
  EditAndReturn({34, 60});
  ann.Choose("Restore");
  EXPECT_TRUE(ann.Sees("Level is restored."));
  EXPECT_EQ(StoredObstacles(), 2u);
  EXPECT_EQ(Game().levelData->obstacles.size(), 2u);
  ann.Wait(30);
  EXPECT_TRUE(ann.Sees("Level is saved."));
}

TEST_F(Publishing, AFailureEndsTheWaitAndChangesNothing) {
  const LogCapture quiet;
  LoopbackServer broken;
  Game().localDB->server_url = broken.url();
  // A failed request, a body that is not JSON, and an error that comes with a level id and a
  // state. The state in the last one must not be taken over, so the row stays New.
  const LoopbackServer::Reply replies[] = {
      {500, ""}, {200, "<html>"}, {200, R"({"error":3,"level_id":10001,"state":1})"}};
  for (const LoopbackServer::Reply& reply : replies) {
    SCOPED_TRACE(reply.text);
    broken.HandleOthers([reply](const auto&) { return reply; });
    ann.Choose("Save");
    EXPECT_TRUE(ann.Sees("The level was not saved."));
    ann.Choose("Restore");
    EXPECT_TRUE(ann.Sees("The level was not restored."));
    EXPECT_EQ(Designer::Row(id).state, LevelState::New);
    EXPECT_TRUE(Game().localDB->IsDraft(id));
  }
  // The order is part of the check, and user_id is expected twice.
  EXPECT_THAT(FieldNames(broken.requests("wizards/upload_level.php").at(0)),
              ElementsAre("frameCount", "user_id", "leveldata", "solution", "solution_zip",
                          "level_id", "user_id", "new_state"));

  Game().localDB->server_url = studio.server.url();
  ann.Choose("Save");
  EXPECT_TRUE(ann.Sees("Level is saved."));
  EXPECT_FALSE(ann.Sees("The level was not"));
}

TEST_F(Publishing, AnEditDuringASaveRemainsADraft) {
  LoopbackServer slow;
  std::promise<void> edited;
  // The reply is held back until the promise is set, so the edit is sure to fall within the save.
  // Nothing before set_value may wait for the server, or the test would hang. The future is shared
  // so that the handler can be copied and called again.
  slow.HandleOthers([this, go = edited.get_future().share()](const auto&) {
    go.wait();
    return LoopbackServer::Reply{.text = fmt::format(R"({{"level_id":{},"state":0}})", id)};
  });
  Game().localDB->server_url = slow.url();
  ann.Tap("Save");
  EXPECT_TRUE(ann.Sees("Uploading..."));
  EditAndReturn({34, 50});
  edited.set_value();
  ann.Settle();
  // The reply confirms the level as it was sent. The peg added since is not on the server, so the
  // draft mark has to stay.
  EXPECT_TRUE(Game().localDB->IsDraft(id));
  EXPECT_TRUE(ann.Sees("Save"));
}

TEST_F(Publishing, StoppingARecordingDropsTheSolution) {
  ann.Record();
  EXPECT_EQ(Designer::Row(id).state, LevelState::Ready);
  // The old solution is already gone when a new recording is stopped, so the level falls back from
  // Ready to New.
  ann.Tap("Record new solution");
  ann.Wait(1);
  ann.Choose("Stop Recording");
  EXPECT_EQ(Designer::Row(id).state, LevelState::New);
  EXPECT_EQ(Game().localDB->GetLevelSolution(id)->solution, "");
  EXPECT_TRUE(ann.Sees("Record a solution and show"));

  ann.Tap("Record Solution");
  ann.Tap("Edit");
  ann.Wait(1);
  EXPECT_FALSE(Game().isRecordingSolution) << "the designer went back to editing";
}

TEST_F(Publishing, ADraftSurvivesSyncsAndAnAppUpdate) {
  // Leaves the server with one obstacle, while the draft made next has two and a solution.
  ann.Choose("Save");
  EditAndReturn({34, 50});
  ann.Record();

  // The server's older copy comes with each of these syncs.
  ann.preferences().SetString("my_levels", LocalDB::kNeverSynced);
  Restart();
  EXPECT_EQ(Game().levelData->obstacles.size(), 2u);

  // A marker row: if it is gone after the restart, the database really was replaced, and the draft
  // must have been carried over.
  Game().localDB->UpdateLevel({.id = 20000});
  ann.preferences().SetString("last_app_version", "0.0.1");
  Restart();
  ASSERT_FALSE(Game().localDB->GetLevelForID(20000)) << "the update replaces the database";
  EXPECT_EQ(Game().levelData->obstacles.size(), 2u);
  EXPECT_EQ(Game().level.state, LevelState::Ready);
  EXPECT_TRUE(ann.FollowHint());
}

TEST_F(Publishing, RatingsThatCannotBeHadAreNotAskedForInEveryFrame) {
  const LogCapture quiet;
  LoopbackServer broken;
  Game().localDB->server_url = broken.url();
  // Asks once in each frame. Settling after every tenth lets a failed request finish, so that
  // another could start at once. The result is the total so far: one for the first 60 frames, and
  // a second only after ten seconds have passed.
  const auto askFor = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      LevelEditor::instance->publish().FetchLevelFeedbackIfMissing();
      i % 10 == 9 ? ann.Settle() : ann.RunFrames();
    }
    return broken.requests("wizards/get_level_feedback_stats.php").size();
  };
  EXPECT_EQ(askFor(60), 1u);
  ann.Wait(10);
  EXPECT_EQ(askFor(60), 2u);
}

TEST_F(Submitting, ThePictureShowsTheLevelWithoutTheWindow) {
  const LogCapture quiet;
  LoopbackServer refusing;
  refusing.Answer("wizards/upload_level.php", R"({"error":3,"message":"Not today."})");
  Game().localDB->server_url = refusing.url();
  // Noted before submitting, to look at the same spot in the picture afterwards.
  const Vec2 button = ann.PointOf("Submit");
  ann.Choose("Submit");
  ann.RaiseWindowUntil("The level was not submitted. Not today.");
  EXPECT_EQ(Designer::Row(id).state, LevelState::Ready);

  const WebForm::File file = refusing.requests("wizards/upload_level.php").at(0).form.files.at(0);
  EXPECT_EQ(file.fileName + " " + file.mimeType, "level.jpg image/jpg");
  const Bitmap picture = Bitmap::Decode(file.bytes).value();
  ASSERT_EQ(picture.size(), glm::ivec2(372, 660));
  // The button's y counts up from the bottom of a screen 960 pixels high and the picture's rows
  // count down, hence the scaling by 660 / 960 and the subtraction.
  const Pixel sand = picture.at(100, 660 - static_cast<int>(button.y * 660 / 960));
  EXPECT_GT(sand.r, sand.g) << "the green button is in the picture";
}

TEST_F(Submitting, CallsOffARecordingThatWasAboutToStart) {
  // The recording does not start at once, so the submission gets in before it. The wait then gives
  // a start that was not called off the time to happen.
  ann.Tap("Record new solution");
  ann.Choose("Submit");
  ann.Wait(1);
  EXPECT_EQ(Game().level.state, LevelState::InReview);
  EXPECT_FALSE(Game().isRecordingSolution) << "this panel has no way to stop it";
}

TEST_F(Submitting, ALevelInReviewIsDiscussedClonedAndRemoved) {
  ann.Choose("Submit");
  ann.Choose("Upload Screenshot");
  EXPECT_FALSE(ann.Sees("was not"));

  // Feedback from another user makes the level count as unread, and opening the page has to clear
  // that.
  Game().localDB->UpdateLevelFeedback({.id = 1, .user_id = 99, .leveL_id = id});
  ann.Choose("Feedback");
  ann.Choose("Slack...");
  const std::string page = fmt::format("{}?user_id={}&level_id={}", studio.server.feedbackUrl(),
                                       Game().localDB->user_id, id);
  EXPECT_THAT(ann.device.openedUrls, ElementsAre(page, page));
  EXPECT_FALSE(Game().localDB->HasUnreadFeedback(id));

  ann.Choose("Edit");
  ann.Choose("Clone");
  ann.Choose("Clone");
  EXPECT_TRUE(ann.Sees(fmt::format("Clones: {}, {}", id + 1, id + 2)));

  // The removal happens on the server alone, and the game learns of it through the restart. The
  // clones are levels of their own and can still be opened.
  studio.server.Remove(id);
  Restart();
  ann.Choose("Publish");
  EXPECT_TRUE(ann.Sees("This level was not qualified."));

  ann.Choose("Back");
  ann.Choose(std::to_string(id + 1));
  ann.Choose("Misc");
  EXPECT_TRUE(ann.Sees(fmt::format("cloned from:{}", id)));
}

}  // namespace
