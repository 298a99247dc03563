#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Gear/Specifics/Attributes/EquipmentSlots.h"

namespace Implementations::Factories {
class FactoriesManager;
}
namespace Implementations::Items {
class ItemsManager;
}
namespace Implementations::Inventories {
class InventoriesManager;
}

namespace Implementations::Gear {

/// Arms its unit with what its `EquipmentsTag` `MainWeaponAttribute` names: the devices
/// factory's weapon for that item, spawned under "_weaponContainer" and set as the unit's
/// `VariablesTag` `MainDeviceAttribute`, which the unit's device handler activates. With
/// "_useItemDataId" the slot holds an item data id (the player's slot, written by
/// `PlayerEquipmentController`), else an owned item's unique id.
///
/// It holds at most one weapon: a new item releases the held one to the factory first
/// (items are compared by data id, never as objects), the same item keeps it, and when
/// slot changes overlap only the newest spawn is kept (an older one is released as it
/// arrives). Disabling releases the weapon; the next enable spawns it again. An item
/// without a device in the factory leaves the unit unarmed, with an error naming it.
class MainWeaponHandler : public Fundamentals::AttributeHandler, public Engine::Injectable<MainWeaponHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.MainWeaponHandler, Game";
  using RegisteredBases = Engine::BasesOf<MainWeaponHandler, Fundamentals::AttributeHandler>;

  /// The items and inventories managers are optional (worlds without the economy).
  void Construct(Factories::FactoriesManager& factoriesManager,
                 std::vector<std::shared_ptr<Items::ItemsManager>> itemsManagers,
                 std::vector<std::shared_ptr<Inventories::InventoriesManager>> inventoriesManagers);

  void OnEnable() override;
  void OnDisable() override;

  /// The weapon held now, or an empty handle.
  const Engine::ComponentHandle<Combat::Device>& Weapon() const { return _weaponObject; }
  /// Completes when the slot's current item is in place.
  Engine::Task<> UpdateEquipment();

  /// Reads or writes the base's fields, "_useItemDataId" and "_weaponContainer".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> Enable(Engine::CancellationToken token);
  void Release();
  std::string CurrentDataId() const;

  bool _useItemDataId = false;
  Engine::ComponentHandle<Engine::Transform> _weaponContainer;
  Factories::FactoriesManager* _factoriesManager = nullptr;
  Items::ItemsManager* _itemsManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  std::shared_ptr<MainWeaponAttribute> _equipmentAttribute;
  Engine::SubscriptionToken _slotToken;
  Engine::ComponentHandle<Combat::Device> _weaponObject;
  std::string _weaponDataId;  // the data id of the held weapon
  unsigned _update = 0;       // counts updates, so a spawn that a newer update overtook is dropped
};

}  // namespace Implementations::Gear
