#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Items/Basics/ItemsConfig.h"

namespace Implementations::Items {

/// Registers the items manager as an entry point with the named parameter "itemsConfig".
class ItemsManagerInstaller
    : public Engine::Registered<ItemsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.ItemsManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_itemsConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<ItemsConfig> _itemsConfig;
};

}  // namespace Implementations::Items
