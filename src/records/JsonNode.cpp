/*
 * Parses JSON text without exceptions and reads values through nodes that share ownership of the
 * whole document. Parse checks the nesting before it builds the document; operator[] and items
 * then hand out nodes that point inside it. A node without a value stands for whatever is missing,
 * so lookups can be chained with no checks in between.
 */
#include "records/JsonNode.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "records/Parsing.h"

namespace {

// Copying and printing a document recurse, so a hostile one could overflow the stack.
constexpr int kDeepestNesting = 64;

// Counts open brackets in one pass, without recursion, leaving malformed text to the parser. 64
// levels pass and the 65th is refused.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// The value as a number, if it is one that a `Number` can hold.
template <class Number>
std::optional<Number> ToNumber(const nlohmann::json* value) {
  if (!value) return std::nullopt;
  std::optional<double> number;
  if (value->is_number()) number = value->get<double>();
  if (value->is_string()) number = Parsing::ToNumber<double>(value->get_ref<const std::string&>());
  using Limits = std::numeric_limits<Number>;
  // NaN and infinities fail this test, and it comes before the cast because converting a number
  // out of range is undefined. As an int, 2.9 becomes 2 and 3e9 gives nothing.
  if (number && *number >= Limits::lowest() && *number <= Limits::max()) {
    return static_cast<Number>(*number);
  }
  return std::nullopt;
}

}  // namespace

std::optional<JsonNode> JsonNode::Parse(std::string_view text) {
  if (NestsTooDeeply(text)) return std::nullopt;
  auto value = std::make_shared<const nlohmann::json>(
      nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false));
  if (value->is_discarded()) return std::nullopt;
  return JsonNode(std::move(value));
}

JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  const auto member = value_->find(key);
  // The new pointer shares ownership of the document but points at the member, so the node stays
  // valid after its parent is gone.
  return member == value_->end() ? JsonNode() : JsonNode({value_, &*member});
}

bool JsonNode::Has(std::string_view key) const { return (*this)[key].value_ != nullptr; }

std::vector<JsonNode> JsonNode::items() const {
  std::vector<JsonNode> nodes;
  if (!IsArray()) return nodes;
  nodes.reserve(value_->size());
  for (const nlohmann::json& item : *value_) nodes.push_back(JsonNode({value_, &item}));
  return nodes;
}

bool JsonNode::IsNull() const { return !value_ || value_->is_null(); }
bool JsonNode::IsObject() const { return value_ && value_->is_object(); }
bool JsonNode::IsArray() const { return value_ && value_->is_array(); }
bool JsonNode::IsNumber() const { return value_ && value_->is_number(); }
bool JsonNode::IsText() const { return value_ && value_->is_string(); }

std::optional<int> JsonNode::ToInt() const { return ToNumber<int>(value_.get()); }

float JsonNode::AsFloat(float fallback) const {
  return ToNumber<float>(value_.get()).value_or(fallback);
}

bool JsonNode::AsBool(bool fallback) const {
  // A number is true unless it truncates to 0, so 0.5 is false. The text "1" is true, but the text
  // "true" is no number and gives the fallback.
  return value_ && value_->is_boolean() ? value_->get<bool>() : AsInt(fallback) != 0;
}

std::string JsonNode::AsText(std::string_view fallback) const {
  if (IsText()) return value_->get<std::string>();
  return IsNumber() ? Dump() : std::string(fallback);
}

std::string JsonNode::Dump() const { return value_ ? value_->dump() : "null"; }

std::string JsonNode::DumpWithout(std::string_view key) const {
  if (!IsObject()) return Dump();
  // Other nodes may share the document, so the key is erased from a copy.
  nlohmann::json rest = *value_;
  rest.erase(std::string(key));
  return rest.dump();
}
