/*
 * Plays voices through an SDL audio device whose callback pulls mixed samples from one mixer. Open
 * starts SDL's audio, opens the device and returns an object that closes both when destroyed.
 * Start, Change and Stop take the device lock around their mixer calls, because the callback uses
 * the same mixer from SDL's audio thread. Decoded clips are kept in a map that the callback does
 * not touch, so decoding needs no device lock.
 */
#include "Engine/Audio/SdlAudioOutput.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include "Engine/Audio/Detail/AudioMixer.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 48000;

// While it lives, what is written to the standard error stream goes nowhere. The sound libraries print
// straight to that stream (no handler of theirs reaches SDL's), so this is the one way to quiet them.
class QuietStandardError {
 public:
  explicit QuietStandardError(bool quiet) {
    if (!quiet) return;
    std::fflush(stderr);
    _saved = dup(STDERR_FILENO);
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // A failure leaves the stream as it was: without a saved copy the test stops before
    // redirecting, and otherwise Restore puts the copy back.
    if (_saved < 0 || nothing < 0 || dup2(nothing, STDERR_FILENO) < 0) Restore();
    if (nothing >= 0) close(nothing);
  }
  ~QuietStandardError() { Restore(); }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  void Restore() {
    if (_saved < 0) return;
    // Flushes text still buffered while the stream is redirected, so it does not come out after
    // the restore.
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
    _saved = -1;
  }
  int _saved = -1;
};

}  // namespace

struct SdlAudioOutput::Impl {
  std::filesystem::path contentDir;
  SDL_AudioDeviceID device = 0;
  Detail::AudioMixer mixer{kSampleRate};
  std::unordered_map<std::string, std::shared_ptr<const Detail::SampleBuffer>> clips;

  static void Callback(void* self, Uint8* stream, int bytes) {
    auto* impl = static_cast<Impl*>(self);
    // SDL counts bytes: 1024 stereo frames of 4-byte floats are 8192 bytes, a span of 2048
    // samples.
    impl->mixer.Mix({reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
  }

  // Decodes a WAV file to stereo floats at the device's rate; null (after one warning) when it cannot.
  std::shared_ptr<const Detail::SampleBuffer> Decode(const std::string& file) {
    auto found = clips.find(file);
    if (found != clips.end()) return found->second;
    std::shared_ptr<Detail::SampleBuffer> buffer;
    const std::string path = (contentDir / file).string();
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_AudioCVT cvt;
    if (SDL_LoadWAV(path.c_str(), &spec, &data, &length) == nullptr) {
      Log::Warning("Cannot read the sound {} ({}); it plays silent", path, SDL_GetError());
    } else if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, kSampleRate) < 0) {
      Log::Warning("Cannot convert the sound {} ({}); it plays silent", path, SDL_GetError());
      SDL_FreeWAV(data);
    } else {
      // SDL converts in place, so the buffer must hold the largest intermediate size, len times
      // len_mult, not just the input.
      std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
      std::memcpy(bytes.data(), data, length);
      SDL_FreeWAV(data);
      cvt.buf = bytes.data();
      cvt.len = static_cast<int>(length);
      if (cvt.needed) SDL_ConvertAudio(&cvt);
      const auto converted = static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
      buffer = std::make_shared<Detail::SampleBuffer>();
      buffer->stereo.resize(converted / sizeof(float));
      std::memcpy(buffer->stereo.data(), bytes.data(), buffer->stereo.size() * sizeof(float));
    }
    // A null result is kept too, so a bad file is tried and warned about once.
    clips.emplace(file, buffer);
    return buffer;
  }
};

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open(const std::filesystem::path& contentDir, SdlAudioOptions options) {
  std::optional<QuietStandardError> quiet(std::in_place, !options.libraryMessages);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    // The redirection ends before the log call, so the warning is not swallowed if the log writes
    // to standard error.
    quiet.reset();
    Log::Warning("No sound device ({}): the game runs silent", SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->contentDir = contentDir;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &Impl::Callback;
  // The callback keeps this raw pointer; moving the unique_ptr later does not move the Impl it
  // points to.
  want.userdata = impl.get();
  // With no format changes allowed, SDL converts for the hardware and the callback keeps getting
  // the format asked for.
  impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  quiet.reset();
  if (impl->device == 0) {
    Log::Warning("No sound device ({}): the game runs silent", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused; the callback starts pulling samples from here on.
  SDL_PauseAudioDevice(impl->device, 0);
  return std::shared_ptr<SdlAudioOutput>(new SdlAudioOutput(std::move(impl)));
}

SdlAudioOutput::SdlAudioOutput(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing comes before the Impl is freed, since the callback uses its mixer until then.
  SDL_CloseAudioDevice(_impl->device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Start(AudioVoiceId id, const AudioVoice& voice) {
  // Decoding happens outside the device lock, so the sound never stutters on it.
  std::shared_ptr<const Detail::SampleBuffer> samples = voice.clip ? _impl->Decode(voice.clip->File()) : nullptr;
  SDL_LockAudioDevice(_impl->device);
  _impl->mixer.Start(id, std::move(samples), voice);
  SDL_UnlockAudioDevice(_impl->device);
}

void SdlAudioOutput::Change(AudioVoiceId id, const AudioVoice& voice) {
  SDL_LockAudioDevice(_impl->device);
  _impl->mixer.Change(id, voice);
  SDL_UnlockAudioDevice(_impl->device);
}

void SdlAudioOutput::Stop(AudioVoiceId id) {
  SDL_LockAudioDevice(_impl->device);
  _impl->mixer.Stop(id);
  SDL_UnlockAudioDevice(_impl->device);
}

}  // namespace Engine
