#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Gear/Specifics/Attributes/EquipmentAttribute.h"

namespace Implementations::Gear {

/// The equipment slots' save key, the inventory worn items live in (the default one) and
/// the first-start slots, each holding an item data id.
class EquipmentsConfig : public Engine::Registered<EquipmentsConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.EquipmentsConfig, Game";

  const std::string& EquipmentsDatabaseKey() const { return _equipmentsDatabaseKey; }
  const std::string& EquipmentsInventoryId() const { return _equipmentsInventoryId; }
  const std::vector<std::shared_ptr<EquipmentAttribute>>& InitialEquipmentAttributes() const {
    return _initialEquipmentAttributes;
  }

  void SetEquipmentsDatabaseKey(std::string key) { _equipmentsDatabaseKey = std::move(key); }
  void SetEquipmentsInventoryId(std::string id) { _equipmentsInventoryId = std::move(id); }
  void SetInitialEquipmentAttributes(std::vector<std::shared_ptr<EquipmentAttribute>> slots) {
    _initialEquipmentAttributes = std::move(slots);
  }

  /// Reads or writes "_equipmentsDatabaseKey" (required), "_equipmentsInventoryId" and
  /// "_initialEquipmentAttributes"; a null entry fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _equipmentsDatabaseKey;
  std::string _equipmentsInventoryId;
  std::vector<std::shared_ptr<EquipmentAttribute>> _initialEquipmentAttributes;
};

}  // namespace Implementations::Gear
