#pragma once

#include <optional>
#include <string>
#include <string_view>

// Long texts in a form that fits a text column or a form field: the Base64 of the text's length in
// bytes (32 bits, little-endian) followed by the text as one gzip stream.
namespace StringCompressor {

std::string CompressString(std::string_view text);

// The result has the stated length: cut, or padded with NULs. Nothing when the text is not in this
// form or states more than 64 MiB.
std::optional<std::string> DecompressString(std::string_view compressedText);

}  // namespace StringCompressor
