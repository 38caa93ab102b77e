/*
 * Converts colours between HTML hex codes and channels in 0..1.
 */
#include "util/HtmlColor.h"

#include <fmt/core.h>

#include <charconv>

std::optional<Color> HtmlColor::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Up to four digits are the short form: "#F80" gives 15/15, 8/15 and 0, the same as "#FF8800",
  // as 136/255 equals 8/15.
  const std::size_t digitsEach = text.size() > 4 ? 2 : 1;
  const std::size_t channels = text.size() / digitsEach;
  if (text.size() % digitsEach != 0 || channels < 3 || channels > 4) return std::nullopt;

  // Alpha stays 1 when only three channels are given.
  Color color = kWhite;
  for (std::size_t i = 0; i < channels; ++i) {
    const char* first = text.data() + i * digitsEach;
    const char* last = first + digitsEach;
    unsigned value = 0;
    // from_chars stops at the first character that is no hex digit, so "#12345G" fails.
    if (std::from_chars(first, last, value, 16).ptr != last) return std::nullopt;
    color[static_cast<int>(i)] = static_cast<float>(value) / (digitsEach == 1 ? 15.0f : 255.0f);
  }
  return color;
}

std::string HtmlColor::Digits(Color color) {
  const glm::ivec4 bytes = glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}
