#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Gear/Basics/EquipmentsConfig.h"

namespace Implementations::Gear {

/// Registers the equipment slots (`EquipmentsManager`, also as `IEquipmentsManager`) as an entry point with the named parameter "equipmentsConfig".
class EquipmentsManagerInstaller
    : public Engine::Registered<EquipmentsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.EquipmentsManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_equipmentsConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<EquipmentsConfig> _equipmentsConfig;
};

}  // namespace Implementations::Gear
