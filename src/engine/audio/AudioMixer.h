#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "util/LocalRandom.h"

class Resources;

// Keeps the clips and the time of every sound, and has a device, if there is one, play them.
class AudioMixer {
 public:
  AudioMixer(const Resources& resources, bool openDevice);
  AudioMixer(const Resources& resources, std::unique_ptr<AudioDevice> device);

  // "Dig" is Sounds/Dig.wav. Null, and logged once, if it is missing or damaged.
  const AudioClip* LoadClip(std::string_view name);

  // "HitWood" is HitWood1, HitWood2 and so on; without those, the one clip of that name.
  // Clips and sets live as long as the mixer and can be compared by address.
  const ClipSet& LoadClipSet(std::string_view stem);

  // An effect that nothing needs to stop or ask about, such as a button's click.
  void PlayOnce(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f);

  // For AudioSource. The sound is heard from the next Update on, and follows later changes.
  std::shared_ptr<Sound> Start(const Sound& sound);

  // A change fades in over a moment. Muted sounds play on unheard.
  float volume(AudioGroup group) const { return settings(group).volume; }
  void SetVolume(AudioGroup group, float volume);
  bool muted(AudioGroup group) const { return settings(group).muted; }
  void SetMuted(AudioGroup group, bool muted) { settings(group).muted = muted; }

  void Update(float seconds);

  // For picking clips and pitches. Whether a sound is picked at all often depends on whether the
  // last one still plays, which follows the frames' real time, so these are not the level's.
  LocalRandom& random() { return random_; }

 private:
  struct GroupSettings {
    float volume = 1.0f;
    bool muted = false;
    std::optional<float> gain;  // on its way to what the two above ask for
  };

  GroupSettings& settings(AudioGroup group) { return groups_[static_cast<int>(group)]; }
  const GroupSettings& settings(AudioGroup group) const { return groups_[static_cast<int>(group)]; }

  void FadeGroups(float seconds);
  void ChooseAudibleSounds();

  const Resources& resources_;
  std::map<std::string, std::optional<AudioClip>, std::less<>> clips_;
  std::map<std::string, ClipSet, std::less<>> clipSets_;
  std::array<GroupSettings, 2> groups_;
  std::vector<std::shared_ptr<Sound>> sounds_;
  std::vector<AudioDevice::Request> audible_;
  std::unique_ptr<AudioDevice> device_;
  LocalRandom random_{1};
};
