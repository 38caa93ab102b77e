#pragma once

#include <array>
#include <optional>
#include <string_view>

// The languages the game is translated into.
namespace Language {

inline constexpr std::array<std::string_view, 12> kCodes = {
    "en", "zh-Hans", "zh-Hant", "fr", "de", "it", "ja", "ko", "pt", "ru", "es", "sv"};

constexpr std::optional<std::size_t> IndexOf(std::string_view code) {
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    if (kCodes[i] == code) return i;
  }
  return std::nullopt;
}

// The one of kCodes to use on a device set to this language.
constexpr std::string_view CodeFor(std::string_view deviceLanguage) {
  if (deviceLanguage == "zh") return "zh-Hans";
  return kCodes[IndexOf(deviceLanguage).value_or(0)];
}

// The column of the Localization table that holds one of kCodes.
constexpr std::string_view ColumnOf(std::string_view code) {
  return code == "zh-Hans" ? "zhHans" : code == "zh-Hant" ? "zhHant" : code;
}

}  // namespace Language
