#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Mutator.h"

// A fault that no sanitizer sees: the harness found the game in a state it must never reach.
struct FuzzFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Feeds one kind of outside input through the code that reads it, on as far as the game takes it.
// One harness serves many inputs, as a player's game serves many levels, so state carries over
// from one to the next; a fault must still show when its input is replayed alone.
class Harness {
 public:
  virtual ~Harness() = default;

  // The inputs to start from: real ones, of every shape the game knows.
  virtual std::vector<std::string> Seeds() = 0;

  // Throws FuzzFault for a fault; anything else that goes wrong ends the process.
  virtual void Run(std::string_view input) = 0;

  virtual std::string Mutate(std::string_view input, Mutator& mutator,
                             std::span<const std::string> others) {
    return mutator.Mutate(input, others);
  }
};

struct FuzzTarget {
  std::string_view name;
  std::string_view feeds;
  std::unique_ptr<Harness> (*make)();
};

std::span<const FuzzTarget> FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

std::unique_ptr<Harness> MakeLevelRecords();
std::unique_ptr<Harness> MakeStoredHints();
std::unique_ptr<Harness> MakeServerReplies();
std::unique_ptr<Harness> MakeDeepLinks();
std::unique_ptr<Harness> MakeStudioRequests();
