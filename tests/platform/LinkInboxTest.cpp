/*
 * Checks how one running game per data folder receives the links of later starts through a Unix
 * socket in that folder. Claim either returns an inbox, which makes the caller the game, or
 * reports that the link was handed to the game already there. The tests play both sides within one
 * process, fork a second one to be killed, and use Caller to send bytes that Claim itself would
 * not. Links wait at the socket until Receive is polled.
 */
#include "platform/LinkInbox.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSocket = "links.socket";

// If the link was handed over instead, std::get throws and ends the test.
LinkInbox Claimed(const fs::path& folder) {
  auto claim = LinkInbox::Claim(folder, "");
  EXPECT_TRUE(std::holds_alternative<LinkInbox>(claim)) << folder;
  return std::get<LinkInbox>(std::move(claim));
}

// A claim that succeeds by mistake is dropped again at the end of the statement, so it does not
// stay in the way of later ones.
bool HandsOver(const fs::path& folder, std::string_view link) {
  return std::holds_alternative<LinkInbox::HandedOver>(LinkInbox::Claim(folder, link));
}

// What reaches the inbox within a second, polled as a game would.
std::vector<std::string> Awaited(LinkInbox& inbox, std::size_t count) {
  std::vector<std::string> links;
  // Returns as soon as enough links are there. A missing one costs the full second and gives a
  // shorter list instead of a hang.
  for (const auto end = std::chrono::steady_clock::now() + 1s;
       links.size() < count && std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(1ms)) {
    for (std::string& link : inbox.Receive()) links.push_back(std::move(link));
  }
  return links;
}

// A connection to the folder's game from a program that is not the game, sending these bytes.
class Caller {
 public:
  Caller(const fs::path& folder, std::string_view bytes)
      : socket_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The address starts zeroed and the copy leaves its last byte alone, so the path stays
    // terminated. A path that does not fit would be cut, so Caller suits short folders only.
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    (folder / kSocket).string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // MSG_NOSIGNAL turns a connection closed by the game into an error here; without it, SIGPIPE
    // would kill the test program.
    EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), bytes.size());
  }
  ~Caller() { close(socket_); }
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;

  // Closes the sending side alone. The game reads the end of the stream, which completes the link,
  // while the socket itself stays open.
  void Hangup() { shutdown(socket_, SHUT_WR); }

 private:
  int socket_;
};

class LinkInboxTest : public testing::Test {
 protected:
  // Must come before the folder, whose path is built from it. The folder is not created here, so
  // the claim has to do that.
  const Files::TemporaryFolder root;
  const fs::path folder = root.path() / "data";
};

TEST_F(LinkInboxTest, LaterStartsHandTheirLinksToTheOneGameOfTheirFolder) {
  // The second is too deep for a socket's address.
  for (const fs::path& data : {folder, root.path() / std::string(120, 'd') / "data"}) {
    SCOPED_TRACE(data);
    // Held in an optional so that the game can quit in the middle of the test. After that its
    // socket must be gone and the folder free to claim.
    std::optional<LinkInbox> game = Claimed(data);
    ASSERT_TRUE(game->listening());
    EXPECT_EQ(fs::status(data / kSocket).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(HandsOver(data, "pobrix://open?level_id=1000"));
    EXPECT_TRUE(HandsOver(data, ""));
    EXPECT_THAT(Awaited(*game, 2), ElementsAre("pobrix://open?level_id=1000", ""));

    // A folder inside the first is a claim of its own and gets none of the first game's links.
    LinkInbox another = Claimed(data / "another");
    EXPECT_TRUE(another.listening());
    EXPECT_THAT(another.Receive(), IsEmpty());

    game.reset();
    EXPECT_FALSE(fs::exists(data / kSocket));
    EXPECT_TRUE(Claimed(data).listening());
  }
}

TEST_F(LinkInboxTest, AGameThatWasKilledLeavesNothingInTheWay) {
  // The child keeps its claim and sleeps until it is killed, so it never returns into the test
  // framework.
  const pid_t killed = fork();
  if (killed == 0) {
    const auto claim = LinkInbox::Claim(folder, "");
    while (true) pause();
  }
  for (int waits = 0; !fs::exists(folder / kSocket); ++waits) {
    ASSERT_LT(waits, 5000) << "the game did not listen";
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(HandsOver(folder, "to the other program"));
  // SIGKILL runs no destructors, so the socket's file stays behind. Waiting for the child makes
  // sure that it is gone before the next claim.
  kill(killed, SIGKILL);
  waitpid(killed, nullptr, 0);

  LinkInbox next = Claimed(folder);
  EXPECT_TRUE(next.listening());
  EXPECT_TRUE(HandsOver(folder, "pobrix://open?level_id=1000"));
  EXPECT_THAT(Awaited(next, 1), ElementsAre("pobrix://open?level_id=1000"));
}

TEST_F(LinkInboxTest, NoCallerHoldsUpTheGameAndNoLinkIsLong) {
  LinkInbox game = Claimed(folder);
  const std::string longest(LinkInbox::kLongestLink, 'x');
  // A link of exactly the longest length is accepted further down; one byte more is refused at the
  // sender, and dropped by the game when a caller sends it anyway.
  EXPECT_THROW(LinkInbox::Claim(folder, longest + 'x'), LinkHandOverError);

  const Caller silent(folder, "pobrix://open?level_id=10");  // and never hangs up
  Caller tooLong(folder, longest + 'x');
  tooLong.Hangup();
  Caller whole(folder, longest);
  whole.Hangup();
  EXPECT_TRUE(HandsOver(folder, "after"));
  EXPECT_THAT(Awaited(game, 2), ElementsAre(longest, "after"));
}

TEST_F(LinkInboxTest, AFolderThatCannotHoldAClaimLeavesEachGameAlone) {
  // The parent is a plain file, so no data folder can be made below it. Both starts still get an
  // inbox, one that does not listen.
  ASSERT_TRUE(Files::Replace(root.path() / "file", ""));
  for (int start = 0; start < 2; ++start) {
    EXPECT_FALSE(Claimed(root.path() / "file/data").listening());
  }
}

}  // namespace
