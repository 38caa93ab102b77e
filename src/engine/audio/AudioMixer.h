#pragma once

class Resources;

class AudioMixer {
 public:
  AudioMixer(const Resources& /*resources*/, bool /*openDevice*/) {}

  void Update(float /*seconds*/) {}
};
