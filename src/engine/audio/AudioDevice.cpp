/*
 * Keeps a fixed set of OpenAL sources and matches them to the sounds it is asked to play. Each
 * call of Play() compares sounds by address: voices whose sound is still wanted are tuned again,
 * the others are released, and sounds without a voice are then given one. The samples of a clip
 * are loaded into a buffer when it is first started and stay there until the device goes.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"

namespace {

// Stopping a voice clicks, while OpenAL smooths a change of gain. So a voice is first turned down
// and stopped this many seconds later, with spare voices to stand in meanwhile.
constexpr float kReleaseTime = 0.1f;
constexpr std::size_t kSpareVoices = 16;

struct Voice {
  ALuint source = 0;
  std::shared_ptr<const Sound> sound;  // null while idle or being released
  float releaseLeft = 0.0f;            // seconds
};

// The sound libraries write to standard error about every driver and card that they fail to find.
class SilencedStandardError {
 public:
  // Redirects the descriptor itself, since the libraries do not write through this program's
  // streams. That holds for the whole process while the object lives. If dup() fails, nothing is
  // redirected, and the dup2() in the destructor changes nothing.
  SilencedStandardError() : saved_(dup(STDERR_FILENO)) {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0) dup2(sink, STDERR_FILENO);
    close(sink);
  }
  ~SilencedStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  // A copy would restore and close the same descriptor a second time.
  SilencedStandardError(const SilencedStandardError&) = delete;
  SilencedStandardError& operator=(const SilencedStandardError&) = delete;

 private:
  const int saved_;
};

bool IsSounding(const Voice& voice) {
  ALint state = AL_STOPPED;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Runs for every wanted voice on each Play(), which is how later changes of volume, pitch and
// looping reach a sound already under way.
void Tune(const Voice& voice, float gain) {
  alSourcef(voice.source, AL_GAIN, gain);
  alSourcef(voice.source, AL_PITCH, voice.sound->pitch);
  alSourcei(voice.source, AL_LOOPING, voice.sound->loop);
}

// For a voice that no request names.
void Release(Voice& voice, float seconds) {
  if (voice.sound) {
    // The mixer's clock may end a sound slightly before the source has played it out. The voice
    // then keeps its sound and its gain until the source stops by itself.
    if (voice.sound->state == Sound::State::Finished && IsSounding(voice)) return;
    // Without its sound the voice matches no request any more, so if the same sound is wanted
    // again it starts on another voice while this one falls silent.
    voice.sound.reset();
    voice.releaseLeft = kReleaseTime;
    alSourcef(voice.source, AL_GAIN, 0.0f);
  } else if (voice.releaseLeft > 0.0f) {
    // With calls 0.04 seconds apart, 0.1 goes to 0.06, 0.02 and -0.02, and the source is stopped
    // on the third. From then on the voice is idle and is not stopped again.
    voice.releaseLeft -= seconds;
    if (voice.releaseLeft <= 0.0f) alSourceStop(voice.source);
  }
}

}  // namespace

struct AudioDevice::Backend {
  static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto backend = std::make_unique<Backend>();
    // Owned from here on, so that either failure below also closes the device.
    backend->device.reset(device);
    backend->context.reset(alcCreateContext(device, attributes));
    if (!backend->context || !alcMakeContextCurrent(backend->context.get())) return nullptr;
    for (Voice& voice : backend->voices) alGenSources(1, &voice.source);
    return std::make_unique<AudioDevice>(Key(), std::move(backend));
  }

  ~Backend() {
    if (!context) return;
    // Sources go before buffers, because OpenAL will not delete a buffer that a source still uses.
    // Both need the context current, and it must be let go before the members destroy it.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
  }

  void Start(const Request& request) {
    // The voice longest out of use, or else one on the last moments of a finished sound.
    Voice& voice = *std::ranges::min_element(voices, {}, [](const Voice& candidate) {
      // False sorts before true: voices without a sound come first, the least release time ahead,
      // then finished sounds, then playing ones. With at most 32 requests for 48 voices, a playing
      // one is never taken.
      return std::tuple(candidate.sound && candidate.sound->playing(), candidate.sound != nullptr,
                        candidate.releaseLeft);
    });
    voice.sound = request.sound;
    // OpenAL refuses a new buffer on a source that is playing.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.sound->clip)));
    // A sound that lost its voice to louder ones comes back where the mixer's clock has it, not at
    // its beginning.
    alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(voice.sound->position));
    Tune(voice, request.gain);
    alSourcePlay(voice.source);
  }

  ALuint BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = buffers.try_emplace(&clip);
    if (isNew) {
      const std::vector<char> samples = clip.ReadSamples();
      alGenBuffers(1, &entry->second);
      alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                   static_cast<ALsizei>(samples.size()), clip.sampleRate());
    }
    return entry->second;
  }

  // The context is declared after the device so that it is destroyed before it.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
  std::array<Voice, kVoiceCount + kSpareVoices> voices;
  std::map<const AudioClip*, ALuint> buffers;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  const SilencedStandardError quiet;
  return Backend::Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // Pairs of attribute and value, closed by the zero. Mono floats make one sample exactly one
  // element of what Render() returns.
  constexpr std::array<ALCint, 7> kFormat = {ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_MONO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT,
                                             ALC_FREQUENCY,
                                             kLoopbackRate,
                                             0};
  const SilencedStandardError quiet;
  return Backend::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data());
}

AudioDevice::AudioDevice(Key, std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}
AudioDevice::~AudioDevice() = default;

std::vector<float> AudioDevice::Render(int sampleCount) {
  std::vector<float> samples(sampleCount);
  alcRenderSamplesSOFT(backend_->device.get(), samples.data(), sampleCount);
  return samples;
}

void AudioDevice::Play(std::span<const Request> requests, float seconds) {
  auto& voices = backend_->voices;
  // Releasing comes before starting, so that voices given up in this call can serve the new
  // sounds.
  for (Voice& voice : voices) {
    const auto request = std::ranges::find(requests, voice.sound, &Request::sound);
    if (request == requests.end()) {
      Release(voice, seconds);
    } else {
      Tune(voice, request->gain);
    }
  }
  for (const Request& request : requests) {
    if (std::ranges::count(voices, request.sound, &Voice::sound) == 0) backend_->Start(request);
  }
}
