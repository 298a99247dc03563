#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Skills/Basics/GachaConfig.h"

namespace Implementations::Skills {

/// Registers the `GachaConfig` asset as an instance and `GachaManager` (the level-up draw's pool) as an entry point.
class GachaManagerInstaller
    : public Engine::Registered<GachaManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.GachaManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_gachaConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetGachaConfig(std::shared_ptr<GachaConfig> config) { _gachaConfig = std::move(config); }

 private:
  Engine::AssetPtr<GachaConfig> _gachaConfig;
};

}  // namespace Implementations::Skills
