#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

/// Identifies one audio source towards the output; never 0.
using AudioVoiceId = std::uint64_t;

/// What a source asks the output to play.
struct AudioVoice {
  std::shared_ptr<const AudioClip> clip = nullptr;
  float timeSeconds = 0.0f;  ///< position in the clip
  float volume = 1.0f;       ///< 0 to 1, already 0 when muted
  float pitch = 1.0f;        ///< rate of playback; 2 plays twice as fast and an octave up
  bool loop = false;
  bool paused = false;  ///< paused by the game or held by a stopped clock
};

/// Where sources send their sound: the window's mixer, or nothing. Sources keep
/// their own clock; the output follows their calls and never reports back.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  /// Starts (or restarts) a voice at `voice.timeSeconds`.
  virtual void Start(AudioVoiceId id, const AudioVoice& voice) = 0;
  /// Changes a started voice's volume, pitch, loop or pause; its position goes on as it was.
  virtual void Change(AudioVoiceId id, const AudioVoice& voice) = 0;
  /// Stops a voice; an unknown id does nothing.
  virtual void Stop(AudioVoiceId id) = 0;
};

}  // namespace Engine
