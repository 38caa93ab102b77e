#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

class LocalRandom;

// A WAV file of 16-bit mono samples. Only its header is read until a device needs the rest.
class AudioClip {
 public:
  // Nothing for a file that is damaged, empty or in another format.
  static std::optional<AudioClip> Open(const std::filesystem::path& file);

  float length() const;  // seconds, at pitch 1
  int sampleRate() const { return sampleRate_; }

  std::vector<char> ReadSamples() const;

 private:
  AudioClip() = default;

  std::filesystem::path file_;
  int sampleRate_ = 0;
  std::size_t dataOffset_ = 0;  // bytes
  std::size_t dataSize_ = 0;
};

// Variations of one sound. An empty set gives null without a draw.
class ClipSet {
 public:
  explicit ClipSet(std::vector<const AudioClip*> clips) : clips_(std::move(clips)) {}

  bool empty() const { return clips_.empty(); }
  std::size_t size() const { return clips_.size(); }
  bool Contains(const AudioClip* clip) const { return IndexOf(clip).has_value(); }

  const AudioClip* Pick(LocalRandom& random) const;
  const AudioClip* PickOtherThan(const AudioClip* last, LocalRandom& random) const;

 private:
  std::optional<std::size_t> IndexOf(const AudioClip* clip) const;

  std::vector<const AudioClip*> clips_;
};
