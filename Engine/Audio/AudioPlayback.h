#pragma once

#include <memory>
#include <string>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/IAudioOutput.h"

namespace Engine {

/// The running side of an audio source: its clip, play state, position and mix. It
/// keeps its own clock, moved only by `Advance`, so is-playing means the same with the
/// null output as with a real mixer; the output is told of every change.
class AudioPlayback {
 public:
  /// A source without a clip sending to `output`; `ownerName` names it in warnings.
  explicit AudioPlayback(std::string ownerName = {}, std::shared_ptr<IAudioOutput> output = AudioDevice::Output());
  /// Stops the voice on the output.
  ~AudioPlayback();
  AudioPlayback(const AudioPlayback&) = delete;
  AudioPlayback& operator=(const AudioPlayback&) = delete;

  /// Names the source in warnings.
  void SetOwnerName(std::string name) { _ownerName = std::move(name); }

  /// Replaces the clip; whatever played stops and the position returns to 0.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

  /// Plays the clip: from the start when it was playing or paused, else from the set
  /// position. Without a clip it warns once and does nothing.
  void Play();
  /// Stops and rewinds to 0.
  void Stop();
  /// Pauses at the current position; does nothing unless playing.
  void Pause();
  /// Resumes a paused clip where it was.
  void UnPause();
  /// True while the clip plays: not paused, not stopped and not at its end (a held source still plays).
  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }

  /// Volume from 0 to 1.
  float Volume() const { return _volume; }
  /// Sets the volume, clamped to [0, 1].
  void SetVolume(float volume);
  /// Rate of playback: 2 plays the clip in half its length.
  float Pitch() const { return _pitch; }
  /// Sets the pitch, 0 or more.
  void SetPitch(float pitch);
  bool IsLooping() const { return _loop; }
  /// Loops the clip instead of stopping at its end.
  void SetLoop(bool loop);
  bool IsMuted() const { return _mute; }
  /// Silences the source without stopping it; its position goes on.
  void SetMute(bool mute);
  /// Position in the clip in seconds; 0 when stopped.
  float TimeSeconds() const { return _timeSeconds; }
  /// Moves to `seconds`, clamped to the clip; a playing clip goes on from there.
  void SetTime(float seconds);

  bool IsHeld() const { return _held; }
  /// Holds the source while its clock stands still (time scale 0 for scaled sources): its
  /// position stays, the output pauses it, and it still counts as playing.
  void SetHeld(bool held);

  /// Moves the position on by `deltaSeconds` × pitch; at the clip's end it loops or stops.
  void Advance(float deltaSeconds);

  /// The id the output knows this source by.
  AudioVoiceId VoiceId() const { return _voiceId; }
  /// The state as the output is told of it.
  AudioVoice Voice() const;

 private:
  enum class State { Stopped, Playing, Paused };
  void SendChange();
  void SendStop();

  std::string _ownerName;
  std::shared_ptr<IAudioOutput> _output;
  AudioVoiceId _voiceId;
  std::shared_ptr<const AudioClip> _clip;
  State _state = State::Stopped;
  float _timeSeconds = 0.0f;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _mute = false;
  bool _held = false;
  bool _warnedNoClip = false;
};

}  // namespace Engine
