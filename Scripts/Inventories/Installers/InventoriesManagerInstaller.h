#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Inventories/Basics/InventoriesConfig.h"

namespace Implementations::Inventories {

/// Registers the inventories manager as an entry point with the named parameter "inventoriesConfig".
class InventoriesManagerInstaller
    : public Engine::Registered<InventoriesManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Inventories.InventoriesManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_inventoriesConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<InventoriesConfig> _inventoriesConfig;
};

}  // namespace Implementations::Inventories
