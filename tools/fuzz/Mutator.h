#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Makes new inputs out of old ones, knowing JSON when it sees it. Seeded, so a run can be repeated.
// Not the game's TQRandom: every level build reseeds that one with the level's id.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  // A changed copy: where the input parses as JSON its tree is changed, and now and then its text
  // as well; otherwise its bytes. `others` lend the parts for splicing.
  std::string Mutate(std::string_view input, std::span<const std::string> others);

  // One to a few changes to the tree, spliced from `others` where they parse too.
  void MutateJson(nlohmann::json& value, std::span<const std::string> others);

  // One to a few changes to the bytes.
  std::string MutateBytes(std::string text, std::span<const std::string> others);

  std::size_t Below(std::size_t count);  // count above 0
  bool OneIn(int chance) { return Below(static_cast<std::size_t>(chance)) == 0; }
  std::mt19937_64& random() { return random_; }

  // Tokens that mean something to the input's reader, inserted as they stand.
  std::vector<std::string> words;

 private:
  void MutateNode(nlohmann::json& node, nlohmann::json& root, std::span<const std::string> others);
  nlohmann::json AnyValue(nlohmann::json& root, std::span<const std::string> others);
  std::string AnyText();
  std::string_view AnyWord();

  std::mt19937_64 random_;
};
