#pragma once

#include <functional>
#include <string>

#include "data/TQPostServer.h"

class Tracked;

// Handlers for a request that a designer is waiting for. Exactly one of the two runs, unless the
// owner is gone by then. `failed` gets a sentence that says why.
ReplyHandlers AcceptedOrFailed(const Tracked& owner,
                               std::function<void(const JsonNode& reply)> accepted,
                               std::function<void(const std::string& reason)> failed);
