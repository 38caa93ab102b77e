#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/WWWFormWithChecksum.h"
#include "platform/Http.h"
#include "records/JsonNode.h"

// Who hears how a request ended. At most one of the three runs, in a later frame.
struct ReplyHandlers {
  // The server answered. It may have refused: test the reply's "error".
  std::function<void(const JsonNode& reply)> success;

  // A network failure, an HTTP error status, or no server to ask.
  std::function<void()> fail;

  // The answer was no JSON object, or the server told us to drop it. Whoever shows that a request
  // is under way needs this as well as `fail`.
  std::function<void()> dropped;

  // When given, nothing runs once it has expired.
  std::optional<std::weak_ptr<const void>> owner;
};

// Every call to the studio's server: no queue, no time-out, no retry. Nothing is sent while
// GameGlobals::server_backend is off. LocalDB::Post is the short way to these two.
namespace TQPostServer {
void Post(HttpClient& http, const std::string& url, const WWWFormWithChecksum& form,
          ReplyHandlers handlers = {});
}

// The unsigned twin, for the editor's uploads.
namespace TQPostServerNoChksum {
void Post(HttpClient& http, const std::string& url, WebForm form, ReplyHandlers handlers = {});
}
