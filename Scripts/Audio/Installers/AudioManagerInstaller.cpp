/*
 * Takes the audio registry from content and hands it to the registration of the audio manager.
 */
#include "Audio/Installers/AudioManagerInstaller.h"

#include <stdexcept>

#include "Audio/Basics/AudioManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Audio {

void AudioManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // An installer set up in code skips the check in Serialize; without this throw, the manager
  // would answer every lookup with null.
  if (!_audioConfig) throw std::invalid_argument("AudioManagerInstaller: \"_audioConfig\" names no AudioConfig asset");
  builder.Register<AudioManager>(Engine::Lifetime::Singleton).AsSelf().WithParameter("audioConfig", _audioConfig.Shared());
}

void AudioManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_audioConfig", _audioConfig, "an AudioConfig asset");
}

}  // namespace Implementations::Audio
