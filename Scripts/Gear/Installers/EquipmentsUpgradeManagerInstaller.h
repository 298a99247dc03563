#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Gear/Basics/EquipmentsUpgradeConfig.h"

namespace Implementations::Gear {

/// Registers the equipment upgrades as an entry point with the named parameter "upgradeConfig".
class EquipmentsUpgradeManagerInstaller
    : public Engine::Registered<EquipmentsUpgradeManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.EquipmentsUpgradeManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_equipmentsUpgradeConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<EquipmentsUpgradeConfig> _equipmentsUpgradeConfig;
};

}  // namespace Implementations::Gear
