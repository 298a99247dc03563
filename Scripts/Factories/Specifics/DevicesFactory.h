#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Assets/Basics/AssetsManager.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Factories/Basics/AbstractFactoryConfig.h"
#include "Items/Basics/ItemKey.h"
#include "Items/Basics/ItemsManager.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"

namespace Engine {
class Transform;
}

namespace Implementations::Factories {

/// Spawns the devices units hold from item data: a pooled device per item id,
/// placed on its parent, dressed with the item's attributes and named by the item id
/// (its `ParametersTag` `ItemAttribute`). Every contract it spawns with is queued for
/// release at the next scene switch.
class DevicesFactory : public Engine::Registered<DevicesFactory, AbstractFactoryConfig>,
                       public Engine::Injectable<DevicesFactory> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.DevicesFactory, Game";

  using Contract = ::Services::Assets::ReferenceInstantiateContract<Combat::Device>;
  using DeviceHandle = Engine::ComponentHandle<Combat::Device>;

  void Construct(Assets::AssetsManager& assetsManager, Items::ItemsManager& itemsManager) {
    _assetsManager = &assetsManager;
    _itemsManager = &itemsManager;
  }

  /// The device of the item kind `itemId`, its data looked up in the items manager; none
  /// when the kind is not registered or has no contract.
  Engine::Task<DeviceHandle> SpawnDevice(const std::string& itemId, Engine::Transform* parent);

  /// The device of the item whose `StaticsTag` `IdAttribute` names it; completes at
  /// once with none when the table has no contract for that id (or the data has no id).
  Engine::Task<DeviceHandle> SpawnDevice(std::shared_ptr<const Fundamentals::IAttributable> itemData,
                                         Engine::Transform* parent);
  /// Queues the contract, takes a pooled device (or makes one) under `parent`, sets
  /// its local pose to zero and identity, copies the item's attributes onto it, sets its
  /// `ParametersTag` `ItemAttribute` to the item id and completes at the initialisation
  /// phase of the next frame. None when the asset service gives no device.
  Engine::Task<DeviceHandle> SpawnDevice(std::shared_ptr<Contract> contract,
                                         std::shared_ptr<const Fundamentals::IAttributable> itemData,
                                         Engine::Transform* parent);
  /// Hands the device back to its pool, then moves it to the scene root keeping its
  /// world pose and its local scale; nothing when it is gone.
  static void ReleaseDevice(const DeviceHandle& device);

  void SetDeviceContract(std::string itemId, std::shared_ptr<Contract> contract) {
    _deviceContracts[Items::ItemKey(std::move(itemId))] = std::move(contract);
  }

  /// Reads or writes "_deviceContracts", a map from item id to contract; a null contract fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::map<Items::ItemKey, std::shared_ptr<Contract>> _deviceContracts;
  Assets::AssetsManager* _assetsManager = nullptr;  // set by Construct
  Items::ItemsManager* _itemsManager = nullptr;     // set by Construct
};

}  // namespace Implementations::Factories
