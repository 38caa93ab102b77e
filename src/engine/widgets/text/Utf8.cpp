#include "engine/widgets/text/Utf8.h"

#include <fontconfig/fontconfig.h>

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
