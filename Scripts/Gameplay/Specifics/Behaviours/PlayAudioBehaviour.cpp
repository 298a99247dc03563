#include "Gameplay/Specifics/Behaviours/PlayAudioBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gameplay {

Engine::Task<bool> PlayAudioBehaviour::Execute(Engine::CancellationToken) {
  if (Engine::AudioSource* source = _audioPlayer.Get()) source->Play();
  co_return true;
}

void PlayAudioBehaviour::Release() {
  if (Engine::AudioSource* source = _audioPlayer.Get()) source->Stop();
}

void PlayAudioBehaviour::Serialize(Engine::JsonArchive& archive) { archive.Field("_audioPlayer", _audioPlayer); }

}  // namespace Implementations::Gameplay
