/*
 * Turns a text into characters that each carry their own boldness and colour. ParseMarkup offers
 * each stretch from '<' to the next '>' to OpenTags, which tracks what is open; a stretch it
 * accepts leaves no characters, and one it refuses is kept as text.
 */
#include "engine/widgets/text/Markup.h"

#include <charconv>

#include "engine/widgets/text/Utf8.h"

namespace {

// "<color=#rrggbb>" or "<color=#rrggbbaa>".
std::optional<Color> ColorOf(std::string_view tag) {
  constexpr std::string_view kOpening = "<color=#";
  if (!tag.starts_with(kOpening)) return std::nullopt;
  const std::string_view digits = tag.substr(kOpening.size(), tag.size() - kOpening.size() - 1);
  const char* end = digits.data() + digits.size();
  std::uint32_t value = 0;
  // An empty or overlong number gets past this test, but has neither of the lengths below.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Rgb(value);
  // ff000080 is red with an alpha of 128 / 255, about 0.5.
  if (digits.size() == 8) return Rgb(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
  return std::nullopt;
}

struct OpenTags {
  // False if this is not a tag.
  bool Take(std::string_view tag) {
    if (tag == "<b>") {
      ++bold;
    } else if (tag == "</b>" && bold > 0) {
      --bold;
    } else if (tag == "</color>" && colors.size() > 1) {
      colors.pop_back();
    } else if (const auto color = ColorOf(tag)) {
      colors.push_back(color);
    } else {
      return false;
    }
    return true;
  }

  int bold = 0;
  // The bottom entry means no colour of its own and is never popped, so back() is always valid.
  std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool tags) {
  std::vector<StyledCharacter> styled;
  OpenTags open;
  while (!text.empty()) {
    const std::size_t close = tags && text.front() == '<' ? text.find('>') : text.npos;
    if (close != text.npos && open.Take(text.substr(0, close + 1))) {
      text.remove_prefix(close + 1);
      continue;
    }
    // Searching from 1 puts a refused '<' into the run, so the loop always moves on.
    const std::string_view run = text.substr(0, text.find('<', 1));
    for (const char32_t character : Utf8::Decode(run)) {
      if (character != U'\r') styled.push_back({character, open.bold > 0, open.colors.back()});
    }
    text.remove_prefix(run.size());
  }
  return styled;
}
