#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A dotted version number, major.minor[.build[.revision]]. A missing part ranks below 0, so "1.0"
// is older than "1.0.0".
struct AppVersion {
  static std::optional<AppVersion> Parse(std::string_view text);

  auto operator<=>(const AppVersion&) const = default;

  std::vector<int> parts;
};
