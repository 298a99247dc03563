/*
 * Hands the configured asset to the items manager through the container.
 */
#include "Items/Installers/ItemsManagerInstaller.h"

#include <stdexcept>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Items/Basics/ItemsManager.h"

namespace Implementations::Items {

void ItemsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Checked before anything is registered, so a missing asset leaves the builder untouched.
  if (!_itemsConfig) throw std::invalid_argument("ItemsManagerInstaller: \"_itemsConfig\" names no ItemsConfig asset");
  // The name must match the itemsConfig parameter of ItemsManager::Construct.
  builder.RegisterEntryPoint<ItemsManager>().AsSelf().WithParameter("itemsConfig", _itemsConfig.Shared());
}

void ItemsManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_itemsConfig", _itemsConfig, "an ItemsConfig asset");
}

}  // namespace Implementations::Items
