#pragma once

// A developer tool: compiled into Debug builds only, so no shipped build carries it.
#ifndef NDEBUG

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Gear/Specifics/Attributes/EquipmentAttribute.h"

namespace Implementations::Inventories {
class InventoriesManager;
}

namespace Implementations::Gear {

class IEquipmentsManager;

/// Equips and unequips by hand while testing: "_targetItem" (a unique id) into the slot
/// class of "_targetEquipment".
class EquipmentsCheat : public Engine::Registered<EquipmentsCheat, Engine::Component>,
                        public Engine::Injectable<EquipmentsCheat> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.EquipmentsCheat, Game";

  void Construct(IEquipmentsManager& equipmentsManager, Inventories::InventoriesManager& inventoriesManager);

  /// Writes the target item into the target slot's value, then equips it in that slot class.
  void EquipItem();
  /// Writes the target item into the target slot's value, then unequips that slot class.
  void UnequipItem();
  /// Logs "<slot class> : <unique id worn there>".
  void LogEquippedItem() const;
  /// "" and then the data id of every owned item of the default inventory that has one.
  std::vector<std::string> GetOwnedItemsIds() const;

  void SetTarget(std::string uniqueId, std::shared_ptr<EquipmentAttribute> slot) {
    _targetItem = std::move(uniqueId);
    _targetEquipment = std::move(slot);
  }

  /// Reads or writes "_targetItem" and "_targetEquipment".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _targetItem;
  std::shared_ptr<EquipmentAttribute> _targetEquipment;
  IEquipmentsManager* _equipmentsManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
};

}  // namespace Implementations::Gear

#endif
