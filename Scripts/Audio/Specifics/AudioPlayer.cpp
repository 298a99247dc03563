/*
 * Holds what the players share: the record lookup, pause and mute on one source, and waits that a
 * play can build on. The flags tie these together: _isConstructed releases WaitConstructed, while
 * _isPlayed and _isPaused let WaitPlayEnd tell a paused play from a finished one.
 */
#include "Audio/Specifics/AudioPlayer.h"

#include "Assets/Basics/AssetsManager.h"
#include "Audio/Basics/AudioManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"

namespace Implementations::Audio {

void AudioPlayer::Construct(AudioManager& audioManager, Assets::AssetsManager& assetsManager) {
  _audioManager = &audioManager;
  _assetsManager = &assetsManager;
  // The key is read once, here; a later SetKey does not change the record.
  _audioData = _audioManager->GetAudioData(_key);
  _isConstructed = true;
}

void AudioPlayer::Pause() {
  Engine::AudioSource* source = Source();
  if (_isPaused || source == nullptr || !source->IsPlaying()) return;
  source->Pause();
  _isPaused = true;
}

void AudioPlayer::Resume() {
  Engine::AudioSource* source = Source();
  // A pause left over from a play that is no longer marked as played is not resumed.
  if (!_isPaused || !_isPlayed || source == nullptr) return;
  source->UnPause();
  _isPaused = false;
}

void AudioPlayer::Mute() {
  if (Engine::AudioSource* source = Source(); source != nullptr && !source->IsMuted()) source->SetMute(true);
}

void AudioPlayer::Unmute() {
  if (Engine::AudioSource* source = Source(); source != nullptr && source->IsMuted()) source->SetMute(false);
}

Engine::RandomGenerator& AudioPlayer::SoundRandom() {
  // One generator with a fixed seed serves every player, so the draws depend on the order in which
  // players ask.
  static Engine::RandomGenerator generator(0x50554E44u);
  return generator;
}

void AudioPlayer::OnDisable() { Stop().Forget(); }

Engine::Task<> AudioPlayer::WaitConstructed() {
  while (!_isConstructed) co_await Engine::NextFrame(Engine::FramePhase::Update, DestroyCancellationToken());
}

Engine::Task<> AudioPlayer::WaitPlayEnd() {
  // The wait keeps its own handle, so SetAudioSource cannot switch it to another source midway.
  const Engine::ComponentHandle<Engine::AudioSource> source = _audioSource;
  co_await Engine::WaitUntil(
      [this, source] {
        // A paused source does not count as playing, so the flags keep the wait open until Resume
        // or the end of the play.
        const Engine::AudioSource* s = source.Get();
        return s == nullptr || !(s->IsPlaying() || (_isPlayed && _isPaused));
      },
      DestroyCancellationToken());
}

void AudioPlayer::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_audioSource", _audioSource);
  archive.Field("_key", _key);
}

}  // namespace Implementations::Audio
