// pobrix-studio itself, run beside a server that has the same database open.

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>

#include "records/GameGlobals.h"
#include "studio/StudioTest.h"

namespace {

// Runs the program as a child process on the data folder of the server in this process, so a
// command's effect can be read back through requests or the store.
class StudioProgramTest : public StudioTest {
 protected:
  std::string Command(const std::string& arguments) const {
    return fmt::format("'{}' {} --data-dir '{}'", STUDIO_PROGRAM, arguments,
                       studio.folder.path().string());
  }

  // The input reaches the program's standard input, where add-wizard finds the password. A
  // pipeline's status is that of its last command, here the program. Both strings go through the
  // shell, so the input must hold no single quote.
  bool Succeeds(const std::string& arguments, const std::string& input = "") const {
    const std::string line =
        fmt::format("echo '{}' | {} >/dev/null 2>&1", input, Command(arguments));
    return std::system(line.c_str()) == 0;
  }
};

TEST_F(StudioProgramTest, CommandsReachTheRunningServer) {
  ASSERT_TRUE(Succeeds("add-wizard ann@studio.test --admin", "open sesame"));
  // The account was made as "ann@", so this login also shows that case is ignored.
  const Json ann =
      Signed("login_with_email.php", {{"email", "Ann@studio.test"}, {"password", "open sesame"}})
          .at("userinfo");
  EXPECT_EQ(ann["username"], "ann");
  EXPECT_EQ(ann["admin_level"], 6);
  const int user = std::stoi(ann["user_id"].get<std::string>());
  const int level = SubmittedLevel(user);
  const int draft = NewLevel(user);

  const Json before = Everything();
  EXPECT_THAT(before["Account"].dump(), testing::Not(testing::HasSubstr("sesame")));
  EXPECT_FALSE(Succeeds("add-wizard ANN@studio.test", "again"));
  EXPECT_FALSE(Succeeds("add-wizard bo", ""));
  EXPECT_FALSE(Succeeds(fmt::format("review {}", level)));
  // Stage 900 does not exist yet; the same review passes below once it gives a title. The next one
  // has a title but names a draft that was never submitted.
  EXPECT_FALSE(Succeeds(fmt::format("review {} --stage 900", level)));
  EXPECT_FALSE(Succeeds(fmt::format("review {} --stage 900 --title New", draft)));
  EXPECT_FALSE(Succeeds("review 5 --remove"));
  EXPECT_TRUE(Everything() == before);

  // Taken once, before the reviews, so each sync below finds the level again in its newest state.
  const Fields since = {{"user_id", 0}, {"last_sync", Latest()}};
  EXPECT_TRUE(Succeeds(fmt::format("review {} --stage 900 --title New --track 2", level)));
  EXPECT_EQ(Signed("sync_stages.php", since)["stages"][0]["picker_id"], 2);
  EXPECT_EQ(Signed("sync_levels.php", since)["levels"][0]["state"], 2);
  EXPECT_TRUE(Succeeds(fmt::format("review {} --remove", level)));
  EXPECT_EQ(Signed("sync_levels.php", since)["levels"][0]["state"], 3);
  EXPECT_TRUE(Succeeds("config restartsToSkip 12"));
  EXPECT_THAT(Signed("sync_app_config.php", since)["app_config"],
              testing::Contains(Json::array({"restartsToSkip", "12"})));
}

TEST_F(StudioProgramTest, ServesOnAFreePortUntilItIsToldToEnd) {
  // The shell prints its own process id, and exec then puts the program in its place under that
  // id, so the signal below reaches the program and not a shell around it.
  FILE* output = popen(("echo $$; exec " + Command("serve --port 0 --secret s3")).c_str(), "r");
  int process = 0;
  int port = 0;
  // Blocks until the program has printed its address; 2 means that both numbers were read.
  ASSERT_EQ(std::fscanf(output, "%d Listening on http://127.0.0.1:%d/", &process, &port), 2);

  GameGlobals::UseServer(fmt::format("http://127.0.0.1:{}/scripts007/", port), "s3");
  EXPECT_NO_THROW(NewPlayer());
  EXPECT_THROW(Studio::Server(studio.store, {.secret = "s3", .port = port}), std::runtime_error);

  kill(process, SIGTERM);
  // Waits for the program's end. The status is 0 only after a normal exit with code 0, not after
  // death by the signal.
  EXPECT_EQ(pclose(output), 0);
}

}  // namespace
