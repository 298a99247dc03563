/*
 * Drives a playback from the component's life cycle and keeps the authored fields in step with it.
 * The clip is held twice, as an asset pointer for the archive and inside the playback for playing,
 * so both change together in SetClip. Volume, pitch, loop and mute live in the playback alone.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonPlace.h"
#include "Engine/Time/Time.h"

namespace Engine {

AudioSource::AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // The copy comes first: the move on the next line leaves the parameter null.
  _clip = AssetPtr<AudioClip>(clip);
  _playback.SetClip(std::move(clip));
}

void AudioSource::Awake() { _playback.SetOwnerName(GetGameObject().Name()); }

void AudioSource::OnEnable() {
  if (_playOnAwake && _playback.Clip()) _playback.Play();
}

void AudioSource::LateUpdate() {
  const bool held = !_useUnscaledTime && Time::TimeScale() <= 0.0f;
  _playback.SetHeld(held);
  _playback.Advance(_useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void AudioSource::OnDisable() {
  _playback.Stop();
  // A source disabled at time scale 0 would otherwise still be held when enabled again.
  _playback.SetHeld(false);
}

void AudioSource::Serialize(JsonArchive& archive) {
  AssetPtr<AudioClip> clip = _clip;
  archive.Field("_clip", clip);
  float volume = _playback.Volume();
  float pitch = _playback.Pitch();
  bool loop = _playback.IsLooping();
  bool mute = _playback.IsMuted();
  archive.Field("_volume", volume);
  archive.Field("_pitch", pitch);
  archive.Field("_loop", loop);
  archive.Field("_mute", mute);
  archive.Field("_useUnscaledTime", _useUnscaledTime);
  archive.Field("_playOnAwake", _playOnAwake);
  if (!archive.IsReading()) return;
  // The negated test also catches NaN, which compares false with everything.
  if (!(pitch >= 0.0f)) FailAtMember(archive, "_pitch", "expected a pitch of 0 or more");
  SetClip(clip.Shared());
  _playback.SetVolume(volume);
  _playback.SetPitch(pitch);
  _playback.SetLoop(loop);
  _playback.SetMute(mute);
}

}  // namespace Engine
