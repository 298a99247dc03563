#pragma once

#include <memory>
#include <string_view>

#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// An audio source on an object. It advances after the frame's updates (in late update)
/// by scaled time, or by unscaled time when asked (menu sounds while paused). While
/// scaled time stands still (time scale 0) a scaled source is held: it keeps its place
/// and still counts as playing. Disabling it stops it; enabling it with play-on-awake
/// set plays its clip.
class AudioSource : public Engine::Registered<AudioSource, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.AudioSource, Engine";

  /// A source sending to `AudioDevice::Output()`.
  AudioSource();

  /// Replaces the clip; whatever played stops. Content names it by key: "_clip": {"$asset": key}.
  void SetClip(std::shared_ptr<AudioClip> clip);
  /// The clip, or null.
  const std::shared_ptr<AudioClip>& Clip() const { return _clip.Shared(); }

  /// Plays the clip from the start (from the set position when it was stopped).
  void Play() { _playback.Play(); }
  /// Stops and rewinds to 0.
  void Stop() { _playback.Stop(); }
  /// Pauses where it is.
  void Pause() { _playback.Pause(); }
  /// Resumes a paused clip where it was.
  void UnPause() { _playback.UnPause(); }
  /// True while the clip plays (held by a paused clock counts; paused by `Pause` does not).
  bool IsPlaying() const { return _playback.IsPlaying(); }
  bool IsPaused() const { return _playback.IsPaused(); }

  /// Volume from 0 to 1.
  float Volume() const { return _playback.Volume(); }
  /// Volume clamped to [0, 1].
  void SetVolume(float volume) { _playback.SetVolume(volume); }
  /// Rate of playback.
  float Pitch() const { return _playback.Pitch(); }
  /// Rate of playback, 0 or more: 2 plays the clip in half its length.
  void SetPitch(float pitch) { _playback.SetPitch(pitch); }
  bool IsLooping() const { return _playback.IsLooping(); }
  void SetLoop(bool loop) { _playback.SetLoop(loop); }
  bool IsMuted() const { return _playback.IsMuted(); }
  /// Silences the source without stopping it.
  void SetMute(bool mute) { _playback.SetMute(mute); }
  /// Position in the clip in seconds.
  float TimeSeconds() const { return _playback.TimeSeconds(); }
  /// Moves to `seconds`, clamped to the clip.
  void SetTime(float seconds) { _playback.SetTime(seconds); }

  bool UsesUnscaledTime() const { return _useUnscaledTime; }
  /// Chooses unscaled (true) or scaled (false) time.
  void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }
  bool PlaysOnAwake() const { return _playOnAwake; }
  /// Plays the clip whenever the source is enabled.
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }

  /// The runtime, for the window's mixer and for tests.
  const AudioPlayback& Playback() const { return _playback; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  /// Reads or writes the authored fields: clip, mix, loop, time mode and play on awake.
  void Serialize(JsonArchive& archive) override;

 private:
  AssetPtr<AudioClip> _clip;
  AudioPlayback _playback;
  bool _useUnscaledTime = false;
  bool _playOnAwake = true;
};

}  // namespace Engine
