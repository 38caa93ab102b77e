// A server that hangs, cuts the connection or answers nonsense: the game plays on without waiting
// for it, logs what went wrong, and keeps the progress until a server confirms it.

#include "game/TestGame.h"
#include "game/editor/Designer.h"
#include "support/LoopbackServer.h"

namespace {

constexpr int kLevel = 1000;
const std::vector<Vec2> kShaft{{20, 60}, {20, 14}};  // solves it

// Reads through Game(), so it speaks of whichever TestGame is alive. A level without a row counts
// as default stats, and a solve that was never saved then fails the comparison instead of
// throwing.
LevelStats Progress() { return Game().localDB->GetLevelStats(kLevel).value_or(LevelStats{}); }

TEST(ServerFaults, ThePlayerPlaysOnAndTheSolveWaitsForAServerThatAnswers) {
  const struct {
    // A null logged text also marks the server that hangs: it selects the handler below and the
    // check made after the solve.
    const char* server;
    LoopbackServer::Reply reply;
    const char* logged;  // none for a server that hangs
  } cases[] = {
      {"hangs", {}, nullptr},
      {"cuts the connection",
       {.text = R"({"error":0,"status":1,"levels":[]})", .cut = true},
       "Failed with error:transfer closed"},
      {"fails", {.status = 502, .text = "Bad gateway"}, "Failed with error:HTTP status 502"},
      {"answers with a page",
       {.text = "<html><body>Welcome!</body></html>"},
       "Could not parse json:<html>"},
  };
  for (const auto& [name, reply, logged] : cases) {
    SCOPED_TRACE(std::string("a server that ") + name);
    // The folder outlives the first game, so the second one starts from the progress that the
    // first left on disk.
    const Files::TemporaryFolder folder;
    GameStudio studio;
    {
      const LogCapture log;
      // Declared before the game and therefore destroyed after it, so the address stays served for
      // as long as the game may send requests.
      LoopbackServer server;
      server.HandleOthers(logged ? LoopbackServer::Handler([reply](const auto&) { return reply; })
                                 : server.Hanging());
      Options options = studio.options();
      options.serverUrl = server.url();
      options.dataDir = folder.path();
      TestGame game(options);
      game.StartLevel(kLevel);
      game.Wait(1);
      game.Dig(kShaft);
      ASSERT_TRUE(game.WaitForSolve());
      if (logged) {
        // Log lines appear once the replies are in. A hanging request has no reply to wait for, so
        // the other branch looks at the requests in flight instead.
        game.Settle();
        EXPECT_TRUE(log.Contains(logged));
      } else {
        EXPECT_GT(game.app().platform().http.inFlight(), 0) << "no frame waits for an answer";
      }
      EXPECT_EQ(Progress().solved, 1);
      // Even the reply with "error":0 does not count as a confirmation, because it was cut off
      // before its end.
      EXPECT_EQ(Progress().uploaded, 0);
    }
    // Fresh options point at the studio's own server again, and the data folder alone is carried
    // over.
    Options options = studio.options();
    options.dataDir = folder.path();
    TestGame game(options);
    game.Settle();
    EXPECT_EQ(Progress().solved, 1);
    EXPECT_EQ(Progress().uploaded, 1) << "the next sign-in posts it again";
  }
}

}  // namespace
