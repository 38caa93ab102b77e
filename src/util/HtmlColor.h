#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/Math.h"

namespace HtmlColor {

// From "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> Parse(std::string_view text);

// "RRGGBB", without the "#".
std::string Digits(Color color);

}  // namespace HtmlColor
