#include "platform/LinkInbox.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "platform/Files.h"
#include "util/Log.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;

namespace {

// The lock is held for as long as the game runs, and the system lets go of it when the game dies
// in any way, so a socket that a killed game left behind is known for what it is.
constexpr const char* kLockFile = "running.lock";
constexpr const char* kSocketFile = "links.socket";

constexpr int kBacklog = 8;
constexpr std::size_t kMostCallers = 8;  // reading their links at once
constexpr auto kCallerPatience = 5s;     // for a caller to send the whole of its link
constexpr auto kStartPatience = 3s;      // for the game that holds the folder to listen
constexpr auto kRetryPause = 50ms;
constexpr timeval kSendPatience{.tv_sec = 2, .tv_usec = 0};

// A file descriptor of its own.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    Descriptor gone(std::exchange(descriptor_, std::exchange(other.descriptor_, -1)));
    return *this;
  }
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

// Where the socket is reached. A path too long for a socket's address goes through a descriptor of
// the folder instead, which this keeps open.
struct SocketPath {
  explicit SocketPath(const fs::path& dataFolder) : path(dataFolder / kSocketFile) {
    if (path.size() < sizeof(sockaddr_un::sun_path)) return;
    folder = Descriptor(open(dataFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder) path = fmt::format("/proc/self/fd/{}/{}", folder.get(), kSocketFile);
  }

  std::optional<sockaddr_un> Address() const {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (path.size() >= sizeof(address.sun_path)) return std::nullopt;
    path.copy(address.sun_path, path.size());
    return address;
  }

  Descriptor folder;
  std::string path;
};

const sockaddr* Generic(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address);
}

// Whether the other end of the connection runs as the same user as this game.
bool IsOurs(int connection) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == geteuid();
}

// False if no game listens there. Closing the connection ends the link.
bool HandTo(const SocketPath& socket, std::string_view link, const fs::path& dataFolder) {
  const std::optional<sockaddr_un> address = socket.Address();
  const Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!address || !connection ||
      connect(connection.get(), Generic(*address), sizeof(*address)) != 0) {
    return false;
  }
  if (!IsOurs(connection.get())) {
    throw LinkHandOverError(
        fmt::format("The game on the data folder {} is another user's.", dataFolder.string()));
  }
  setsockopt(connection.get(), SOL_SOCKET, SO_SNDTIMEO, &kSendPatience, sizeof(kSendPatience));
  while (!link.empty()) {
    const ssize_t sent = send(connection.get(), link.data(), link.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) {
      throw LinkHandOverError(
          fmt::format("The game on the data folder {} did not take the link: {}",
                      dataFolder.string(), std::strerror(errno)));
    }
    link.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

}  // namespace

struct LinkInbox::State {
  struct Caller {
    Descriptor connection;
    std::string link;
    Moment since;
  };

  explicit State(const fs::path& dataFolder) : socket(dataFolder) {}

  ~State() {
    if (listener) unlink(socket.path.c_str());
  }

  // False when another game holds the folder. Otherwise this holds it, and listens if it can.
  bool Claim(const fs::path& dataFolder) {
    lock = Descriptor(open((dataFolder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock) return Alone("its lock cannot be made");
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
      return errno == EWOULDBLOCK ? false : Alone("it cannot be locked");
    }
    unlink(socket.path.c_str());  // what a game that was killed left
    const std::optional<sockaddr_un> address = socket.Address();
    listener = Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!address || !listener || bind(listener.get(), Generic(*address), sizeof(*address)) != 0) {
      return Alone("no socket can be made in it");
    }
    if (chmod(socket.path.c_str(), S_IRUSR | S_IWUSR) != 0 ||
        listen(listener.get(), kBacklog) != 0) {
      return Alone("its socket cannot be kept to the player alone", true);
    }
    return true;
  }

  bool Alone(const char* why, bool bound = false) {
    Log::Debug("Later starts cannot hand links to this game, as {}: {}", why, std::strerror(errno));
    if (bound) unlink(socket.path.c_str());
    listener = {};
    lock = {};
    return true;
  }

  void Accept(Moment now) {
    for (std::size_t tries = 0; tries < kBacklog && callers.size() < kMostCallers; ++tries) {
      Descriptor connection(
          accept4(listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (!connection && errno != EINTR && errno != ECONNABORTED) return;
      if (!connection) continue;
      if (!IsOurs(connection.get())) {
        Log::Warning("A link from another user was turned away");
        continue;
      }
      callers.push_back({std::move(connection), {}, now});
    }
  }

  // True when the caller is done: its link is whole in `links`, or it was turned away.
  static bool Read(Caller& caller, Moment now, std::vector<std::string>& links) {
    char block[1024];
    for (;;) {
      const ssize_t count = recv(caller.connection.get(), block, sizeof(block), 0);
      if (count > 0) {
        caller.link.append(block, static_cast<std::size_t>(count));
        if (caller.link.size() <= kLongestLink) continue;
        Log::Warning("A link longer than {} bytes was turned away", kLongestLink);
        return true;
      }
      if (count == 0) {
        links.push_back(std::move(caller.link));
        return true;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return true;
      if (now - caller.since <= kCallerPatience) return false;
      Log::Warning("A link that did not end was turned away");
      return true;
    }
  }

  Descriptor lock;
  SocketPath socket;
  Descriptor listener;
  std::vector<Caller> callers;
};

std::variant<LinkInbox, LinkInbox::HandedOver> LinkInbox::Claim(const fs::path& folder,
                                                                std::string_view link) {
  std::error_code ignored;
  const fs::path dataFolder = fs::absolute(folder, ignored);
  // Should that fail, the lock cannot be made either, and the game says why when it opens.
  Files::MakeFolder(dataFolder);
  const Moment deadline = std::chrono::steady_clock::now() + kStartPatience;
  for (;;) {
    auto state = std::make_unique<State>(dataFolder);
    if (state->Claim(dataFolder)) return LinkInbox(std::move(state));
    if (link.size() > kLongestLink) {
      throw LinkHandOverError(
          fmt::format("A game runs on the data folder {}, and the link is too "
                      "long to hand to it.",
                      dataFolder.string()));
    }
    if (HandTo(state->socket, link, dataFolder)) return HandedOver{};
    // It may be starting, or have just ended.
    if (std::chrono::steady_clock::now() > deadline) {
      throw LinkHandOverError(fmt::format(
          "A game runs on the data folder {}, but it does not answer.", dataFolder.string()));
    }
    std::this_thread::sleep_for(kRetryPause);
  }
}

LinkInbox::LinkInbox(std::unique_ptr<State> state) : state_(std::move(state)) {}

LinkInbox::LinkInbox(LinkInbox&&) noexcept = default;

LinkInbox& LinkInbox::operator=(LinkInbox&&) noexcept = default;

LinkInbox::~LinkInbox() = default;

std::vector<std::string> LinkInbox::Receive() {
  if (!listening()) return {};
  const Moment now = std::chrono::steady_clock::now();
  state_->Accept(now);
  std::vector<std::string> links;
  std::erase_if(state_->callers,
                [&](State::Caller& caller) { return State::Read(caller, now, links); });
  return links;
}

bool LinkInbox::listening() const { return state_ && state_->listener; }
