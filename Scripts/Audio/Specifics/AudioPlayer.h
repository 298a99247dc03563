#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Assets/Basics/AssetsManager.h"
#include "Audio/Basics/AudioData.h"
#include "Audio/Basics/AudioManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Audio {

/// The base of the players: binds one registry key (`_key`) and drives one audio source.
/// Construction looks the key up; a key the registry lacks leaves the player without a
/// record, and it then plays nothing. Disabling a player stops it. Pitches and playlist
/// orders come from the players' own random generator, so sounds never shift the draws
/// of a run's seed (its waves, its level-up offers).
///
/// Content: "_audioSource", "_key".
class AudioPlayer : public Engine::Registered<AudioPlayer, Engine::Component>, public Engine::Injectable<AudioPlayer> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.AudioPlayer, Game";

  void Construct(AudioManager& audioManager, Assets::AssetsManager& assetsManager);

  /// Starts a play; the task completes when that play has ended.
  virtual Engine::Task<> Play() = 0;
  /// Ends the running play; the task completes after the fade-out, if any.
  virtual Engine::Task<> Stop() = 0;
  /// Pauses a running play.
  virtual void Pause();
  /// Resumes a paused play.
  virtual void Resume();
  virtual void Mute();
  virtual void Unmute();

  bool IsConstructed() const { return _isConstructed; }
  bool IsPlayed() const { return _isPlayed; }
  bool IsPaused() const { return _isPaused; }
  const std::string& Key() const { return _key; }
  const std::shared_ptr<AudioData>& Data() const { return _audioData; }

  // Authoring and tests.
  void SetAudioSource(Engine::AudioSource* source) { _audioSource = Engine::ComponentHandle<Engine::AudioSource>(source); }
  void SetKey(std::string key) { _key = std::move(key); }

  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Engine::AudioSource* Source() const { return _audioSource.Get(); }
  /// Resolves once the player is constructed (checked once per frame).
  Engine::Task<> WaitConstructed();
  /// Resolves once the source stops playing unpaused (checked once per frame), or is gone.
  Engine::Task<> WaitPlayEnd();

  /// The generator of the random pitches and the shuffled orders.
  static Engine::RandomGenerator& SoundRandom();

  Engine::ComponentHandle<Engine::AudioSource> _audioSource;
  std::string _key;
  AudioManager* _audioManager = nullptr;
  Assets::AssetsManager* _assetsManager = nullptr;
  std::shared_ptr<AudioData> _audioData;
  bool _isConstructed = false;
  bool _isPlayed = false;
  bool _isPaused = false;
};

}  // namespace Implementations::Audio
