#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

struct Sound;

// Makes sounds heard, through OpenAL, on a limited number of voices. One is open at a time.
class AudioDevice {
 public:
  static constexpr std::size_t kVoiceCount = 32;
  static constexpr int kLoopbackRate = 44100;  // samples a second

  struct Request {
    std::shared_ptr<const Sound> sound;
    float gain = 0.0f;
  };

  // Null, without a word, on a machine that has none.
  static std::unique_ptr<AudioDevice> OpenSpeakers();

  // A device that mixes only when asked, into what Render returns.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  std::vector<float> Render(int sampleCount);

  ~AudioDevice();

  // Gives voices to these sounds, at most kVoiceCount. Any other fades out at once, unless it has
  // finished: then its voice plays what is left. `seconds` have passed since the call before.
  void Play(std::span<const Request> requests, float seconds);

 private:
  struct Backend;
  struct Key {};

 public:
  AudioDevice(Key, std::unique_ptr<Backend> backend);

 private:
  std::unique_ptr<Backend> backend_;
};
