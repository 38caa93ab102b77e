#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// A malformed sequence becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// In capitals, in any script that has them: "café" reads "CAFÉ".
std::string UpperCase(std::string_view text);

}  // namespace Utf8
