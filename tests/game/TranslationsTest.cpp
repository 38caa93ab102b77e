/*
 * Collects the localisation keys that the game's .cpp files mention and checks them against the
 * translations in the local database. KeysInUse reads the sources from disk and pairs a key with
 * its English text. The first test then compares placeholders and looks up glyphs for the other
 * languages, and the second starts the game under several device languages and reads the screen.
 */
#include <map>
#include <regex>
#include <set>

#include "engine/widgets/UiSystem.h"
#include "game/TestGame.h"
#include "records/Language.h"

namespace {

// Every key in the sources, with the start of its English text.
std::map<std::string, std::string> KeysInUse() {
  // Matches a call whose key is a string literal; a second literal, if there is one, lands in
  // group 2 as the English text.
  const std::regex call(
      R"re((?:Localized|GetLocalizedValue|localize_)\(\s*"([^"]*)"(?:,\s*"([^"]*)")?)re");
  std::map<std::string, std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(POBRIX_SOURCE_FOLDER)) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string source = Files::Read(entry).value();
    // Without its first letter the word fits all three names in the pattern, so files without a
    // call skip the slower regex.
    if (source.find("ocalize") == std::string::npos) continue;
    for (std::sregex_iterator match(source.begin(), source.end(), call), end; match != end;
         ++match) {
      // A call without a default text uses its key as the English.
      keys[(*match)[1]] = (*match)[(*match)[2].matched ? 2 : 1];
    }
  }
  return keys;
}

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

std::u32string Characters(std::string_view utf8) {
  // A path built from char8_t is read as UTF-8, so this yields whole code points, not bytes.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).u32string();
}

TEST(Translations, EveryKeyIsInEveryLanguageWithItsPlaceholdersAndItsGlyphs) {
  TestGame game;
  const std::map<std::string, std::string> keys = KeysInUse();
  // A scan that found nothing would let the loop below pass unnoticed.
  ASSERT_TRUE(keys.contains("unlockStage"));
  for (const auto& [key, english] : keys) {
    const auto row = Game().localDB->GetLocalizationForKey(key);
    if (!row) ADD_FAILURE() << '"' << key << "\" is not translated";
    for (const std::string_view language : Language::kCodes) {
      if (!row || language == "en") continue;
      SCOPED_TRACE(key + " in " + std::string(language));
      const std::string text(row->In(language));
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(Placeholders(text), Placeholders(english));
      for (const char32_t character : Characters(text)) {
        EXPECT_TRUE(character == '\n' || game.engine().ui().HasGlyph(character))
            << std::hex << static_cast<unsigned>(character);
      }
    }
  }
}

TEST(Translations, TheDevicesLanguageIsShownAndAnUnknownOneIsEnglish) {
  for (const auto& [language, play] :
       {std::pair("de", "SPIELEN"), {"zh", "开始"}, {"nb", "PLAY"}}) {
    TestGame game({.language = language});
    EXPECT_THAT(game.engine().ui().VisibleTexts(), testing::Contains(play));
  }
}

}  // namespace
