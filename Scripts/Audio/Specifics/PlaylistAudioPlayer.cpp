/*
 * Plays the tracks of a playlist one at a time through one audio source. Play waits for
 * construction, builds the playlist if Awake could not, steps to the next entry and loads its clip
 * when the key has changed. When the sound ends, it may start the next track by calling itself
 * again, unless Stop has set _stopped meanwhile.
 */
#include "Audio/Specifics/PlaylistAudioPlayer.h"

#include <numeric>

#include "Assets/Basics/AssetsManager.h"
#include "Extensions/Basics/ExtensionMethods.h"

namespace Implementations::Audio {

PlaylistAudioPlayer::~PlaylistAudioPlayer() { RevokeHeldClip(); }

void PlaylistAudioPlayer::Awake() {
  if (_isConstructed) BuildPlaylist();
}

void PlaylistAudioPlayer::BuildPlaylist() {
  _built = true;
  // The cast gives null for a record of another kind; the order then stays empty and Play ends
  // without a sound.
  if (_audioData && !_playlistAudioData) _playlistAudioData = std::dynamic_pointer_cast<PlaylistAudioData>(_audioData);
  if (!_playlistAudioData) return;
  _playlistKeys = _playlistAudioData->Keys();
  for (const std::string& key : _playlistKeys)
    _playlist[key] = std::dynamic_pointer_cast<SingleAudioData>(_audioManager->GetAudioData(key));
  _randomSequence = _playlistAudioData->RandomSequence();
  _loop = _playlistAudioData->Loop();
  _autoPlayNext = _playlistAudioData->AutoPlayNext();
  // Starts one before the first entry, because UpdateOrderIndex increments before the index is
  // read.
  _orderIndex = -1;
  _keysOrder.resize(_playlistKeys.size());
  // The order holds indexes into _playlistKeys: three keys give 0, 1, 2, which a shuffle may turn
  // into 2, 0, 1.
  std::iota(_keysOrder.begin(), _keysOrder.end(), 0);
  if (_randomSequence) Extensions::ExtensionMethods::Shuffle(_keysOrder, SoundRandom());
}

bool PlaylistAudioPlayer::UpdateOrderIndex() {
  if (_keysOrder.empty()) return false;
  ++_orderIndex;
  if (_orderIndex < static_cast<int>(_keysOrder.size())) return true;
  if (!_loop) {
    // Holds the index at the end: with three tracks it stays 3, since a further call raises it to
    // 4 and sets it back.
    _orderIndex = static_cast<int>(_keysOrder.size());
    return false;
  }
  if (_randomSequence) Extensions::ExtensionMethods::Shuffle(_keysOrder, SoundRandom());
  _orderIndex = 0;
  return true;
}

void PlaylistAudioPlayer::RevokeHeldClip() {
  if (_heldRecord && !_heldRecord->Reusable() && _assetsManager != nullptr)
    _assetsManager->RevokeAsset(_heldRecord->AudioClipContract());
  _heldRecord.reset();
}

Engine::Task<> PlaylistAudioPlayer::Play() {
  co_await WaitConstructed();
  if (!_built) BuildPlaylist();
  _stopped = false;
  if (_isPlayed || !UpdateOrderIndex()) co_return;
  const std::string key = _playlistKeys[static_cast<std::size_t>(_keysOrder[static_cast<std::size_t>(_orderIndex)])];
  const std::shared_ptr<SingleAudioData> record = _playlist[key];
  if (!record) co_return;
  Engine::AudioSource* source = Source();
  if (source == nullptr) co_return;
  if (key != _lastAudioKey) {
    _lastAudioKey = key;
    _isPlayed = true;  // the load below may take frames: a second Play meanwhile does nothing
    const auto clip = co_await _assetsManager->GetAsset<Engine::AudioClip>(record->AudioClipContract());
    _isPlayed = false;
    // The source is fetched again because it may have gone while the clip was loading.
    source = Source();
    if (!clip || source == nullptr) co_return;
    source->Stop();
    source->SetClip(clip);
    source->SetVolume(record->Volume());
    source->SetPitch(record->Pitch());
    source->SetLoop(record->Loop());
    // Two keys can share one record, whose clip is then still in use and must not be revoked.
    if (_heldRecord != record) RevokeHeldClip();
    _heldRecord = record;
  }
  if (record->RandomPitch())
    source->SetPitch(SoundRandom().Range(record->Pitch() - record->PitchAmplitude(),
                                           record->Pitch() + record->PitchAmplitude()));
  source->Play();
  _isPlayed = true;
  _isPaused = false;
  co_await WaitPlayEnd();
  _isPlayed = false;
  // The next track runs as its own task, so a looping playlist does not pile up waiting
  // coroutines.
  if (_autoPlayNext && !_stopped) Play().Forget();
}

Engine::Task<> PlaylistAudioPlayer::Stop() {
  // Set before the source stops, because the Play waiting for the sound's end reads it to decide
  // whether to go on.
  _stopped = true;
  if (!_isPlayed) co_return;
  if (Engine::AudioSource* source = Source()) source->Stop();
  _isPlayed = false;
}

}  // namespace Implementations::Audio
