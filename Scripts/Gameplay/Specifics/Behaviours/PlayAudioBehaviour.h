#pragma once

#include <string_view>

#include "Audio/Specifics/AudioPlayer.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Vocabulary/Interfaces/IGameplayBehaviour.h"

namespace Implementations::Gameplay {

/// Starts the level's audio player `_audioPlayer` (a music playlist, a jingle) without
/// waiting for its play and completes at once; `Release` stops it. A player that is gone is
/// skipped.
class PlayAudioBehaviour : public Engine::Registered<PlayAudioBehaviour, IGameplayBehaviour> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.PlayAudioBehaviour, Game";

  Engine::Task<bool> Execute(Engine::CancellationToken token) override;
  void Release() override;
  void Serialize(Engine::JsonArchive& archive) override;

  // Authoring and tests.
  void SetAudioPlayer(Audio::AudioPlayer* player) { _audioPlayer = Engine::ComponentHandle<Audio::AudioPlayer>(player); }

 private:
  Engine::ComponentHandle<Audio::AudioPlayer> _audioPlayer;
};

}  // namespace Implementations::Gameplay
