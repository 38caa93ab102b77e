/*
 * Sends requests to a studio server in this process, as the game or a browser would, and checks
 * the replies and what the database holds afterwards. Accounts and reviews are made directly
 * through `studio`, players and levels through requests. Tests of refusals compare a snapshot of
 * the tables from before with one from after. Tests of syncs take the time from one reply or from
 * the store and hand it to the next request. The clock does not move during a test, so the server
 * must tell changes apart without its help.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

#include "records/GameGlobals.h"
#include "studio/StudioTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* kUpload = "wizards/upload_level.php";

// The checksum is a constant, not computed by the client's code, so client and server cannot agree
// on a wrong rule unnoticed. The first body unescapes to the text in the command below: "+" and
// "%20" both become a space, "%26" becomes "&".
TEST_F(StudioTest, ChecksumCoversTheUnescapedFieldsInTheirOrder) {
  // printf 'user_id=0&msg=a&b = å&user_id=0%s' SECRET | md5sum
  const auto errorOf = [&](std::string body) {
    const HttpReply reply = Send(
        {studio.url() + "log_exception.php",
         body,
         {{"Content-Type", "application/json"}, {"TQchksum", "6fb8c1aed4962e0f351e81200cf411a6"}}});
    return Json::parse(reply.text)["error"].get<Error>();
  };
  EXPECT_EQ(errorOf("user_id=0&msg=a%26b+%3D%20%C3%A5&user_id=0"), Error::None);
  // The same fields in another order, and then without the repeated user_id, no longer match: the
  // hash runs over the list as sent, duplicates included.
  EXPECT_EQ(errorOf("user_id=0&user_id=0&msg=a%26b+%3D%20%C3%A5"), Error::WrongChecksum);
  EXPECT_EQ(errorOf("user_id=0&msg=a%26b+%3D%20%C3%A5"), Error::WrongChecksum);
  // "%zz" is no escape. The checksum does not fit this body either, so the answer shows that
  // unreadable fields are reported first.
  EXPECT_EQ(errorOf("user_id=0&msg=%zz"), Error::BadRequest);

  // Of the four requests only the accepted one left a report, and it holds the unescaped text.
  const Json reports = Everything()["Report"];
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(Json::parse(reports[0]["fields"].get<std::string>())["msg"], "a&b = å");
}

// Goes through requests that must each fail with a given error, then compares the whole database
// with its state before them. The three levels of ann cover the states that matter here: a draft,
// one in review and one that is live.
TEST_F(StudioTest, BadInputIsRefusedAndChangesNothing) {
  const int ann = studio.AddWizard("ann");
  const int bo = studio.AddWizard("bo");
  const int player = NewPlayer();
  const int draft = NewLevel(ann);
  const int inReview = SubmittedLevel(ann);
  const int live = SubmittedLevel(ann);
  studio.Accept(live, kNewStage, {{"New"}});
  // Puts the two ids in front of whatever else a case needs.
  const auto about = [](int user, int level, Fields more = {}) {
    more.insert(more.begin(), {{"user_id", user}, {"level_id", level}});
    return more;
  };
  // A save, which needs no screenshot. The default goes in first and Upload lets a later change
  // replace an earlier one, so a case that passes new_state 2 ends up with 2 and not 0.
  const auto save = [](int user, int level, Fields changes = {}) {
    changes.insert(changes.begin(), {"new_state", 0});
    return Upload(user, level, changes);
  };
  // Well-formed JSON, but 100,000 arrays deep: a parser that recurses without a limit would run
  // out of stack.
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";

  // A row should be wrong in one respect only, or another check may refuse it first and hide the
  // one meant. "unsolved", for example, carries a proper screenshot, so only its empty hint can be
  // the reason. Rows without a screenshot leave that member empty, and no file is sent.
  const struct {
    const char* what;
    std::string path;
    Fields fields;
    Error error;
    std::string_view screenshot;
  } cases[] = {
      {"unknown path", "nothing.php", {{"user_id", ann}}, Error::NotFound},
      {"missing field", "sync_levels.php", {{"user_id", ann}}, Error::BadRequest},
      {"missing report field", "level_skipped.php", about(player, 1), Error::BadRequest},
      {"half a progress row", "set_levelstats.php", about(player, 1, {{"solved", 1}}),
       Error::BadRequest},
      {"progress of nobody", "set_levelstats.php", about(0, 1), Error::UnknownUser},
      {"no time", "sync_stages.php", {{"user_id", 0}, {"last_sync", "' OR 1"}}, Error::BadRequest},
      {"SQL for ids",
       "get_solutions.php",
       {{"user_id", 0}, {"level_ids", "(1) OR (1)"}},
       Error::BadRequest},
      {"wrong password",
       "login_with_email.php",
       {{"email", "ann"}, {"password", ""}},
       Error::WrongLogin},
      {"six stars", "wizards/set_level_rating.php", about(bo, live, {{"rating", 6}}),
       Error::BadRequest},
      {"new level, not JSON", kUpload, Upload(ann, 0, {{"leveldata", "{"}, {"state", 0}}),
       Error::BadRequest},
      {"not an object", kUpload, save(ann, draft, {{"leveldata", "[]"}}), Error::BadRequest},
      {"endless nesting", kUpload, save(ann, draft, {{"leveldata", deep}}), Error::BadRequest},
      {"unreadable hint", kUpload, save(ann, draft, {{"solution_zip", "AAAA"}}), Error::BadRequest},
      {"no screenshot", kUpload, Upload(ann, draft), Error::BadRequest},
      {"no JPEG", kUpload, Upload(ann, draft), Error::BadRequest, "<script>"},
      {"unsolved", kUpload, Upload(ann, draft, {{"solution_zip", ""}}), Error::BadRequest, kJpeg},
      {"own review", kUpload, save(ann, draft, {{"new_state", 2}}), Error::NotAllowed},
      {"own live level", kUpload, save(ann, live), Error::NotAllowed},
      {"no wizard", kUpload, Upload(player, 0, {{"state", 0}}), Error::NotAllowed},
      {"no wizard's showroom",
       "wizards/sync_showroom.php",
       {{"user_id", player}, {"last_sync", ""}},
       Error::NotAllowed},
      {"another's level", kUpload, save(bo, inReview), Error::NotAllowed},
      {"another's draft", "get_level.php", about(bo, draft), Error::NotFound},
      {"another's state", "wizards/change_level_state.php", about(bo, inReview, {{"state", 0}}),
       Error::NotAllowed},
      {"another's clone", "wizards/clone_level.php", about(bo, inReview, {{"to_stage_id", -1}}),
       Error::NotAllowed},
      {"clone into a stage", "wizards/clone_level.php", about(ann, live, {{"to_stage_id", 1}}),
       Error::NotAllowed},
      {"another's hint", "wizards/upload_compressed_solution.php",
       about(bo, inReview, {{"solution_zip", Hint(2)}}), Error::NotAllowed},
      {"another's screenshot", "wizards/upload_screenshot.php", about(bo, inReview),
       Error::NotAllowed, kJpeg},
  };
  const Json before = Everything();
  for (const auto& [what, path, fields, error, screenshot] : cases) {
    // The upload paths are called without a checksum, the others with one, so that a signed
    // request gets past that check and fails for the reason in its row.
    const Json reply = path.starts_with("wizards/upload") ? Unsigned(path, fields, screenshot)
                                                          : Signed(path, fields);
    EXPECT_EQ(reply["error"].get<Error>(), error) << what << ": " << reply;
  }
  // Ann may change this level, so the missing checksum is all that stands against the request.
  EXPECT_EQ(
      Unsigned("wizards/change_level_state.php", about(ann, inReview, {{"state", 0}}))["error"],
      Error::WrongChecksum);
  // Ann's own draft would be saved if the Origin were not foreign. In the second round the Host
  // agrees with the Origin, as it does when a foreign name resolves to this machine, so comparing
  // the two is not enough to refuse it.
  for (const char* host : {"127.0.0.1", "elsewhere.test"}) {
    const HttpReply reply = Send({studio.url() + kUpload,
                                  FormOf(save(ann, draft)),
                                  {{"Origin", "http://elsewhere.test"}, {"Host", host}}});
    EXPECT_EQ(reply.status, 400) << "a foreign page, posting to " << host;
  }
  EXPECT_TRUE(Everything() == before);
}

// A second server on the same store, with a limit of 20,000 bytes, must answer 413 whether the
// form is URL-encoded or multipart, and must store nothing.
TEST_F(StudioTest, OversizedBodyIsRefusedInEitherEncoding) {
  const Studio::Server strict(studio.store, {.secret = "s", .largestBody = 20'000});
  const int ann = studio.AddWizard("ann");
  const int level = NewLevel(ann);
  const auto statusWith = [&](std::size_t padding, bool multipart) {
    // new_state 0 makes this a save, which is accepted without a screenshot. The padding needs no
    // escaping, so each "x" is one byte of the body.
    WebForm form =
        FormOf(Upload(ann, level, {{"new_state", 0}, {"solution", std::string(padding, 'x')}}));
    // The file is what turns the form into a multipart one.
    if (multipart) form.AddFile({"screenshot", std::string(kJpeg), "level.jpg", "image/jpg"});
    return Send({strict.url() + kUpload, form}).status;
  };
  const Json before = Everything();
  EXPECT_EQ(statusWith(2'000'000, false), 413);
  // The padding alone reaches the limit, and the other fields and the part headers take the body
  // past it.
  EXPECT_EQ(statusWith(20'000, true), 413);
  EXPECT_TRUE(Everything() == before);
  // Leaves 1,000 bytes for the other fields, which fit. Without this accepted request, the
  // refusals above could have a cause other than size.
  EXPECT_EQ(statusWith(19'000, false), 200);
  EXPECT_FALSE(Everything() == before);
}

// Replaces the rows in a copy of the shipped database, so the expected values do not depend on the
// real content, and starts another studio from that copy.
TEST_F(StudioTest, StartsWithTheShippedContent) {
  const Files::TemporaryFolder folder;
  const std::filesystem::path shipped = folder.path() / "shipped.db";
  std::filesystem::copy_file(Studio::ShippedContent(), shipped);
  // The connection is a temporary and closes at the end of this statement, before the new studio
  // reads the file.
  SQLite::Database(shipped.string(), SQLite::OPEN_READWRITE).exec(R"(
    DELETE FROM Stage; DELETE FROM Level; DELETE FROM LevelSolution; DELETE FROM app_config;
    INSERT INTO Stage (id, title, state, sort_order) VALUES (3, 'Dunes', 2, 1.5);
    INSERT INTO Level (id, stage_id, state, leveldata) VALUES (1000, 3, 2, '{}');
    INSERT INTO LevelSolution (level_id, solution) VALUES (1000, 'hint');
    INSERT INTO app_config VALUES ('gpgs', '2'))");
  const TestStudio other(clock, shipped);
  // Signed builds its addresses from this global setting, so from here on requests go to the other
  // studio. The fixture's destructor resets it.
  GameGlobals::UseServer(other.url(), TestStudio::kSecret);
  const auto sync = [&](const char* path) {
    return Signed(path, {{"user_id", 0}, {"last_sync", Studio::kBeginning}, {"limit", 9}});
  };
  EXPECT_EQ(sync("sync_stages.php")["stages"][0]["title"], "Dunes");
  // The order is a fraction and must not be rounded on its way through the new database.
  EXPECT_EQ(sync("sync_stages.php")["stages"][0]["sort_order"], 1.5);
  EXPECT_THAT(Column(sync("sync_levels.php")["levels"], "stage_id"), ElementsAre(3));
  EXPECT_EQ(sync("sync_solutions.php")["solutions"][0]["solution"], "hint");
  EXPECT_EQ(sync("sync_app_config.php")["app_config"].dump(), R"([["gpgs","2"]])");
}

// Every change here falls on the same clock time. A sync that compared plain seconds would either
// skip a change or send it twice, and one that cut its rows at the limit could lose the rest.
TEST_F(StudioTest, SyncsMissNothingWithinOneSecondOrPastTheLimit) {
  const int ann = studio.AddWizard("ann");
  std::vector<int> levels;
  for (int i = 0; i < 5; ++i) levels.push_back(SubmittedLevel(ann));
  // The last time received for each kind of sync, since each proceeds on its own.
  std::map<std::string, Json> times;
  const auto sync = [&, start = Latest()](const std::string& kind) {
    // emplace keeps an entry that is already there, so `start` counts only for the first sync of a
    // kind.
    Json& time = times.emplace(kind, start).first->second;
    Json reply =
        Signed("sync_" + kind + ".php", {{"user_id", 0}, {"last_sync", time}, {"limit", 2}});
    // The status is 1 when there are rows and 0 when there are none.
    EXPECT_EQ(reply["status"], int{!reply[kind].empty()});
    time = reply["last_sync"];
    return reply[kind];
  };

  // The empty sync before each acceptance shows that the previous level is not sent again, the one
  // after it that the new level is not missed. Only the first round defines the stage; the others
  // add to it.
  for (const int level : levels) {
    EXPECT_THAT(sync("levels"), IsEmpty());
    studio.Accept(level, kNewStage,
                  level == levels[0] ? std::optional(Studio::StageDef{"New"}) : std::nullopt);
    EXPECT_THAT(Column(sync("levels")), ElementsAre(level));
  }
  // Five solutions at two per reply arrive as 2, 2, 1 and then none.
  EXPECT_THAT(Column(sync("solutions"), "level_id"), ElementsAre(levels[0], levels[1]));
  EXPECT_THAT(Column(sync("solutions"), "level_id"), ElementsAre(levels[2], levels[3]));
  EXPECT_THAT(Column(sync("solutions"), "level_id"), ElementsAre(levels[4]));
  EXPECT_THAT(sync("solutions"), IsEmpty());

  // The second value overwrites the first under the same key and must be sent as a change of its
  // own.
  for (const char* value : {"1", "2"}) {
    EXPECT_THAT(sync("app_config"), IsEmpty());
    studio.SetConfig("test", value);
    EXPECT_THAT(sync("app_config"), testing::Contains(Json::array({"test", value})));
  }
}

// The removal comes before the reopening, and ann has not heard of it. If the reply to her own
// change gave a time past the removal, her next sync would skip it.
TEST_F(StudioTest, ReopeningOneLevelDoesNotHideTheReviewOfAnother) {
  const int ann = studio.AddWizard("ann");
  const int reopened = SubmittedLevel(ann);
  const int removed = SubmittedLevel(ann);
  studio.Remove(removed);
  const Json time = Signed("wizards/change_level_state.php",
                           {{"user_id", ann}, {"level_id", reopened}, {"state", 0}})["last_sync"];

  const Json mine = Signed("wizards/sync_my_levels.php", {{"user_id", ann}, {"last_sync", time}});
  // The reopened level is back at 0 and the removed one stands at 3.
  EXPECT_THAT(Column(mine["levels"], "state"), ElementsAre(0, 3));
  // Reopening clears the hint of that level; the removed level keeps its own.
  EXPECT_EQ(mine["solutions"][0]["solution"], "");
  EXPECT_EQ(mine["solutions"][1]["solution"], Hint());
}

// The second level is there so that the old place differs from the end of the stage: the first
// must return to 1 and not line up behind the other.
TEST_F(StudioTest, AdminReworksALiveLevelAndItGetsItsPlaceBack) {
  const int ann = studio.AddWizard("ann");
  const int admin = studio.AddAdmin("root");
  const int first = SubmittedLevel(ann);
  studio.Accept(first, kNewStage, {{"New"}});
  studio.Accept(SubmittedLevel(ann), kNewStage);
  // `since` is fixed here, after both acceptances, so only later changes to a level show up. at(0)
  // throws if there are none.
  const auto changed = [&, since = Latest()] {
    return Signed("sync_levels.php", {{"user_id", 0}, {"last_sync", since}})["levels"].at(0);
  };

  // The upload takes the live level out of its stage and back into review.
  EXPECT_EQ(Unsigned(kUpload, Upload(admin, first), kJpeg)["state"], 1);
  EXPECT_EQ(changed()["stage_id"], -1);
  studio.Accept(first, kNewStage);
  EXPECT_EQ(changed()["stage_id"], kNewStage);
  EXPECT_EQ(changed()["sort_order"], 1);
  // The admin's upload does not make the admin its creator.
  EXPECT_EQ(changed()["creator"], ann);
}

TEST_F(StudioTest, RatingsAreOnePerPlayer) {
  const int ann = studio.AddWizard("ann");
  const int level = SubmittedLevel(ann);
  const int player = NewPlayer();
  const auto ratingBy = [&](int user) {
    // The server's address already ends in a slash, so this path contains a double one, which the
    // server must accept.
    return Signed("/wizards/get_level_rating.php",
                  {{"user_id", user}, {"level_id", level}})["rating"];
  };
  EXPECT_EQ(ratingBy(player), 0);
  // The player's 2 replaces the earlier 1, which leaves 2 and 5: an average of 3.5. Counting all
  // three would give 8/3.
  for (const auto& [user, stars] : {std::pair(player, 1), {ann, 5}, {player, 2}}) {
    Signed("wizards/set_level_rating.php",
           {{"user_id", user}, {"level_id", level}, {"rating", stars}});
  }
  EXPECT_EQ(ratingBy(player), 2);
  const Json stats =
      Signed("wizards/get_level_feedback_stats.php", {{"user_id", ann}, {"level_id", level}});
  EXPECT_EQ(stats["avg_rating"], 3.5);
  // The number of ratings, not the total of their stars, which would be 7.
  EXPECT_EQ(stats["sum_rating"], 2);
}

// The critic's name contains markup as well, since the page shows names next to comments and must
// escape both.
TEST_F(StudioTest, ChatLinkLeadsToAPageThatTakesCommentsAndEscapesThem) {
  const int level = SubmittedLevel(studio.AddWizard("ann"));
  const int critic = studio.AddWizard("<i>bo");
  const Fields who = {{"user_id", critic}, {"level_id", level}};
  const std::string link = Signed("wizards/get_slack_link.php", who)["permalink"];
  const std::string query = "?" + FormOf(who).UrlEncoded();
  EXPECT_EQ(link, studio.feedbackUrl() + query);

  const std::string origin = link.substr(0, link.find("/scripts007/"));
  httplib::Client browser(origin);
  // Should the post be answered with a redirect, the body checked below is that of the page it
  // leads to.
  browser.set_follow_location(true);
  // The server's own origin, as a browser sends it with a form on that page; a foreign one is
  // refused.
  browser.set_default_headers({{"Origin", origin}});
  const auto comment = [&](const std::string& text) {
    WebForm form = FormOf(who);
    form.AddField("comment", text);
    return browser
        .Post("/scripts007/feedback.php", form.UrlEncoded(), "application/x-www-form-urlencoded")
        .value();
  };
  EXPECT_EQ(comment(" \n").status, 400);
  const std::string page = comment("<script>'Hard'</script>").body;
  EXPECT_THAT(page, HasSubstr("&#60;script&#62;&#39;Hard&#39;"));
  EXPECT_THAT(page, HasSubstr("&#60;i&#62;bo"));
  EXPECT_THAT(page, Not(HasSubstr("<script>")));
  EXPECT_THAT(page, HasSubstr("screenshot.php"));
  // The picture holds a zero byte and a line break, so equality shows that the bytes pass through
  // storage and reply uncut.
  EXPECT_EQ(browser.Get("/scripts007/screenshot.php" + query)->body, kJpeg);
}

// Posts can arrive late or out of order, so a lower value does not undo a higher one. Only a post
// that locks the level and is marked important does.
TEST_F(StudioTest, ProgressOnlyGrowsUnlessALevelIsLockedAgain) {
  const int player = NewPlayer();
  const auto post = [&](int level, int unlocked, int solved, int important) {
    return Signed("set_levelstats.php", {{"user_id", player},
                                         {"level_id", level},
                                         {"unlocked", unlocked},
                                         {"solved", solved},
                                         {"solution_unlocked", 0},
                                         {"time_spent", 9},
                                         {"restarts", 0},
                                         {"solved_times", solved},
                                         {"stars", 0},
                                         {"important", important}})["last_active"];
  };
  const auto restoredSince = [&](const Json& time) {
    return Signed("signin.php",
                  {{"user_id", player}, {"last_login", time}})["userinfo"]["levelstats"];
  };
  post(1000, 1, 1, 1);
  post(1000, 1, 0, 1);  // the unlock, overtaken
  // Locks the level without being important, so 1000 stays solved. The same post for 1001 is
  // important and sets it back, hence the 1 and 0 below.
  const Json seen = post(1000, 0, 0, 0);
  post(1001, 1, 1, 1);
  const Json latest = post(1001, 0, 0, 1);

  EXPECT_THAT(Column(restoredSince(Studio::kBeginning), "solved"), ElementsAre(1, 0));
  // Level 1000 was last posted at `seen` itself, and the restore returns only what came after that
  // time.
  EXPECT_THAT(Column(restoredSince(seen), "level_id"), ElementsAre(1001));
  EXPECT_THAT(restoredSince(latest), IsEmpty());
}

TEST_F(StudioTest, GameServicesNeitherEnterNorLeaveADesignersAccount) {
  const int ann = studio.AddWizard("ann");
  const int player = NewPlayer();
  // Returns the id of the account that the server signs the device in to.
  const auto link = [&](int user, const char* id) {
    return Signed("login_with_googleplay.php", {{"user_id", user},
                                                {"googleplay_id", id},
                                                {"username", "P"},
                                                {"last_login", ""}})["userinfo"]["user_id"];
  };
  EXPECT_EQ(link(ann, "g1"), std::to_string(ann));
  // Ann has just used g1, but it was not tied to her, so the player can claim it.
  EXPECT_EQ(link(player, "g1"), std::to_string(player));
  EXPECT_EQ(link(ann, "g1"), std::to_string(ann));
  // This player already belongs to g1, so another id leads to a different account.
  EXPECT_NE(link(player, "g2"), std::to_string(player));
  // A fresh player who signs in with g1 is led to the account that claimed it.
  EXPECT_EQ(link(NewPlayer(), "g1"), std::to_string(player));
}

}  // namespace
