/*
 * Packs a text as Base64 of a four-byte length and a gzip stream, and unpacks it again.
 * Compressing prefixes the length to the stream and encodes both together; decompressing undoes
 * those steps in reverse and gives nothing as soon as one fails. The stated length, not the
 * stream, sets how many bytes are unpacked, so the end of the text may need mending afterwards.
 */
#include "records/StringCompressor.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>

#include "records/Parsing.h"

namespace StringCompressor {
namespace {

constexpr std::size_t kPrefixSize = 4;
constexpr std::uint32_t kLongestText = 64 << 20;
constexpr int kGzipWindow = MAX_WBITS + 16;  // the 16 asks zlib for the gzip wrapper
constexpr int kMemoryLevel = 8;              // zlib's default

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
// zlib accepts this const pointer as input because ZLIB_CONST is defined before its header.
const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
  // Three bytes become four characters, and EVP_EncodeBlock adds a NUL: 5 bytes need 8 + 1, and
  // the resize drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  const std::size_t padding = text.size() - std::min(text.find('='), text.size());
  if (text.size() % 4 != 0 || padding > 2) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) < 0) {
    return std::nullopt;
  }
  // EVP_DecodeBlock writes padding out as zero bytes: "QUI=" fills 3 bytes, of which 2 are kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Gzip(std::string_view text) {
  z_stream stream{.next_in = Bytes(text), .avail_in = static_cast<uInt>(text.size())};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  std::string packed(deflateBound(&stream, text.size()), '\0');
  stream.next_out = Bytes(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  // One call finishes the stream, because deflateBound sized the buffer for the worst case.
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

std::optional<std::string> Gunzip(std::string_view packed, std::uint32_t length) {
  std::string text(length, '\0');
  z_stream stream{.next_in = Bytes(packed), .avail_in = static_cast<uInt>(packed.size())};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
  stream.next_out = Bytes(text);
  stream.avail_out = length;
  const int result = inflate(&stream, Z_FINISH);
  // A full buffer before the stream's end means the stated length was short, which is accepted; a
  // stream that runs out early is not.
  const bool filled = result == Z_BUF_ERROR && stream.avail_out == 0;
  inflateEnd(&stream);
  if (result != Z_STREAM_END && !filled) return std::nullopt;
  return text;
}

// A length that is too short can end the text in the middle of a character.
void ReplaceCutCharacter(std::string& text) {
  for (std::size_t tail = 1; tail <= std::min<std::size_t>(3, text.size()); ++tail) {
    const auto byte = static_cast<unsigned char>(text[text.size() - tail]);
    const auto announced = static_cast<std::size_t>(std::countl_one(byte));
    if (announced == 1) continue;  // not the character's first byte
    // A text ending in E2 82 has a first byte announcing 3 bytes with only 2 present, so both give
    // way to the replacement character.
    if (announced > tail) text.replace(text.size() - tail, tail, "\uFFFD");
    return;
  }
}

}  // namespace

std::string CompressString(std::string_view text) {
  std::string prefix;
  for (std::size_t i = 0; i < kPrefixSize; ++i) prefix += static_cast<char>(text.size() >> 8 * i);
  return ToBase64(prefix + Gzip(text));
}

std::optional<std::string> DecompressString(std::string_view compressedText) {
  std::optional<std::string> bytes = FromBase64(Parsing::Trimmed(compressedText));
  if (!bytes || bytes->size() < kPrefixSize) return std::nullopt;
  std::uint32_t length = 0;  // a negative one reads as far too long
  for (std::size_t i = 0; i < kPrefixSize; ++i) length |= std::uint32_t{Bytes(*bytes)[i]} << 8 * i;
  // Checked before Gunzip allocates that many bytes on the word of the input.
  if (length > kLongestText) return std::nullopt;
  std::optional<std::string> text = Gunzip(std::string_view(*bytes).substr(kPrefixSize), length);
  if (text) ReplaceCutCharacter(*text);
  return text;
}

}  // namespace StringCompressor
