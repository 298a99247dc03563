#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Gear/Basics/SupportsUpgradeConfig.h"

namespace Implementations::Gear {

/// Registers the support levels (also as the skills' `ISupportsUpgrades`) as an entry point
/// with the named parameter "upgradeConfig".
class SupportsUpgradeManagerInstaller
    : public Engine::Registered<SupportsUpgradeManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.SupportsUpgradeManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_supportsUpgradeConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<SupportsUpgradeConfig> _supportsUpgradeConfig;
};

}  // namespace Implementations::Gear
