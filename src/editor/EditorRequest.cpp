/*
 * Sorts the ways a request can end into accepted or failed, with a reason for the designer.
 */
#include "editor/EditorRequest.h"

#include "engine/scene/Handle.h"

ReplyHandlers AcceptedOrFailed(const Tracked& owner, std::function<void(const JsonNode&)> accepted,
                               std::function<void(const std::string&)> failed) {
  // `failed` is copied, not moved, because the two handlers below need it as well.
  const auto answered = [accepted = std::move(accepted), failed](const JsonNode& reply) {
    if (reply["error"].AsInt() == 0) return accepted(reply);
    failed(reply["message"].AsText("The server refused it."));
  };
  return {.success = answered,
          .fail = [failed] { failed("The server cannot be reached."); },
          .dropped = [failed] { failed("The server's answer was of no use."); },
          .owner = owner.lifetime()};
}
