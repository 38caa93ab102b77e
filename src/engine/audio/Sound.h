#pragma once

class AudioClip;

enum class AudioGroup { Effects, Music };

// One run through a clip. The mixer alone moves it on and ends it, by the time it is given, so
// the game sees the same with a sound device and without.
struct Sound {
  static constexpr float kLowestPitch = 0.1f;
  static constexpr float kHighestPitch = 4.0f;

  // Both take any number, NaN too: they are often worked out from a speed or a size.
  void SetVolume(float value) { volume = Limited(value, 0.0f, 1.0f); }
  void SetPitch(float value) { pitch = Limited(value, kLowestPitch, kHighestPitch); }

  const AudioClip* clip = nullptr;
  AudioGroup group = AudioGroup::Effects;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  double position = 0.0;  // seconds into the clip

  enum class State { Starting, Playing, Finished, Stopped };
  bool playing() const { return state == State::Starting || state == State::Playing; }
  State state = State::Starting;

 private:
  static float Limited(float value, float low, float high) {
    return value > high ? high : value > low ? value : low;
  }
};
