#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Handlers/AttributeHandler.h"
#include "Vocabulary/Tags/GameplayTags.h"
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

/// Arms its unit with what one of its `EquipmentsTag` weapon slots names: the devices
/// factory's weapon for that item, spawned under "_weaponContainer" and set into the unit's
/// `VariablesTag` device slot of the handler's kind, which the unit's device handler
/// activates. With "_useItemDataId" the slot holds an item data id (the player's slot,
/// written by `PlayerEquipmentController`, and the supports' slots in their templates),
/// else an owned item's unique id.
///
/// It holds at most one weapon: a new item releases the held one to the factory first
/// (items are compared by data id, never as objects), the same item keeps it, and when
/// slot changes overlap only the newest spawn is kept (an older one is released as it
/// arrives). Disabling releases the weapon; the next enable spawns it again. An item
/// without a device in the factory leaves the unit unarmed, with an error naming it.
class WeaponAttributeHandler : public Engine::Registered<WeaponAttributeHandler, Fundamentals::AttributeHandler>,
                               public Engine::Injectable<WeaponAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.WeaponAttributeHandler, Game";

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
  void SetUseItemDataId(bool useItemDataId) { _useItemDataId = useItemDataId; }
  void SetWeaponContainer(Engine::Transform* container) {
    _weaponContainer = Engine::ComponentHandle<Engine::Transform>(container);
  }

  /// Reads or writes the base's fields, "_useItemDataId" and "_weaponContainer".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// The `EquipmentsTag` slot class this handler follows.
  virtual const Fundamentals::AttributeClass& SlotClass() const = 0;
  /// Its class name, for messages.
  virtual std::string_view SlotName() const = 0;
  /// The unit's `VariablesTag` device slot of this handler's kind (exact class), added when
  /// `add` is set and it is missing.
  virtual std::shared_ptr<Combat::DeviceAttribute> DeviceSlot(Fundamentals::IAttributable& unit, bool add) const = 0;
  /// The unit's `VariablesTag` device slot of exactly class T (a main or second slot is also
  /// a `DeviceAttribute`, so a plain lookup could find another); added when `add` is set.
  template <class T>
  static std::shared_ptr<T> ExactDeviceSlot(Fundamentals::IAttributable& unit, bool add) {
    const T exemplar;
    if (auto slot = unit.GetAttribute<Gameplay::VariablesTag, T>(nullptr, &exemplar)) return slot;
    if (!add) return nullptr;
    auto slot = std::make_shared<T>();
    unit.AddAttribute<Gameplay::VariablesTag, T>(nullptr, slot);
    return slot;
  }
  /// Called with the weapon just set into the device slot, and with none once it is released.
  virtual void OnArmed(Fundamentals::IAttributable&, const Engine::ComponentHandle<Combat::Device>& /*released*/,
                       const Engine::ComponentHandle<Combat::Device>& /*held*/) {}

 private:
  Engine::Task<> Enable(Engine::CancellationToken token);
  void Release();
  std::string CurrentDataId() const;

  bool _useItemDataId = false;
  Engine::ComponentHandle<Engine::Transform> _weaponContainer;
  Factories::FactoriesManager* _factoriesManager = nullptr;
  Items::ItemsManager* _itemsManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  std::shared_ptr<EquipmentAttribute> _equipmentAttribute;
  Engine::SubscriptionToken _slotToken;
  Engine::ComponentHandle<Combat::Device> _weaponObject;
  std::string _weaponDataId;  // the data id of the held weapon
  unsigned _update = 0;       // counts updates, so a spawn that a newer update overtook is dropped
};

}  // namespace Implementations::Gear
