/*
 * Moves every started sound along by the time given to Update(), drops those that have ended, and
 * passes the audible ones to the device. Without a device the timekeeping still runs, and only the
 * fading and choosing are left out. Clips and sets are looked up by name once and kept, failures
 * included.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Resources.h"
#include "util/Log.h"

namespace {

constexpr float kGroupFadeTime = 0.08f;  // seconds from full volume to silence
constexpr float kInaudibleGain = 0.002f;

std::string FileOf(std::string_view clipName) { return fmt::format("Sounds/{}.wav", clipName); }

void Advance(Sound& sound, float seconds) {
  // The time that has just passed lies before a new sound's start.
  if (sound.state == Sound::State::Starting) {
    sound.state = Sound::State::Playing;
  } else if (sound.state == Sound::State::Playing) {
    // The position is in clip time: half a second at pitch 2 moves it on by one second.
    sound.position += seconds * sound.pitch;
  }
  // Every sound in the list has a clip, because Start() turns away those without. A sound set to
  // the very end of its clip finishes on its first Update.
  const double length = sound.clip->length();
  if (!sound.playing() || sound.position < length) return;
  if (sound.loop) {
    // Keeps the overshoot, so the loop does not drift: 5.5 seconds into a 2 second clip becomes
    // 1.5.
    sound.position = std::fmod(sound.position, length);
  } else {
    sound.state = Sound::State::Finished;
  }
}

}  // namespace

AudioMixer::AudioMixer(const Resources& resources, bool openDevice)
    : AudioMixer(resources, openDevice ? AudioDevice::OpenSpeakers() : nullptr) {}

AudioMixer::AudioMixer(const Resources& resources, std::unique_ptr<AudioDevice> device)
    : resources_(resources), device_(std::move(device)) {}

const AudioClip* AudioMixer::LoadClip(std::string_view name) {
  auto entry = clips_.find(name);
  if (entry == clips_.end()) {
    const auto file = resources_.Find(FileOf(name));
    // A failure is stored as an empty entry, so the file is not tried again. Map entries stay put
    // as others are added, which keeps the returned pointers valid.
    entry = clips_.emplace(name, file ? AudioClip::Open(*file) : std::nullopt).first;
    if (file && !entry->second) Log::Warning("Cannot play the sound \"{}\"", name);
  }
  return entry->second ? &*entry->second : nullptr;
}

const ClipSet& AudioMixer::LoadClipSet(std::string_view stem) {
  if (const auto known = clipSets_.find(stem); known != clipSets_.end()) return known->second;
  std::vector<const AudioClip*> clips;
  // The next number follows from how many clips are in the list, so a damaged file must be added
  // as null to get past it. The nulls are removed only after the loop. Numbering ends at the first
  // gap: 1, 2 and 4 give two clips.
  const auto nextName = [&] { return fmt::format("{}{}", stem, clips.size() + 1); };
  while (resources_.Exists(FileOf(nextName()))) clips.push_back(LoadClip(nextName()));
  if (clips.empty()) clips.push_back(LoadClip(stem));
  std::erase(clips, nullptr);
  return clipSets_.emplace(stem, ClipSet(std::move(clips))).first->second;
}

void AudioMixer::PlayOnce(std::string_view clipName, float volume, float pitch) {
  Sound sound{.clip = LoadClip(clipName)};
  sound.SetVolume(volume);
  sound.SetPitch(pitch);
  Start(sound);
}

std::shared_ptr<Sound> AudioMixer::Start(const Sound& sound) {
  auto started = std::make_shared<Sound>(sound);
  started->state = sound.clip ? Sound::State::Starting : Sound::State::Stopped;
  if (started->playing()) sounds_.push_back(started);
  return started;
}

void AudioMixer::SetVolume(AudioGroup group, float volume) {
  settings(group).volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::Update(float seconds) {
  for (const auto& sound : sounds_) Advance(*sound, seconds);
  // A finished sound leaves the list here, and so the requests too. The device still sees its
  // Finished state and lets the voice play out.
  std::erase_if(sounds_, [](const auto& sound) { return !sound->playing(); });
  if (!device_) return;
  FadeGroups(seconds);
  ChooseAudibleSounds();
  device_->Play(audible_, seconds);
}

void AudioMixer::FadeGroups(float seconds) {
  const float step = seconds / kGroupFadeTime;
  for (GroupSettings& group : groups_) {
    const float wanted = group.muted ? 0.0f : group.volume;
    // Settings made before the first frame hold from the start.
    const float gain = group.gain.value_or(wanted);
    // At 0.016 seconds a frame the step is 0.2, so a group muted at full volume is silent after
    // five updates.
    group.gain = std::clamp(wanted, gain - step, gain + step);
  }
}

// When the voices do not go round, the music keeps its own and the quietest effects go unheard.
void AudioMixer::ChooseAudibleSounds() {
  audible_.clear();
  for (const auto& sound : sounds_) {
    // FadeGroups() must have run before this, since it is what gives the gain a value.
    const float gain = sound->volume * *settings(sound->group).gain;
    if (gain > kInaudibleGain) audible_.push_back({sound, gain});
  }
  if (audible_.size() <= AudioDevice::kVoiceCount) return;
  // Music sorts ahead of effects, then louder ahead of quieter. A stable sort leaves equals in the
  // order they started, so they do not trade places from frame to frame.
  std::ranges::stable_sort(audible_, std::greater(), [](const AudioDevice::Request& request) {
    return std::pair(request.sound->group == AudioGroup::Music, request.gain);
  });
  audible_.resize(AudioDevice::kVoiceCount);
}
