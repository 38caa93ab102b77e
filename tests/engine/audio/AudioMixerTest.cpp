/*
 * Renders the mixer's real OpenAL output through a loopback device and judges it by peak level.
 * Time moves only through PeakOver, which updates the mixer and renders one frame's worth of
 * samples per step, so a sound played in one check may still ring in the next unless enough frames
 * pass. Other tests compare this with a mixer that has no device, and open audio files that were
 * cut short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "platform/Files.h"
#include "platform/Resources.h"

namespace {

constexpr int kFrameRate = 60;
constexpr float kFrameTime = 1.0f / kFrameRate;
constexpr float kSilence = 1e-4f;

// Listens to what OpenAL really mixes.
class AudioMixerTest : public testing::Test {
 protected:
  // The returned pointer shares the sound with the mixer, so a test can read or change its state
  // while it plays.
  std::shared_ptr<Sound> Start(std::string_view name, Sound sound = {}) {
    sound.clip = mixer.LoadClip(name);
    return mixer.Start(sound);
  }

  float PeakOver(float seconds) {
    float peak = 0.0f;
    // Rounding keeps 2 * kFrameTime at two whole frames. Cutting the float could lose one.
    for (long frame = std::lround(seconds * kFrameRate); frame > 0; --frame) {
      mixer.Update(kFrameTime);
      for (const float sample : device->Render(AudioDevice::kLoopbackRate / kFrameRate)) {
        peak = std::max(peak, std::abs(sample));
      }
    }
    return peak;
  }

  Resources resources;
  // The order of these members matters: the raw pointer is taken before the mixer takes over
  // ownership, and the mixer is destroyed before the resources it uses.
  std::unique_ptr<AudioDevice> opened = AudioDevice::OpenLoopback();
  AudioDevice* device = opened.get();
  AudioMixer mixer{resources, std::move(opened)};
};

TEST_F(AudioMixerTest, VolumesOfSoundAndGroupMultiply) {
  mixer.PlayOnce("Beep");
  const float full = PeakOver(0.3f);
  EXPECT_GT(full, 0.05f);
  mixer.SetVolume(AudioGroup::Effects, 0.5f);
  // Proves that the first beep is over, so the next measurement holds the second beep alone.
  EXPECT_LT(PeakOver(0.3f), kSilence);
  mixer.PlayOnce("Beep", 0.5f);
  // Half the group's volume times half the sound's own gives a quarter.
  EXPECT_NEAR(PeakOver(0.3f) / full, 0.25f, 0.02f);
}

TEST_F(AudioMixerTest, MutingFadesOnlyItsOwnGroupAndKeepsTime) {
  const auto music = Start("Suck", {.group = AudioGroup::Music, .loop = true});
  mixer.SetMuted(AudioGroup::Effects, true);
  mixer.PlayOnce("Explosion1");
  // The explosion belongs to the muted group, so what remains is the quieter music.
  EXPECT_LT(PeakOver(0.5f), 0.25f);

  mixer.SetMuted(AudioGroup::Music, true);
  // Muting is a fade, so the music can still be heard two frames later. It then gets 0.2 seconds
  // to die away.
  EXPECT_GT(PeakOver(2 * kFrameTime), 0.01f);
  PeakOver(0.2f);
  EXPECT_LT(PeakOver(5.0f), kSilence);
  // A muted sound keeps running and is heard again as soon as the group is unmuted.
  EXPECT_TRUE(music->playing());

  mixer.SetMuted(AudioGroup::Music, false);
  EXPECT_GT(PeakOver(0.3f), 0.03f);
}

TEST_F(AudioMixerTest, AStoppedSoundEndsWithoutAJump) {
  const auto sound = Start("CupChime");
  PeakOver(3 * kFrameTime);
  float last = device->Render(1).back();
  sound->state = Sound::State::Stopped;
  mixer.Update(kFrameTime);
  const std::vector<float> tail = device->Render(2000);
  // The sound must still be there after the stop, or a hard cut to zero could go unnoticed.
  EXPECT_GT(std::ranges::max(tail), 0.01f);
  // The exchange hands over the previous sample and stores this one, so each step between
  // neighbours is measured, starting with the last sample before the stop.
  for (const float sample : tail) EXPECT_NEAR(sample, std::exchange(last, sample), 0.04f);
  EXPECT_LT(PeakOver(0.3f), kSilence);
}

TEST_F(AudioMixerTest, ALoudSoundIsHeardThroughACrowdOfQuietOnes) {
  // So many loops compete for the limited number of sources OpenAL offers, and the loud sound must
  // still get one.
  for (int i = 0; i < 200; ++i) Start("Suck", {.volume = 0.003f, .loop = true});
  EXPECT_LT(PeakOver(0.2f), 0.03f);
  mixer.PlayOnce("HitWood1");
  EXPECT_GT(PeakOver(0.2f), 0.4f);
}

TEST_F(AudioMixerTest, SoundsEndOnTheSameFrameWithoutADevice) {
  AudioMixer silent(resources, false);
  const auto heard = Start("HitSand1", {.pitch = 0.93f});
  // Without a device the mixer has to work out the end by itself, and game logic waiting for a
  // sound must see the same frame either way.
  const auto unheard = silent.Start({.clip = silent.LoadClip("HitSand1"), .pitch = 0.93f});
  for (int frame = 0; frame < kFrameRate; ++frame) {
    PeakOver(kFrameTime);
    silent.Update(kFrameTime);
    ASSERT_EQ(heard->playing(), unheard->playing()) << frame;
  }
  EXPECT_FALSE(heard->playing());
}

TEST(AudioDeviceTest, LookingForSpeakersPrintsNothing) {
  testing::internal::CaptureStderr();
  const auto speakers = AudioDevice::OpenSpeakers();
  // Whether speakers were found does not matter, so the test also passes on a machine without any.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(AudioClipTest, AFileCutShortAnywhereIsRefused) {
  const std::string whole = Resources().Read("Sounds/Click.wav").value();
  const Files::TemporaryFolder folder;
  const auto file = folder.path() / "Cut.wav";
  // The sizes cut the file inside its header, right after the usual 44 header bytes and one byte
  // before its end.
  for (const std::size_t size : {0ul, 6ul, 24ul, 42ul, 44ul, whole.size() - 1, whole.size()}) {
    // The stream is a temporary, so it is flushed and closed before Open reads the file.
    std::ofstream(file, std::ios::binary) << whole.substr(0, size);
    EXPECT_EQ(AudioClip::Open(file).has_value(), size == whole.size()) << size;
  }
}

}  // namespace
