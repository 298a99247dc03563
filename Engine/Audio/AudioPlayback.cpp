/*
 * Runs a source's play state and clock, and mirrors them to the output under one voice id. Setters
 * store their value and then send a whole `Voice()` snapshot, which is dropped while stopped; the
 * next `Play` sends the stored values with its start. `Advance` moves only the local position and
 * tells the output nothing until a clip that doesn't loop ends.
 */
#include "Engine/Audio/AudioPlayback.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {

AudioPlayback::AudioPlayback(std::string ownerName, std::shared_ptr<IAudioOutput> output)
    : _ownerName(std::move(ownerName)), _output(std::move(output)), _voiceId(AudioDevice::NextVoiceId()) {
  assert(_output && "an audio source needs an output (AudioDevice::Output() is never null)");
}

AudioPlayback::~AudioPlayback() { SendStop(); }

AudioVoice AudioPlayback::Voice() const {
  return {.clip = _clip,
          .timeSeconds = _timeSeconds,
          .volume = _mute ? 0.0f : _volume,
          .pitch = _pitch,
          .loop = _loop,
          .paused = _state == State::Paused || _held};
}

void AudioPlayback::SendChange() {
  if (_state != State::Stopped) _output->Change(_voiceId, Voice());
}

void AudioPlayback::SendStop() {
  if (_state != State::Stopped) _output->Stop(_voiceId);
}

void AudioPlayback::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioPlayback::Play() {
  if (!_clip) {
    if (!_warnedNoClip)
      Log::Warning("Audio source '{}' has no clip; the play is ignored. Set a clip first.", _ownerName);
    _warnedNoClip = true;
    return;
  }
  // `Stop` has already rewound, so a position other than 0 on a stopped source comes from
  // `SetTime` and is kept as the starting point.
  if (_state != State::Stopped) _timeSeconds = 0.0f;
  _state = State::Playing;
  _output->Start(_voiceId, Voice());
}

void AudioPlayback::Stop() {
  // Must come before the state changes: `SendStop` sends nothing once the state is Stopped, and
  // the voice would play on.
  SendStop();
  _state = State::Stopped;
  _timeSeconds = 0.0f;
}

void AudioPlayback::Pause() {
  if (_state != State::Playing) return;
  _state = State::Paused;
  SendChange();
}

void AudioPlayback::UnPause() {
  if (_state != State::Paused) return;
  _state = State::Playing;
  SendChange();
}

void AudioPlayback::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  SendChange();
}

void AudioPlayback::SetPitch(float pitch) {
  assert(pitch >= 0.0f && "a pitch is 0 or more");
  _pitch = pitch;
  SendChange();
}

void AudioPlayback::SetLoop(bool loop) {
  _loop = loop;
  SendChange();
}

void AudioPlayback::SetMute(bool mute) {
  _mute = mute;
  SendChange();
}

void AudioPlayback::SetTime(float seconds) {
  _timeSeconds = _clip ? std::clamp(seconds, 0.0f, _clip->LengthSeconds()) : 0.0f;
  // The output keeps its own position, so a jump restarts the voice there.
  if (_state != State::Stopped) _output->Start(_voiceId, Voice());
}

void AudioPlayback::SetHeld(bool held) {
  if (_held == held) return;
  _held = held;
  SendChange();
}

void AudioPlayback::Advance(float deltaSeconds) {
  assert(deltaSeconds >= 0.0f && "an audio source cannot step back in time");
  if (_state != State::Playing || _held || !_clip) return;
  const float length = _clip->LengthSeconds();
  _timeSeconds += deltaSeconds * _pitch;
  if (_timeSeconds < length) return;
  if (_loop) {
    // The remainder keeps the overshoot, even across several passes: with a 2 second clip at pitch
    // 2, a 0.5 second step from 1.5 reaches 2.5 and wraps to 0.5.
    _timeSeconds = std::fmod(_timeSeconds, length);
  } else {
    Stop();
  }
}

}  // namespace Engine
