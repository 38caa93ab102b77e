/*
 * Lays out short strings and checks line breaks, shrinking, the choice of font face and capitals.
 * Layouts are compared as plain strings. Lines encodes the placed letters back to UTF-8, so tags
 * that were read vanish and breaks show as bars.
 */
#include "engine/widgets/UiTest.h"
#include "engine/widgets/text/Fonts.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/Utf8.h"

namespace {

// With "|" where a line ends.
std::string Lines(const TextLayout& layout) {
  std::u32string text;
  for (std::size_t i = 0; i < layout.letters.size(); ++i) {
    if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) text += U'|';
    text += layout.letters[i].glyph->character;
  }
  return Utf8::Encode(text);
}

}  // namespace

TEST(TextTest, BreaksLinesAndReadsTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"dig the sand", "dig the |sand"},
      {"a\nb", "a |b"},
      {"mmmmmm", "mmmm|mm"},
      {"挖开沙子让球滚动", "挖开沙子|让球滚动"},
      {"挖开沙子。球", "挖开沙|子。球"},
      {"<color=#ff0000><b>a</b></color>", "a"},
      {"<i></b>", "<i></b>"},
      {"a\xff", "a\ufffd"},
  };
  Fonts fonts;
  for (const auto& [text, lines] : cases) {
    // Shrinking is off, so size 10 in a width of 42 has to break: six m's split after four. A
    // space before a break stays on the upper line.
    EXPECT_EQ(Lines(TextLayout(fonts, text, {.size = 10, .shrink = false}, {42, 100})), lines);
  }
}

TEST(TextTest, ShrinksToItsBoxBeforeItSplitsAWord) {
  Fonts fonts;
  const TextLayout word(fonts, "Einstellungen", {.size = 20}, {120, 200});
  EXPECT_EQ(Lines(word), "Einstellungen");
  EXPECT_THAT(word.extent.x, testing::AllOf(testing::Gt(110), testing::Le(120)));

  const TextLayout story(fonts, "One two three four five six seven", {.size = 20}, {120, 30});
  EXPECT_LE(story.extent.x, 120);
  // The slack is a quarter of the size that the layout settled on, so 3 units at size 12.
  EXPECT_LE(story.extent.y, 30 + story.size / 4);
}

TEST(TextTest, FallsBackForEachCharacter) {
  Fonts fonts;
  EXPECT_THAT(fonts.MainFile(), testing::HasSubstr("Comfortaa-Bold"));
  const auto glyph = [&](char32_t c) { return fonts.Find(c, FontWeight::Bold); };
  EXPECT_EQ(glyph(U'Ж').face, glyph(U'a').face);
  EXPECT_NE(glyph(U'水').face, glyph(U'a').face);
  // Index 0 is a font's missing glyph, so a different face alone would not prove that it has the
  // character.
  EXPECT_NE(glyph(U'水').index, 0u);
  EXPECT_EQ(glyph(0x10fffd).index, 0u);
}

TEST(TextTest, CapitalisesEveryScriptThatHasCapitals) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Sunny Dunes 2", "SUNNY DUNES 2"},
      {"Île de sable, ça", "ÎLE DE SABLE, ÇA"},
      {"песчаные дюны", "ПЕСЧАНЫЕ ДЮНЫ"},
      {"straße", "STRAßE"},  // no capital of its own
      {"砂の城", "砂の城"},
      {"bad \xff end", "BAD \uFFFD END"},
  };
  for (const auto& [text, capitals] : cases) EXPECT_EQ(Utf8::UpperCase(text), capitals) << text;
}
