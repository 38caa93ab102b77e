/*
 * Turns dotted text into two to four non-negative numbers: "1.2.3" gives {1, 2, 3}, while "5" and
 * "1.-2" give nothing.
 */
#include "data/AppVersion.h"

#include <ranges>

#include "records/Parsing.h"

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
  AppVersion version;
  for (const auto piece : std::views::split(text, '.')) {
    const std::optional<int> part = Parsing::ToNumber<int>({piece.begin(), piece.end()});
    if (!part || *part < 0) return std::nullopt;
    version.parts.push_back(*part);
  }
  if (version.parts.size() < 2 || version.parts.size() > 4) return std::nullopt;
  return version;
}
