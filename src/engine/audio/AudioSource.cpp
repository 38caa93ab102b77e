/*
 * Plays through a Sound shared with the mixer, so that changes to volume or pitch reach what is
 * being heard. Every start replaces it with a fresh one, and the old is stopped first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

AudioSource::AudioSource(AudioSourceDef def)
    : def_(std::move(def)),
      sound_(std::make_shared<Sound>(
          Sound{.group = def_.group, .loop = def_.loop, .state = Sound::State::Stopped})) {
  SetVolume(def_.volume);
  SetPitch(def_.pitch);
}

void AudioSource::SetClip(const AudioClip* clip) {
  if (clip == sound_->clip) return;
  Stop();
  // The mixer may still hold the old sound until its next Update and reads its clip there, so the
  // new clip, which can be null, goes into a copy.
  Detach();
  sound_->clip = clip;
}

void AudioSource::SetClip(std::string_view name) { SetClip(engine().audio().LoadClip(name)); }

float AudioSource::length() const { return clip() ? clip()->length() : 0.0f; }

void AudioSource::Play(std::string_view clipName) {
  SetClip(clipName);
  Play();
}

void AudioSource::PlayFrom(float position) {
  if (!running()) return;
  Stop();
  sound_ = engine().audio().Start(*sound_);
  sound_->position = std::clamp(position, 0.0f, length());
}

void AudioSource::PlayFromAnywhere() { PlayFrom(engine().audio().random().Value(length())); }

void AudioSource::PlayAny(const ClipSet& clips) {
  SetClip(clips.Pick(engine().audio().random()));
  Play();
}

void AudioSource::PlayAnother(const ClipSet& clips) {
  SetClip(clips.PickOtherThan(clip(), engine().audio().random()));
  Play();
}

void AudioSource::SetPitchWithin(float low, float high) {
  SetPitch(engine().audio().random().Range(low, high));
}

void AudioSource::OnCreate() {
  if (!def_.clip.empty()) SetClip(def_.clip);
}

void AudioSource::OnDisable() {
  // Detaching first makes Stop() act on the copy while the mixer plays the original to its end. A
  // loop has no end, so it is stopped instead.
  if (def_.outlivesObject && !loop()) Detach();
  Stop();
}

void AudioSource::Detach() { sound_ = std::make_shared<Sound>(*sound_); }
