/*
 * Registers the audio types once per registry. The engine's audio types, the asset service's types
 * and the clip's load contract go in ahead of the records that use them.
 */
#include "Audio/Installers/AudioTypes.h"

#include "Audio/Basics/AudioConfig.h"
#include "Audio/Basics/PlaylistAudioData.h"
#include "Audio/Basics/SingleAudioData.h"
#include "Audio/Installers/AudioManagerInstaller.h"
#include "Audio/Specifics/AutoPlaylistAudioPlayer.h"
#include "Audio/Specifics/AutoSingleAudioPlayer.h"
#include "Audio/Specifics/InteractableSingleAudioPlayer.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"

namespace Implementations::Audio {

void RegisterAudioTypes(Engine::TypeRegistry& registry) {
  // AudioConfig stands for the whole set: it is registered by the last call below, so finding it
  // means the calls before it have already run.
  if (registry.Find<AudioConfig>() != nullptr) return;
  Engine::RegisterAudioTypes(registry);
  ::Services::Assets::RegisterAssetsServiceTypes(registry);
  ::Services::Assets::RegisterLoadContract<Engine::AudioClip>(registry);
  Engine::RegisterTypes<AudioData, SingleAudioData, PlaylistAudioData, AudioConfig, AudioManagerInstaller,
                        AudioPlayer, SingleAudioPlayer, PlaylistAudioPlayer, AutoSingleAudioPlayer,
                        AutoPlaylistAudioPlayer, InteractableSingleAudioPlayer>(registry);
}

}  // namespace Implementations::Audio
