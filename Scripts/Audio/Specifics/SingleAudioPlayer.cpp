/*
 * Plays one record's clip through the audio source, with optional fades. Play loads the clip if
 * needed, ends a running play, takes a new number from _play and waits for the sound to end. The
 * fades run frame by frame and compare their number with _play, so a fade left from an earlier
 * play no longer touches the source.
 */
#include "Audio/Specifics/SingleAudioPlayer.h"

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Implementations::Audio {

SingleAudioPlayer::~SingleAudioPlayer() {
  if (_audioClip && _singleAudioData && !_singleAudioData->Reusable() && _assetsManager != nullptr)
    _assetsManager->RevokeAsset(_singleAudioData->AudioClipContract());
}

Engine::Task<> SingleAudioPlayer::Play() {
  co_await WaitConstructed();
  if (_audioData && !_singleAudioData) _singleAudioData = std::dynamic_pointer_cast<SingleAudioData>(_audioData);
  if (!_singleAudioData) co_return;
  if (!_audioClip) {
    _audioClip = co_await _assetsManager->GetAsset<Engine::AudioClip>(_singleAudioData->AudioClipContract());
    if (!_audioClip) co_return;
  }
  Engine::AudioSource* source = Source();
  if (source == nullptr) co_return;
  // Without a fade-out this stops the source before the restart below; with one, the new number
  // makes the old stop return early.
  if (_isPlayed) Stop().Forget();

  const unsigned play = ++_play;
  _isPlayed = true;
  _isPaused = false;
  source->SetClip(_audioClip);
  if (_singleAudioData->FadeInTime() > 0.0f)
    FadeIn(play).Forget();
  else
    source->SetVolume(_singleAudioData->Volume());
  const float pitch = _singleAudioData->Pitch();
  const float amplitude = _singleAudioData->PitchAmplitude();
  // A pitch of 1.0 with an amplitude of 0.2 draws from 0.8 to 1.2, anew for each play.
  source->SetPitch(_singleAudioData->RandomPitch() ? SoundRandom().Range(pitch - amplitude, pitch + amplitude) : pitch);
  source->SetLoop(_singleAudioData->Loop());
  source->Play();

  co_await WaitPlayEnd();
  // After a restart the older play also reaches this line; clearing the flag then would make Stop
  // ignore the sound that is running.
  if (play == _play) _isPlayed = false;
}

Engine::Task<> SingleAudioPlayer::Stop() {
  if (!_isPlayed) co_return;
  // Cleared before the fade, because FadeOut loops only while the flag is false; a second Stop
  // meanwhile returns at once.
  _isPlayed = false;
  const unsigned play = _play;
  if (_singleAudioData && _singleAudioData->FadeOutTime() > 0.0f) co_await FadeOut(play);
  // A newer play took the source meanwhile: it is not this stop's to end.
  if (play != _play) co_return;
  if (Engine::AudioSource* source = Source()) source->Stop();
}

Engine::Task<> SingleAudioPlayer::FadeIn(unsigned play) {
  const float volume = _singleAudioData->Volume();
  const float duration = _singleAudioData->FadeInTime();
  float t = 0.0f;
  while (Source() != nullptr && t < duration && _isPlayed && play == _play) {
    // With a volume of 0.8 and a duration of 0.5 s, at t = 0.25 the curve is read at 0.5; a result
    // of 0.5 sets 0.4.
    Source()->SetVolume(volume * _singleAudioData->FadeInCurve().Evaluate(t / duration));
    t += static_cast<float>(Engine::Time::DeltaTime());
    co_await Engine::NextFrame(Engine::FramePhase::Update, DestroyCancellationToken());
  }
  if (Source() != nullptr && play == _play) Source()->SetVolume(volume);
}

Engine::Task<> SingleAudioPlayer::FadeOut(unsigned play) {
  const float volume = _singleAudioData->Volume();
  const float duration = _singleAudioData->FadeOutTime();
  float t = 0.0f;
  while (Source() != nullptr && t < duration && !_isPlayed && play == _play) {
    Source()->SetVolume(volume * _singleAudioData->FadeOutCurve().Evaluate(t / duration));
    t += static_cast<float>(Engine::Time::DeltaTime());
    co_await Engine::NextFrame(Engine::FramePhase::Update, DestroyCancellationToken());
  }
  // The last frame can step past the duration, so the end value is set here and not left to the
  // curve.
  if (Source() != nullptr && play == _play) Source()->SetVolume(0.0f);
}

}  // namespace Implementations::Audio
