#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Gear {

class EquipmentAttribute;
class IEquipmentsManager;

/// Dresses the player's character from the equipment slots: while enabled it writes the data
/// id of the worn main weapon, hat and armour into the character's `EquipmentsTag` slots of
/// the same classes (added when missing), at enable and at every change of those slots. An
/// empty slot leaves the character's slot as it is, so the character keeps its default weapon.
class PlayerEquipmentController : public Engine::Registered<PlayerEquipmentController, Engine::Component>,
                                  public Engine::Injectable<PlayerEquipmentController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.PlayerEquipmentController, Game";

  /// The equipments manager is optional (worlds without the economy).
  void Construct(std::vector<std::shared_ptr<IEquipmentsManager>> equipmentsManagers);
  void OnEnable() override;
  void OnDisable() override;

  /// Copies the slot of the changed attribute's kind (weapon, hat, armour; the bag is ignored).
  void OnEquipmentChangedHandler(EquipmentAttribute& attribute);

  /// Reads or writes "_player".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  template <class TSlot>
  void Copy();

  Engine::ComponentHandle<Units::Unit> _player;
  IEquipmentsManager* _equipmentsManager = nullptr;
  Engine::SubscriptionToken _changedToken;
};

}  // namespace Implementations::Gear
