#pragma once

#include <string_view>

#include "Audio/Basics/AudioConfig.h"
#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Audio {

/// Installs `AudioManager` as a single instance, resolvable as itself, with
/// its registry as the named parameter "audioConfig".
/// Content form: {"$type": "Implementations.Audio.AudioManagerInstaller, Game", "_audioConfig": {"$asset": key}}.
class AudioManagerInstaller
    : public Engine::Registered<AudioManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Audio.AudioManagerInstaller, Game";

  /// Throws when no registry asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_audioConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetAudioConfig(std::shared_ptr<AudioConfig> config) { _audioConfig = std::move(config); }

 private:
  Engine::AssetPtr<AudioConfig> _audioConfig;
};

}  // namespace Implementations::Audio
