#pragma once

#include <memory>
#include <string_view>

#include "Characters/Basics/CharactersConfig.h"
#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Characters {

/// Registers the characters manager as an entry point with the named parameter "charactersConfig".
class CharactersManagerInstaller
    : public Engine::Registered<CharactersManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Characters.CharactersManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_charactersConfig", a configuration asset by key; a read
  /// without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetCharactersConfig(std::shared_ptr<CharactersConfig> config) { _charactersConfig = std::move(config); }

 private:
  Engine::AssetPtr<CharactersConfig> _charactersConfig;
};

}  // namespace Implementations::Characters
