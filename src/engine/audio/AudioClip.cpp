/*
 * Finds the samples in a WAV file and reads them later on request, and picks among variations of a
 * sound. Open() walks the chunks and notes only where the samples lie, at what rate and how many.
 * ReadSamples() opens the file again at that place.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "util/LocalRandom.h"

namespace {

constexpr std::size_t kBytesPerSample = 2;
constexpr std::uint16_t kPcmEncoding = 1;

// Read() copies file bytes straight into this and into Format, so the order and width of the
// fields must stay as they are in the file.
struct ChunkHeader {
  bool Is(std::string_view name) const { return std::string_view(id, sizeof id) == name; }

  char id[4];
  std::uint32_t size;
};

struct Format {
  bool IsPlayable() const {
    return encoding == kPcmEncoding && channels == 1 && bitsPerSample == 8 * kBytesPerSample &&
           sampleRate > 0;
  }

  std::uint16_t encoding;
  std::uint16_t channels;
  std::int32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample;
};

// All zeros past the end of the file.
template <class T>
T Read(std::istream& stream) {
  T value{};
  return stream.read(reinterpret_cast<char*>(&value), sizeof value) ? value : T{};
}

}  // namespace

std::optional<AudioClip> AudioClip::Open(const std::filesystem::path& file) {
  // Opened at its end so that tellg() gives the size. If the file cannot be opened, the header
  // reads as zeros and fails the RIFF test.
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  const std::streamoff fileSize = stream.tellg();
  if (!Read<ChunkHeader>(stream.seekg(0)).Is("RIFF")) return std::nullopt;
  stream.ignore(std::string_view("WAVE").size());

  Format format{};
  // A header past the end reads as zeros and leaves the stream failed, which ends the loop.
  while (stream) {
    const auto chunk = Read<ChunkHeader>(stream);
    const std::streamoff start = stream.tellg();
    if (chunk.Is("fmt ")) format = Read<Format>(stream);
    if (chunk.Is("data")) {
      // A data chunk that comes before the format meets an all-zero Format and is refused.
      // Demanding one whole sample and a positive rate keeps length() above zero, which looping in
      // the mixer divides by.
      if (!format.IsPlayable() || chunk.size < kBytesPerSample || start + chunk.size > fileSize) {
        break;
      }
      AudioClip clip;
      clip.file_ = file;
      clip.sampleRate_ = format.sampleRate;
      clip.dataOffset_ = start;
      clip.dataSize_ = chunk.size - chunk.size % kBytesPerSample;
      return clip;
    }
    // Counted from the chunk's start, because reading the format has already moved the stream. A
    // chunk of 5 bytes is passed over as 6.
    stream.seekg(start + chunk.size + chunk.size % 2);  // chunks start on even bytes
  }
  return std::nullopt;
}

float AudioClip::length() const {
  return static_cast<float>(dataSize_ / kBytesPerSample) / static_cast<float>(sampleRate_);
}

std::vector<char> AudioClip::ReadSamples() const {
  // Zeros to begin with, so a file that has gone since Open() gives silence of the right length.
  std::vector<char> bytes(dataSize_);
  std::ifstream(file_, std::ios::binary).seekg(dataOffset_).read(bytes.data(), std::ssize(bytes));
  return bytes;
}

const AudioClip* ClipSet::Pick(LocalRandom& random) const {
  return empty() ? nullptr : clips_[random.Index(size())];
}

const AudioClip* ClipSet::PickOtherThan(const AudioClip* last, LocalRandom& random) const {
  return empty() ? nullptr : clips_[random.IndexOtherThan(IndexOf(last), size())];
}

std::optional<std::size_t> ClipSet::IndexOf(const AudioClip* clip) const {
  const auto match = std::ranges::find(clips_, clip);
  if (match == clips_.end()) return std::nullopt;
  return match - clips_.begin();
}
