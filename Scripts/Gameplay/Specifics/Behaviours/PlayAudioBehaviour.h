#pragma once

#include <string_view>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Gameplay/Basics/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Plays the level's sound source `_audioPlayer` (a music loop, a jingle) and completes at
/// once; `Release` stops it. A source that is gone is skipped.
class PlayAudioBehaviour : public IGameplayBehaviour {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.PlayAudioBehaviour, Game";
  using RegisteredBases = Engine::BasesOf<PlayAudioBehaviour, IGameplayBehaviour>;

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Release() override;
  void Serialize(Engine::JsonArchive& archive) override;

  // Authoring and tests.
  void SetAudioPlayer(Engine::AudioSource* source) {
    _audioPlayer = Engine::ComponentHandle<Engine::AudioSource>(source);
  }

 private:
  Engine::ComponentHandle<Engine::AudioSource> _audioPlayer;
};

}  // namespace Implementations::Gameplay
