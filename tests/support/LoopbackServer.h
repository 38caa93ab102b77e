#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Http.h"

// A real HTTP server on a free port of 127.0.0.1 that keeps every post and fetch it gets. A path
// without a handler answers 404. Paths are written with or without their leading "/". Safe from any
// thread.
class LoopbackServer {
 public:
  struct Request {
    // The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;

    // A text field of `form`.
    std::optional<std::string> Field(std::string_view name) const;

    std::string method;  // "POST"
    std::string path;    // "/get_level.php"
    std::vector<HttpRequest::Header> headers;
    std::string body;  // as it was on the wire; empty when multipart
    WebForm form;      // the body decoded, in order, whatever content type it claims
  };

  struct Reply {
    int status = 200;
    std::string text;
    bool cut = false;      // the connection ends halfway through the text
    std::string location;  // where a redirect sends the client
  };

  // Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  ~LoopbackServer();

  // "http://127.0.0.1:port/" followed by the path.
  std::string url(std::string_view path = "") const;

  // Each replaces the path's earlier handler.
  void Handle(std::string_view path, Handler handler);
  void Answer(std::string_view path, std::string text, int status = 200);
  void Hang(std::string_view path);  // no answer for as long as the server lives

  // For every path that has no handler of its own.
  void HandleOthers(Handler handler);

  // Answers only when the server goes.
  Handler Hanging() const;

  // In the order they arrived. A request is listed before it is answered.
  std::vector<Request> requests() const;
  std::vector<Request> requests(std::string_view path) const;
  void ClearRequests();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
