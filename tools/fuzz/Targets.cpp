/*
 * Maps a target's name to what it feeds and to the function that builds its harness; listing or
 * finding a target builds none.
 */
#include <algorithm>

#include "fuzz/Harness.h"

namespace {

constexpr FuzzTarget kTargets[] = {
    {"levels", "a level record's JSON, built, played for a few seconds and dug", MakeLevelRecords},
    {"hints", "a stored hint, compressed or as JSON, played back on its level", MakeStoredHints},
    {"replies", "the studio server's replies to every request the game makes", MakeServerReplies},
    {"links", "a deep link, opened on the main menu and followed", MakeDeepLinks},
    {"studio", "a request to the studio server", MakeStudioRequests},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

const FuzzTarget* FindFuzzTarget(std::string_view name) {
  // The name must match in full, case included; the pointer returned is into the static table and
  // stays valid.
  const auto target = std::ranges::find(kTargets, name, &FuzzTarget::name);
  return target == std::end(kTargets) ? nullptr : target;
}
