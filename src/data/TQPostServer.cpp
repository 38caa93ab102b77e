/*
 * Sends forms to the server and sorts each outcome into one of the caller's three handlers. Both
 * Post functions pack their request and a TQPostObject for Send, which hands that object to the
 * HTTP client as the callback. When the reply comes, the object's call operator checks the
 * transport first, then the JSON, then the drop code of signed requests. Each handler is called
 * through Tell, which keeps silent once the owner is gone.
 */
#include "data/TQPostServer.h"

#include "records/GameGlobals.h"
#include "records/Parsing.h"
#include "util/Log.h"

namespace {

// The "error" with which the server has a signed request's reply ignored.
constexpr int kDropReply = -1000;

// One request on its way.
struct TQPostObject {
  void operator()(const HttpReply& reply) const {
    if (!reply.ok()) {
      Log::Warning("<color=#770000>TQPOSTServer->Post: {}</color>{}\nFailed with error:{}", url,
                   debugURL, reply.error);
      return Tell(handlers.fail);
    }
    const std::string_view text = Parsing::Trimmed(reply.text);
    if (GameGlobals::developmentBuild) {
      Log::Debug("<color=#005500>TQPOSTServer->Result from {}{}</color>: \n\n{}\n", url, debugURL,
                 text);
    }
    // Without a success handler the body isn't parsed at all, so `dropped` doesn't run for such a
    // request either.
    if (!handlers.success) return;
    const std::optional<JsonNode> json = JsonNode::Parse(text);
    if (!json || !json->IsObject()) {
      Log::Warning("Could not parse json:{}", text);
      return Tell(handlers.dropped);
    }
    // Only signed requests honour the drop code. An unsigned reply with error -1000 goes to
    // `success` like any other object.
    if (isSigned && (*json)["error"].AsInt() == kDropReply) return Tell(handlers.dropped);
    Tell(handlers.success, *json);
  }

  template <class... Args>
  void Tell(const std::function<void(const Args&...)>& handler, const Args&... args) const {
    // Expiry is tested when the reply arrives, not when the request is sent. A request without an
    // owner skips the test.
    if (handler && !(handlers.owner && handlers.owner->expired())) handler(args...);
  }

  std::string url;
  std::string debugURL;
  bool isSigned = false;
  ReplyHandlers handlers;
};

void Send(HttpClient& http, HttpRequest request, TQPostObject post) {
  if (GameGlobals::server_backend) {
    if (GameGlobals::developmentBuild) {
      Log::Debug("<color=#000055>TQPOSTServer->Post: {}</color>\n\n", post.url);
    }
    http.Post(std::move(request), std::move(post));
  } else if (post.handlers.fail) {
    // A request without an address goes nowhere, and fails in a later frame as callers expect.
    http.Post({}, [post = std::move(post)](const HttpReply&) { post.Tell(post.handlers.fail); });
  }
}

}  // namespace

void TQPostServer::Post(HttpClient& http, const std::string& url, const WWWFormWithChecksum& form,
                        ReplyHandlers handlers) {
  Send(http, {.url = url, .body = form.wwwForm(), .headers = form.GetHeaders()},
       {.url = url,
        .debugURL = form.GetDebugURL(),
        .isSigned = true,
        .handlers = std::move(handlers)});
}

void TQPostServerNoChksum::Post(HttpClient& http, const std::string& url, WebForm form,
                                ReplyHandlers handlers) {
  // isSigned stays false and debugURL empty, so log lines for these requests show the bare url.
  Send(http, {.url = url, .body = std::move(form)}, {.url = url, .handlers = std::move(handlers)});
}
