#pragma once

#include <array>
#include <string_view>

// The languages the game is translated into.
namespace Language {

inline constexpr std::array<std::string_view, 12> kCodes = {
    "en", "zh-Hans", "zh-Hant", "fr", "de", "it", "ja", "ko", "pt", "ru", "es", "sv"};

// The one of kCodes to use on a device set to this language.
constexpr std::string_view CodeFor(std::string_view deviceLanguage) {
  if (deviceLanguage == "zh") return "zh-Hans";
  for (const std::string_view code : kCodes) {
    if (code == deviceLanguage) return code;
  }
  return "en";
}

// The column of the Localization table that holds one of kCodes.
constexpr std::string_view ColumnOf(std::string_view code) {
  return code == "zh-Hans" ? "zhHans" : code == "zh-Hant" ? "zhHant" : code;
}

}  // namespace Language
