/*
 * Starts the player on Execute and stops it on Release, resolving the handle anew each time.
 */
#include "Gameplay/Specifics/Behaviours/PlayAudioBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gameplay {

Engine::Task<bool> PlayAudioBehaviour::Execute(Engine::CancellationToken) {
  // Forget lets the play run on unawaited, so the step does not last as long as the audio.
  if (Audio::AudioPlayer* player = _audioPlayer.Get()) player->Play().Forget();
  co_return true;
}

void PlayAudioBehaviour::Release() {
  if (Audio::AudioPlayer* player = _audioPlayer.Get()) player->Stop().Forget();
}

void PlayAudioBehaviour::Serialize(Engine::JsonArchive& archive) { archive.Field("_audioPlayer", _audioPlayer); }

}  // namespace Implementations::Gameplay
