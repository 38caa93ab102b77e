#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

class ClipSet;

struct AudioSourceDef {
  std::string clip;  // a name for AudioMixer::LoadClip, or none yet
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  AudioGroup group = AudioGroup::Effects;
  bool outlivesObject = false;  // a one-shot plays to its end even if its object goes
};

// Plays one clip at a time. It stops, and does not start, while it is disabled or its object is
// inactive. Without a clip it is simply silent.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioSourceDef def = {});

  const AudioClip* clip() const { return sound_->clip; }
  void SetClip(const AudioClip* clip);  // a different one stops the source
  void SetClip(std::string_view name);

  float volume() const { return sound_->volume; }
  void SetVolume(float volume) { sound_->SetVolume(volume); }  // kept within 0..1
  float pitch() const { return sound_->pitch; }
  void SetPitch(float pitch) { sound_->SetPitch(pitch); }
  void SetPitchWithin(float low, float high);  // drawn at random
  bool loop() const { return sound_->loop; }

  // Seconds, at pitch 1.
  float length() const;
  float position() const { return playing() ? static_cast<float>(sound_->position) : 0.0f; }

  // The same with a sound device and without, so the game may depend on it.
  bool playing() const { return sound_->playing(); }

  // Each starts anew, in place of what was playing.
  void Play() { PlayFrom(0.0f); }
  void Play(std::string_view clipName);
  void PlayFrom(float position);
  void PlayFromAnywhere();
  void PlayAny(const ClipSet& clips);      // a random clip of the set
  void PlayAnother(const ClipSet& clips);  // the same, but not the present clip again

  void Stop() { sound_->state = Sound::State::Stopped; }

 private:
  void OnCreate() override;
  void OnDisable() override;

  // Leaves the present sound to the mixer and goes on with a copy of its settings.
  void Detach();

  const AudioSourceDef def_;
  std::shared_ptr<Sound> sound_;  // never null: holds the settings while stopped
};
