#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "util/Math.h"

struct StyledCharacter {
  char32_t character;
  bool bold = false;
  std::optional<Color> color;
};

// With `tags`, <b> and <color=#...> style what they enclose. Anything else stays as it is written.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool tags);
