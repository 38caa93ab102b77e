/*
 * Converts between UTF-8 and one char32_t per character by means of Fontconfig, so that UpperCase
 * can decode, map whole characters and encode again.
 */
#include "engine/widgets/text/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>

#include <cwctype>

namespace {
constexpr char32_t kReplacement = 0xfffd;
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    FcChar32 character = 0;
    const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                    static_cast<int>(text.size()));
    characters += length > 0 ? character : kReplacement;
    // After a malformed sequence only one byte is skipped: a stray 0xff between 'a' and 'b' gives
    // three characters, the middle one the replacement.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    FcChar8 bytes[FC_UTF8_MAX_LEN];
    text.append(bytes, bytes + FcUcs4ToUtf8(character, bytes));
  }
  return text;
}

std::string Utf8::UpperCase(std::string_view text) {
  // Unicode's own case mapping, whatever locale the player runs in.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  std::u32string characters = Decode(text);
  for (char32_t& character : characters) {
    // The locale is made once and kept. If the system lacks it, only a to z change, and "é" stays
    // small.
    if (unicode) {
      character = static_cast<char32_t>(towupper_l(static_cast<wint_t>(character), unicode));
    } else if (character >= U'a' && character <= U'z') {
      character -= U'a' - U'A';
    }
  }
  return Encode(characters);
}
