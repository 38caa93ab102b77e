/*
 * Tests signing in, switching accounts and restoring progress against a loopback server. The
 * Account fixture builds the "userinfo" replies, and a listener collects the popups and notes that
 * the database raises. Tests prepare stages and answers, sign in and let the platform settle so
 * that replies arrive; Tick then moves a restore on by one frame, while Settle lets it finish.
 * Restart plays the next start of the game, with what was stored still there.
 */
#include <fmt/format.h>

#include "data/DataFixture.h"

namespace {

struct Account : DataFixture {
  static constexpr const char* kLastActive = "2024-06-12 11:00:00";

  // With this setting a login raises no game services popup, so the popups that the tests count
  // come from elsewhere.
  Account() { SetSetting("gpgs", "0"); }

  // The "userinfo" of an account whose levels from 101 on are all solved, or all unsolved.
  static std::string UserInfo(int user_id, int levels, int solved) {
    std::vector<std::string> rows;
    // Three levels give the ids 101, 102 and 103; none gives an empty "levelstats".
    for (int id = 101; id < 101 + levels; ++id) {
      rows.push_back(fmt::format(R"({{"level_id": {}, "unlocked": 1, "solved": {}}})", id, solved));
    }
    return fmt::format(
        R"({{"user_id": "{}", "username": "Ada", "last_active": "{}", "levelstats": [{}]}})",
        user_id, kLastActive, fmt::join(rows, ","));
  }

  // Answers a sign-in to `path` as the studio does: with the rows that changed after its
  // "last_login", which are all older than kLastActive.
  void AnswerFromTheLastLogin(std::string_view path, int user_id, int levels) {
    server.Handle(path, [=](const LoopbackServer::Request& request) {
      // Times in this form compare as text just as they do in time. A request without the field
      // gets all the rows.
      const bool seen = request.Field("last_login").value_or("") >= kLastActive;
      return LoopbackServer::Reply{
          .text = fmt::format(R"({{"userinfo": {}}})", UserInfo(user_id, seen ? 0 : levels, 1))};
    });
  }

  std::vector<std::string> LastLoginsSent(std::string_view path) {
    std::vector<std::string> times;
    // Each entry runs from "last_login=" to the end of the post, so a field after it would show up
    // in the comparison.
    for (const std::string& post : Posts(path))
      times.push_back(post.substr(post.find("last_login=")));
    return times;
  }
};

TEST_F(Account, SignsInWithWhatItKnowsAndTakesTheAnswer) {
  // Here user_id is a number and admin_level a string, while UserInfo writes user_id as a string:
  // both forms have to be read.
  server.Answer("signin.php", R"({"userinfo": {"user_id": 5001, "admin_level": "5",
      "username": "Ada", "last_active": "2024-06-12 11:00:00", "redeem_solutions": 2}})");
  db->SignIn();
  platform.Settle();
  EXPECT_EQ(std::tie(db->isBetaTester, db->isAdmin, db->isWizard), std::tuple(true, false, true));
  EXPECT_EQ(db->username, "Ada");
  EXPECT_EQ(player->solutions, 5);
  EXPECT_THAT(listener.notes, ElementsAre("rights", "publisher logs", "wizard"));

  Restart();
  listener.cohort = "FreeSkins";
  listener.china = true;
  SetSetting("reg_model", "0");
  db->SignIn();
  // The second post shows what outlived the restart: account 5001, with the answer's "last_active"
  // as its "last_login". The cohort and the China flag appear only once they are set, and the
  // device model is gone with "reg_model" at 0.
  EXPECT_THAT(
      Posts("signin.php"),
      ElementsAre("user_id=12&version=1.2.0&device_type=2&app_version=1.2.0&first_app_version=1.2.0"
                  "&solved_levels=0&country_code=SE&language_code=en&device_model=Big%20Box"
                  "&bundle_id=org.example.pobrix&last_login=2019-03-21 10:00:00",
                  "user_id=5001&version=1.2.0&device_type=2&app_version=1.2.0&cohort=FreeSkins"
                  "&is_china_app=1&first_app_version=1.2.0&solved_levels=0&country_code=SE"
                  "&language_code=en&bundle_id=org.example.pobrix&last_login=2024-06-12 11:00:00"
                  "&kelm_editor=1"));
}

TEST_F(Account, AnAnswerWithoutAUserChangesNothing) {
  // An error beside a usable user, a "userinfo" that is no object, and rights without a user id:
  // after each of them the player must still be account 12.
  for (const char* reply : {R"({"error": 1, "userinfo": {"user_id": "9"}})", R"({"userinfo": 9})",
                            R"({"userinfo": {"user_id": "", "admin_level": 7}})"}) {
    server.Answer("signin.php", reply);
    db->SignIn();
    platform.Settle();
    EXPECT_EQ(db->user_id, "12");
    EXPECT_FALSE(db->isAdmin);
  }
}

TEST_F(Account, ProgressIsRestoredARowAFrameAndThenCounted) {
  AddStage(1, 1, 120);
  db->DidLogin(Json(UserInfo(13, 101, 1)));
  db->Tick();
  // After n frames n + 1 rows are in, so a single Tick gives 2.
  EXPECT_EQ(db->GetNumberOfSolvedLevels(1), 2);
  Settle();
  EXPECT_EQ(player->score, 101);
  EXPECT_THAT(listener.notes, Contains("Reinstalled"));
  ASSERT_EQ(listener.popups.size(), 1);
  EXPECT_EQ(listener.popups[0].body,
            "Your progress from Ada has been downloaded. You have completed 101 levels.");

  // The same account comes back with 19 more solved levels, but the player is not told a second
  // time.
  db->DidLogin(Json(UserInfo(13, 120, 1)));
  Settle();
  EXPECT_EQ(listener.popups.size(), 1);
}

TEST_F(Account, ARestoreCutShortAtAnyRowIsFinishedByTheNextSignIn) {
  constexpr int kRows = 240;
  AddStage(1, 1, kRows);
  AnswerFromTheLastLogin("signin.php", 12, kRows);
  // Confirms a solve at 11:00:09, nine seconds after kLastActive, so a mix-up of the two times
  // would show in the posts.
  server.Handle("set_levelstats.php", [](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{
        .text = fmt::format(R"({{"level_id": {}, "last_active": "2024-06-12 11:00:09"}})",
                            request.Field("level_id").value())};
  });
  db->SignIn();
  platform.Settle();
  for (int frame = 0; frame < 3; ++frame) db->Tick();
  // A solve is confirmed with a later time while the rows are still coming.
  db->DidSolveLevel(kRows + 100);
  platform.Settle();
  ASSERT_TRUE(db->IsRestoringProgress());
  // Three frames bring four rows, and the player's own solve of level 340, the last of the stage,
  // makes five.
  EXPECT_EQ(db->GetNumberOfSolvedLevels(1), 5);

  Restart();
  db->SignIn();
  Settle();
  EXPECT_FALSE(db->IsRestoringProgress());
  EXPECT_EQ(db->GetNumberOfSolvedLevels(1), kRows);
  db->SignIn();
  // The second sign-in must still send the old time. With the time of the confirmed solve the
  // server would take the rows as seen and send none, and the rest of the progress would be lost.
  // Only the finished restore moves the time on, and then to kLastActive, not to 11:00:09.
  EXPECT_THAT(LastLoginsSent("signin.php"),
              ElementsAre("last_login=2019-03-21 10:00:00", "last_login=2019-03-21 10:00:00",
                          std::string("last_login=") + kLastActive));
}

TEST_F(Account, ADeviceThatHasLostTheProgressGetsItAllBackDespiteItsOwnPosts) {
  AddStage(1, 1, 10);
  AnswerFromTheLastLogin("signin.php", 12, 10);
  server.Answer("set_levelstats.php", R"({"level_id": 101, "last_active": "2024-06-12 11:00:09"})");
  // The confirmation carries a time after kLastActive. Were it taken as the last login, the
  // sign-in would bring no rows and only level 101 would count as solved.
  db->DidSolveLevel(101);
  platform.Settle();
  db->SignIn();
  Settle();
  EXPECT_EQ(db->GetNumberOfSolvedLevels(1), 10);
}

TEST_F(Account, AReturningPlayerMovesOnOnceTheLastRowIsIn) {
  AddStage(1, 1, 8);
  platform->preferences.SetInt("level_id", 101);
  Restart();
  // The account has solved 101 to 106. That leaves 107 as the one unlocked level still unsolved,
  // while 102 would be the wrong choice made too early.
  db->UnlockLevel(102);
  db->UnlockLevel(107);
  AnswerFromTheLastLogin("login_with_googleplay.php", 77, 6);
  db->GPGSLogin(SignInInteractivity::CanPromptAlways);
  listener.popups.at(0).onAccept();
  platform.Settle();
  // One frame is too short for six rows, so the popup is already there but the next level must not
  // have changed.
  db->Tick();
  EXPECT_EQ(listener.popups.back().title, "Returning User");
  EXPECT_EQ(player->next_level_id, 101);

  // Cut short, and taken up again by the next start's sign-in to the same account.
  Restart();
  AnswerFromTheLastLogin("signin.php", 77, 6);
  db->SignIn();
  Settle();
  EXPECT_EQ(player->next_level_id, 107);
  EXPECT_EQ(platform->preferences.GetInt("level_id"), 107);

  // Puts the player back on 101 by hand, to see whether another sign-in to account 77 moves them
  // again.
  platform->preferences.SetInt("level_id", 101);
  Restart();
  db->SignIn();
  Settle();
  EXPECT_EQ(player->next_level_id, 101) << "moved on once only";
}

TEST_F(Account, AnotherAccountDoesNotMoveOnForTheReturningPlayerItReplaced) {
  AddStage(1, 1, 8);
  platform->preferences.SetInt("level_id", 101);
  Restart();
  db->UnlockLevel(107);
  AnswerFromTheLastLogin("login_with_googleplay.php", 77, 6);
  db->GPGSLogin(SignInInteractivity::CanPromptAlways);
  listener.popups.at(0).onAccept();
  platform.Settle();
  db->Tick();
  ASSERT_EQ(listener.popups.back().title, "Returning User");

  Restart();  // before the rows are in
  // Account 88 brings no rows and 89 brings three. The move still due for account 77 must be
  // dropped at the change, not carried out when the rows of 89 are in.
  db->DidLogin(Json(UserInfo(88, 0, 0)));
  db->DidLogin(Json(UserInfo(89, 3, 1)));
  Settle();
  EXPECT_EQ(player->next_level_id, 101);
}

TEST_F(Account, ARestoreKeepsTheSolvesThatThisAccountsServerHadNotSeen) {
  AddStage(1, 1, 4);
  SolveLevels(102, 102);
  // Written without a value for "uploaded", so this solve counts as one that the server has not
  // confirmed.
  PlayerFile().ExecuteScript("INSERT INTO LevelStats (level_id, solved) VALUES (103, 1)");
  server.Answer("set_levelstats.php", R"({"level_id": 103})");
  // The server of the same account calls 101 to 104 unsolved. That holds for 102, but 103 and 104
  // were solved here without its knowledge and stay, which makes the score 2.
  db->DidLogin(Json(UserInfo(12, 4, 0)));
  db->DidSolveLevel(104);
  Settle();  // 103 is confirmed before its turn in the restore comes
  EXPECT_EQ(db->GetLevelStats(103)->uploaded, 1);
  EXPECT_FALSE(db->IsLevelSolved(102));
  EXPECT_TRUE(db->IsLevelSolved(103));
  EXPECT_TRUE(db->IsLevelSolved(104));
  EXPECT_EQ(player->score, 2);

  // For another account the server's rows alone count: the solves kept above belong to account 12.
  db->DidLogin(Json(UserInfo(13, 4, 0)));
  Settle();
  EXPECT_EQ(player->score, 0);
}

TEST_F(Account, ALoginMessageShowsAsOftenAsItSays) {
  // Each key has its own count: "a" comes three times but shows twice, and "b" shows once, which
  // makes three popups with "b" last.
  for (const char* key : {"a", "a", "a", "b"}) {
    db->HandleLoginMessage(
        Json(fmt::format(R"({{"msg_key": "{0}", "show_num": 2, "title": "{0}"}})", key)));
  }
  // Without "show_num" the message does not show even once.
  db->HandleLoginMessage(Json(R"({"msg_key": "never"})"));
  ASSERT_EQ(listener.popups.size(), 3);
  EXPECT_EQ(listener.popups[2].title, "b");
}

TEST_F(Account, AcceptingALoginMessageOpensSafeLinksAndMayQuit) {
  GameGlobals::contactAddress = "hello@example.org";
  // Gives back whether accepting made the game quit.
  const auto accept = [&](std::string_view link, std::string_view required) {
    db->HandleLoginMessage(
        Json(fmt::format(R"({{"show_num": 9, "ok_url": "{}", "required": {}}})", link, required)));
    listener.popups.back().onAccept();
    return platform.device.quitting();
  };
  EXPECT_FALSE(accept("file:///etc/passwd", "0"));
  // Required, but with no link to open the game goes on.
  EXPECT_FALSE(accept("", "1"));
  // The mail link is opened with its first "&" turned into "?", and it does not quit the game even
  // though it is required.
  EXPECT_FALSE(accept("mailto:hello@example.org&subject=Wizard", "\"1\""));
  EXPECT_TRUE(accept("https://example.org", "1"));
  // The file link is missing because it must not be opened.
  EXPECT_THAT(platform.device.openedUrls,
              ElementsAre("mailto:hello@example.org?subject=Wizard", "https://example.org"));
}

TEST_F(Account, TheRemoteSettingDecidesHowOftenTheGameServicesAsk) {
  // Each setting with the number of popups that two logins raise: "1" asks at one of them, "3" at
  // both, "0" and "2" at neither.
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"2", 0}, {"1", 1}, {"3", 2}};
  for (const auto& [setting, prompts] : cases) {
    SetSetting("gpgs", setting);
    for (int login = 0; login < 2; ++login) db->DidLogin(Json(UserInfo(12, 0, 0)));
    for (const auto& popup : listener.popups) popup.onDecline();
    // The exchange also empties the list, so the next setting starts its count at 0.
    EXPECT_EQ(std::exchange(listener.popups, {}).size(), prompts) << setting;
  }
  EXPECT_FALSE(db->googleplay_authenticated);
}

TEST_F(Account, TheGameServicesBringBackAnEarlierInstallAndKeepTheScore) {
  AddStage(1, 1, 7);
  // This time must not turn up in the posts checked at the end.
  platform->preferences.SetString("last_login", "2024-06-01 00:00:00");
  server.Answer("login_with_googleplay.php", R"({"userinfo": )" + UserInfo(77, 6, 1) + "}");
  db->GPGSLogin(SignInInteractivity::CanPromptAlways);
  listener.popups.at(0).onAccept();
  Settle();
  // Built from the same preferences and device id as the game's own, to read the user and the best
  // score from outside.
  const GameServices services(platform->preferences, platform.info.uniqueId, {});
  EXPECT_EQ(db->user_id, "77");
  EXPECT_EQ(listener.popups.back().title, "Returning User");

  SetSetting("gpgs", "1");
  db->DidSolveLevel(107);
  // Six restored levels and the one just solved.
  EXPECT_EQ(services.BestScore(GameGlobals::leaderboardID), 7);

  Restart();
  // Of these two silent logins, one before and one after the id is set, just one may post.
  db->GPGSLogin(SignInInteractivity::NoPrompt);
  db->googleplay_id = services.userId();
  db->GPGSLogin(SignInInteractivity::NoPrompt);
  // With the time of the account that came back, not of the one it replaced.
  const std::string link = fmt::format(
      "&googleplay_id={}&username={}&last_login=", services.userId(), services.userName());
  EXPECT_THAT(
      Posts("login_with_googleplay.php"),
      ElementsAre("user_id=12" + link + "2019-03-21 10:00:00", "user_id=77" + link + kLastActive));
}

}  // namespace
