#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Studio {

class Store;

struct ServerDef {
  std::string secret;
  int port = 0;                        // 0 takes a free one
  std::size_t largestBody = 32 << 20;  // bytes; a submission holds its long hint as plain JSON
};

// Serves the store on the loopback interface, on threads of its own, for as long as it lives.
class Server {
 public:
  // Throws if the port is taken. The store must outlive this.
  Server(Store& store, const ServerDef& def);
  ~Server();

  // What the game takes as --server-url and --feedback-url.
  const std::string& url() const;
  std::string feedbackUrl() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace Studio
