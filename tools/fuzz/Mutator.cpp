/*
 * Turns one input into a changed copy by random edits to its JSON tree, its bytes or both. Mutate
 * parses the input and picks the route; on the tree route, nodes are collected, one is picked and
 * MutateNode edits or replaces it. New values come from the tables below, from the same document
 * or from another input. Every choice draws on one generator through Below, so adding or
 * reordering a draw changes what a given seed produces from there on.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

constexpr int kMostChanges = 5;  // per mutation, of the tree or of the bytes
constexpr std::size_t kMostNodes = 20'000;
constexpr std::size_t kMostCopies = 64;  // of one list element, now and then many more
constexpr std::size_t kFloodCopies = 2'000;
constexpr std::size_t kLongText = 70'000;  // bytes: past the usual limits of a field

// The edges of int, float and double, and numbers that game rules single out.
constexpr double kNumbers[] = {
    0,           -0.0,        1,     -1,     2,     0.5,         0.01,
    -0.01,       3,           4,     5,      8,     10,          20,
    32,          33,          40,    80,     100,   255,         256,
    1000,        1177,        9000,  65535,  65536, 2147483647., -2147483648.,
    2147483648., 4294967296., 1e9,   -1e9,   1e20,  -1e20,       3.4e38,
    1e39,        -1e39,       1e-40, 1e-320, 1e308, -1e308,      9007199254740993.};

// Numbers in text, which the game's reader takes too, and text that readers trip on.
// clang-format off
constexpr std::string_view kTexts[] = {
    "", "0", "-1", "1e39", "nan", "inf", "-inf", "0x10", " 1", "1 ", "1.5", "2147483648",
    "{", "[", "{}", "null", "true", "\xC3\xA9", "\xF0\x9F\x8E\xB1", "\xC3", "\xFF\xFE",
    std::string_view("a\0b", 3), "%", "%zz", "%00", "&", "=", "'", "\"", "\\",
    "'; DROP TABLE Level; --", "../../etc/passwd", "2019-01-01 00:00:00", "9999-12-31 23:59:59",
    "0000-00-00 00:00:00", "not a date", "mailto:x@y", "https://a.b/c", "file:///etc/passwd",
    "javascript:x"};
// clang-format on

Json Number(double value) {
  // Whole numbers stay integers, as most readers expect them.
  if (value == static_cast<double>(static_cast<std::int64_t>(value)) && std::abs(value) < 1e18) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

// Walks depth first and lists a node before its children, so the root comes first and the result
// is never empty. Past the cap the rest of the tree is left out. The pointers hold only until the
// tree is next changed.
void CollectNodes(Json& node, std::vector<Json*>& nodes) {
  if (nodes.size() >= kMostNodes) return;
  nodes.push_back(&node);
  if (node.is_structured()) {
    for (Json& child : node) CollectNodes(child, nodes);
  }
}

}  // namespace

// The distribution includes both ends, so Below(3) gives 0, 1 or 2; a count of 0 would wrap to the
// largest size_t.
std::size_t Mutator::Below(std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
}

std::string Mutator::Mutate(std::string_view input, std::span<const std::string> others) {
  Json value = Json::parse(input, nullptr, false);
  // The parse reports failure through a discarded value instead of an exception. One JSON input in
  // eight is still treated as bytes, which can yield text that no longer parses.
  if (value.is_discarded() || OneIn(8)) return MutateBytes(std::string(input), others);
  MutateJson(value, others);
  // Strings may hold broken UTF-8 by now, from kTexts or MutateBytes; without the replace handler
  // dump would throw on it.
  std::string text = value.dump(OneIn(16) ? 1 : -1, ' ', false, Json::error_handler_t::replace);
  return OneIn(10) ? MutateBytes(std::move(text), others) : text;
}

void Mutator::MutateJson(Json& value, std::span<const std::string> others) {
  const std::size_t changes = 1 + Below(kMostChanges);
  for (std::size_t i = 0; i < changes; ++i) {
    // Collected afresh for each change, as the one before may have freed or moved nodes.
    std::vector<Json*> nodes;
    CollectNodes(value, nodes);
    // Leaves far outnumber the lists that hold them; pick a list as often as a leaf.
    std::vector<Json*> lists;
    std::ranges::copy_if(nodes, std::back_inserter(lists),
                         [](Json* n) { return n->is_structured(); });
    // In a list of 99 numbers the root is one node in 100, yet it is picked at least half the
    // time.
    const auto& from = !lists.empty() && OneIn(2) ? lists : nodes;
    MutateNode(*from[Below(from.size())], value, others);
  }
}

// A number, a string or a filled list or object gets an edit of its own kind three times in four.
// Otherwise, and for null, booleans and empty containers, control reaches the last line and the
// whole node is replaced.
void Mutator::MutateNode(Json& node, Json& root, std::span<const std::string> others) {
  if (node.is_number() && !OneIn(4)) {
    const double now = node.get<double>();
    switch (Below(4)) {
      case 0:
        node = Number(kNumbers[Below(std::size(kNumbers))]);
        return;
      case 1:
        node = Number(now + static_cast<double>(Below(21)) - 10.0);
        return;
      case 2:
        node = Number(now * (OneIn(2) ? -1.0 : 1000.0));
        return;
      default:
        node = Number(now / 3.0);
        return;
    }
  }
  if (node.is_string() && !OneIn(4)) {
    std::string text = node.get<std::string>();
    node = OneIn(2) ? AnyText() : MutateBytes(std::move(text), {});
    return;
  }
  if (node.is_array() && !node.empty() && !OneIn(4)) {
    const std::size_t at = Below(node.size());
    switch (Below(5)) {
      case 0:
        node.erase(at);
        return;
      case 1: {
        const Json copy = node[at];
        const std::size_t copies = OneIn(20) ? kFloodCopies : 1 + Below(kMostCopies);
        for (std::size_t i = 0; i < copies; ++i) node.push_back(copy);
        return;
      }
      case 2:
        std::swap(node[at], node[Below(node.size())]);
        return;
      case 3:
        node.erase(node.begin() + static_cast<std::ptrdiff_t>(at), node.end());
        return;
      default:
        node.push_back(AnyValue(root, others));
        return;
    }
  }
  if (node.is_object() && !node.empty() && !OneIn(4)) {
    auto member = std::next(node.begin(), static_cast<std::ptrdiff_t>(Below(node.size())));
    switch (Below(3)) {
      case 0:
        node.erase(member);
        return;
      case 1: {
        // The value and the old key are both read before the erase, which destroys them. If the
        // new key exists already, its value is overwritten.
        Json moved = *member;
        const std::string key = OneIn(2) ? AnyText() : member.key() + AnyText();
        node.erase(member);
        node[key] = std::move(moved);
        return;
      }
      default: {
        // A key of the same document: the reader knows it, and may not expect it here.
        std::vector<Json*> nodes;
        CollectNodes(root, nodes);
        std::vector<std::string> keys;
        for (Json* n : nodes) {
          if (n->is_object()) {
            for (const auto& [key, _] : n->items()) keys.push_back(key);
          }
        }
        // keys is never empty: node has members and was itself collected from this same tree,
        // unchanged since.
        node[keys[Below(keys.size())]] = AnyValue(root, others);
        return;
      }
    }
  }
  node = AnyValue(root, others);
}

// Returns copies, so a part of root can be put inside root, even a node into itself, without a
// cycle.
Json Mutator::AnyValue(Json& root, std::span<const std::string> others) {
  switch (Below(8)) {
    case 0:
      return nullptr;
    case 1:
      return OneIn(2);
    case 2:
      return Number(kNumbers[Below(std::size(kNumbers))]);
    case 3:
      return AnyText();
    case 4:
      return OneIn(2) ? Json::array() : Json::object();
    case 5:
      if (!others.empty()) {
        Json other = Json::parse(others[Below(others.size())], nullptr, false);
        if (!other.is_discarded()) {
          std::vector<Json*> nodes;
          CollectNodes(other, nodes);
          return *nodes[Below(nodes.size())];
        }
      }
      // With no other input, or one that does not parse, the part comes from this document
      // instead.
      [[fallthrough]];
    default: {
      std::vector<Json*> nodes;
      CollectNodes(root, nodes);
      return *nodes[Below(nodes.size())];
    }
  }
}

std::string Mutator::AnyText() {
  if (OneIn(30)) return std::string(OneIn(2) ? kLongText : 255 + Below(3), 'x');
  if (!words.empty() && OneIn(3)) return std::string(AnyWord());
  return std::string(kTexts[Below(std::size(kTexts))]);
}

std::string_view Mutator::AnyWord() {
  if (words.empty()) return kTexts[Below(std::size(kTexts))];
  return words[Below(words.size())];
}

std::string Mutator::MutateBytes(std::string text, std::span<const std::string> others) {
  const std::size_t changes = 1 + Below(kMostChanges);
  for (std::size_t i = 0; i < changes; ++i) {
    // at may equal the size, where an insertion appends; the cases that overwrite a byte must
    // therefore check it.
    const std::size_t at = text.empty() ? 0 : Below(text.size() + 1);
    const std::size_t span = text.empty() ? 0 : 1 + Below(std::min<std::size_t>(text.size(), 32));
    switch (Below(8)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
        break;
      case 1:
        if (at < text.size()) text[at] = static_cast<char>(Below(256));
        break;
      case 2:
        text.insert(at, 1, static_cast<char>(Below(256)));
        break;
      case 3:
        text.erase(std::min(at, text.size()), span);
        break;
      case 4:
        text.insert(at, text.substr(std::min(at, text.size()), span));
        break;
      case 5:
        text.insert(at, AnyWord());
        break;
      case 6:
        text.resize(at);
        break;
      default:
        if (!others.empty()) {
          const std::string& other = others[Below(others.size())];
          // Joins the head of one input to the tail of another: "abcdef" cut at 2 and "uvwxyz"
          // from 4 give "abyz".
          text = text.substr(0, at) + other.substr(other.empty() ? 0 : Below(other.size()));
        }
        break;
    }
  }
  return text;
}
