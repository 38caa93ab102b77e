/*
 * Breaks a text into lines and places its letters, at a size that fits the room. Measure looks up
 * glyphs and kernings once, in ems; Break cuts them into lines for a width in ems; the constructor
 * repeats Break at ever smaller sizes until the result fits, then converts to units. Shrinking
 * therefore needs no new measuring, just more ems to the line. Lines are spans into the measured
 * items, which must outlive them.
 */
#include "engine/widgets/text/TextLayout.h"

#include <span>

#include "engine/widgets/text/Fonts.h"
#include "engine/widgets/text/Markup.h"

namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.3f;   // of the style's size
constexpr float kWholeWordShare = 0.6f;  // shrinking further than this is worse than a split word
constexpr float kMiddleHeight = 0.37f;   // ems from the baseline to the middle of a capital
constexpr float kSlack = 1e-3f;          // ems

constexpr std::u32string_view kNeverFirst =
    U"、。，．：；！？）］｝」』】〉》”’…ー々ゃゅょっャュョッ,.:;!?)%";
constexpr std::u32string_view kNeverLast = U"（［｛「『【〈《“‘(";

// Lengths in ems.
struct Item {
  StyledCharacter styled;
  const Glyph* glyph;
  float kerning;  // to the item before
};

struct Line {
  std::span<const Item> items;
  float width;
};

struct Paragraphs {
  std::vector<Line> lines;
  float width = 0.0f;
  bool splitsWord = false;
};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Chinese and Japanese, which are written without spaces.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xff00 && c <= 0xffef);
}

// Breaks fall after blanks, not before them, so blanks hang at the end of a line. The two lists
// overrule everything else.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsBlank(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return IsBlank(before) || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<Item> Measure(Fonts& fonts, std::string_view text, const TextStyle& style) {
  const FontWeight bolder =
      style.weight == FontWeight::Regular ? FontWeight::Bold : FontWeight::Heavy;
  std::vector<Item> items;
  for (const StyledCharacter& styled : ParseMarkup(text, style.tags)) {
    // A control character such as a newline borrows the space's glyph, while `styled` keeps the
    // real character for Break to see.
    const Glyph& glyph =
        fonts.Find(std::max(styled.character, U' '), styled.bold ? bolder : style.weight);
    items.push_back(
        {styled, &glyph, items.empty() ? 0 : fonts.Kerning(*items.back().glyph, glyph)});
  }
  return items;
}

// Text that ends in a newline gets an empty last line; empty text gets no lines.
Paragraphs Break(std::span<const Item> items, float widest) {
  Paragraphs result;
  for (bool more = !items.empty(); more;) {
    Line line{{}, 0.0f};
    std::optional<Line> atLastBreak;
    float inked = 0.0f;  // the width without the blanks at the end
    more = false;
    for (std::size_t i = 0; i < items.size() && !more; ++i) {
      const char32_t character = items[i].styled.character;
      if (i > 0 && CanBreakBetween(items[i - 1].styled.character, character)) {
        atLastBreak = {line.items, inked};
      }
      const float width = line.width + (i > 0 ? items[i].kerning : 0.0f) + items[i].glyph->advance;
      if (character == U'\n') {
        line = {items.first(i + 1), inked};
        more = true;
      } else if (i > 0 && width > widest + kSlack && !IsBlank(character)) {
        result.splitsWord |= !atLastBreak;
        line = atLastBreak.value_or(line);
        more = true;
      } else {
        line = {items.first(i + 1), width};
        if (!IsBlank(character)) inked = width;
      }
    }
    result.lines.push_back(line);
    result.width = std::max(result.width, line.width);
    items = items.subspan(line.items.size());
  }
  return result;
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 room)
    : size(style.size) {
  const std::vector<Item> items = Measure(fonts, text, style);
  Paragraphs paragraphs;
  for (float share = 1.0f;; share *= kShrinkStep) {
    size = style.size * share;
    // A room of 100 units holds 5 ems at size 20, and more as the size drops.
    paragraphs = Break(items, style.wrap ? room.x / size : kUnbounded);
    extent = Vec2(paragraphs.width, paragraphs.lines.size() * style.lineHeight) * size;
    // The air above the first line and below the last may stick out.
    const float inkHeight = extent.y - (style.lineHeight - 1.0f) * size;
    const bool fits = extent.x <= room.x + kSlack * size && inkHeight <= room.y + kSlack * size &&
                      !(paragraphs.splitsWord && share > kWholeWordShare);
    // If nothing fits, the last attempt stands, just under 30% of the style's size, and may
    // overflow.
    if (fits || !style.shrink || share < kSmallestShare) break;
  }

  // With y up, one line at size 16 has its baseline at 20 - (0.625 + 0.37) * 16 = 4.08.
  float baseline = extent.y - (style.lineHeight / 2.0f + kMiddleHeight) * size;
  for (const Line& line : paragraphs.lines) {
    float x = (paragraphs.width - line.width) * style.align.x;
    for (const Item& item : line.items) {
      if (&item != line.items.data()) x += item.kerning;
      // Blanks and newlines get a letter too, so there is one for each parsed character.
      letters.push_back({item.glyph, {x * size, baseline}, item.styled.color});
      x += item.glyph->advance;
    }
    baseline -= style.lineHeight * size;
  }
}
