#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/IAudioOutput.h"

namespace Engine::Detail {

/// A decoded sound: interleaved stereo float samples at the mixer's rate.
struct SampleBuffer {
  std::vector<float> stereo;
  std::size_t Frames() const { return stereo.size() / 2; }
};

/// Mixes the voices the sources start into a stereo buffer: each voice reads its
/// samples at its pitch (linear between samples), times its volume, looping or
/// ending at the clip's end; a paused voice keeps its place and adds nothing.
/// Not thread-safe: the audio thread's caller locks around it.
class AudioMixer {
 public:
  explicit AudioMixer(int sampleRate) : _sampleRate(sampleRate) {}

  /// Starts (or restarts) a voice of the samples at `voice.timeSeconds`; null samples play silence.
  void Start(AudioVoiceId id, std::shared_ptr<const SampleBuffer> samples, const AudioVoice& voice);
  /// Changes a voice's volume, pitch, loop and pause; an unknown id does nothing.
  void Change(AudioVoiceId id, const AudioVoice& voice);
  void Stop(AudioVoiceId id);
  /// Writes `out.size() / 2` stereo frames: the sum of the voices, clamped to [-1, 1].
  void Mix(std::span<float> out);
  /// Voices started and not yet ended.
  std::size_t VoiceCount() const { return _voices.size(); }

 private:
  struct Voice {
    std::shared_ptr<const SampleBuffer> samples;
    double position = 0.0;  // in frames
    AudioVoice state;
  };
  int _sampleRate;
  std::unordered_map<AudioVoiceId, Voice> _voices;
};

}  // namespace Engine::Detail
