/*
 * Sums voices into an interleaved stereo buffer, frame by frame. Each voice keeps a fractional
 * position that Start sets and Mix moves; Change swaps the settings and leaves the position alone.
 * Mix erases a voice once it has ended, so a later Change or Stop with its id does nothing.
 */
#include "Engine/Audio/Detail/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

void AudioMixer::Start(AudioVoiceId id, std::shared_ptr<const SampleBuffer> samples, const AudioVoice& voice) {
  // Seconds become frames: 0.5 s at 48000 Hz starts at frame 24000.
  _voices[id] = Voice{std::move(samples), static_cast<double>(voice.timeSeconds) * _sampleRate, voice};
}

void AudioMixer::Change(AudioVoiceId id, const AudioVoice& voice) {
  auto found = _voices.find(id);
  if (found != _voices.end()) found->second.state = voice;
}

void AudioMixer::Stop(AudioVoiceId id) { _voices.erase(id); }

void AudioMixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const std::size_t frames = out.size() / 2;
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& v = it->second;
    const std::size_t length = v.samples ? v.samples->Frames() : 0;
    if (v.state.paused) {
      ++it;
      continue;
    }
    bool ended = length == 0;
    for (std::size_t f = 0; f < frames && !ended; ++f) {
      if (v.position >= static_cast<double>(length)) {
        if (!v.state.loop) {
          ended = true;
          break;
        }
        // The fraction survives the wrap: with 100 frames, position 100.5 becomes 0.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      const auto i = static_cast<std::size_t>(v.position);
      const auto t = static_cast<float>(v.position - static_cast<double>(i));
      // The last frame blends into frame 0 when looping, else into itself.
      const std::size_t j = i + 1 < length ? i + 1 : (v.state.loop ? 0 : i);
      const std::vector<float>& s = v.samples->stereo;
      out[2 * f] += v.state.volume * (s[2 * i] + (s[2 * j] - s[2 * i]) * t);
      out[2 * f + 1] += v.state.volume * (s[2 * i + 1] + (s[2 * j + 1] - s[2 * i + 1]) * t);
      v.position += v.state.pitch;
    }
    // A voice that reached its end on the buffer's last frame is dropped now, not at the next mix.
    if (!v.state.loop && v.position >= static_cast<double>(length)) ended = true;
    it = ended ? _voices.erase(it) : std::next(it);
  }
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace Engine::Detail
