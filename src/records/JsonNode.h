#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A forgiving, read-only view into JSON from outside. Nothing throws: whatever is missing or of
// the wrong type reads as the fallback. Copies are cheap and keep the document alive.
class JsonNode {
 public:
  JsonNode() = default;  // a missing value

  static std::optional<JsonNode> Parse(std::string_view text);

  JsonNode operator[](std::string_view key) const;
  bool Has(std::string_view key) const;  // even if the member is null

  std::vector<JsonNode> items() const;  // empty unless this is an array

  bool IsNull() const;  // or missing
  bool IsObject() const;
  bool IsArray() const;
  bool IsNumber() const;
  bool IsText() const;

  // Numbers may come as text, and text as numbers.
  std::optional<int> ToInt() const;
  int AsInt(int fallback = 0) const { return ToInt().value_or(fallback); }
  float AsFloat(float fallback = 0.0f) const;  // always finite
  bool AsBool(bool fallback = false) const;
  std::string AsText(std::string_view fallback = "") const;

  std::string Dump() const;
  std::string DumpWithout(std::string_view key) const;

 private:
  explicit JsonNode(std::shared_ptr<const nlohmann::json> value) : value_(std::move(value)) {}

  std::shared_ptr<const nlohmann::json> value_;
};
