#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Combat/Specifics/Handlers/DeviceHandlerKinds.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"

namespace Implementations::Items {
class ItemsManager;
}

namespace Implementations::Gear {

class EquipmentsUpgradeManager;
class IEquipmentsManager;
class StatsManager;

/// The player's main weapon slot: the device-slot behaviour, and each new weapon that is a
/// usable device gets two constant operations on its `CharacteristicsTag` `DamageAttribute`:
/// "Meta Upgrade Modifier", an increment of B x M for each level above 1 (B the weapon item
/// kind's damage, M its upgrade record's stats modifier, the level that of the worn weapon
/// item), then "Bag Modifier", a factor of the stats' bag multiplier. Equipping a bag
/// applies the bag factor again. Without the economy services it only binds the weapon.
class PlayerDeviceAttributeHandler
    : public Engine::Registered<PlayerDeviceAttributeHandler, Combat::MainDeviceAttributeHandler>,
      public Engine::Injectable<PlayerDeviceAttributeHandler> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.PlayerDeviceAttributeHandler, Game";

  void Construct(std::vector<std::shared_ptr<IEquipmentsManager>> equipmentsManagers,
                 std::vector<std::shared_ptr<Items::ItemsManager>> itemsManagers,
                 std::vector<std::shared_ptr<StatsManager>> statsManagers,
                 std::vector<std::shared_ptr<EquipmentsUpgradeManager>> upgradeManagers);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  using Combat::MainDeviceAttributeHandler::HandleAttributeAdding;
  void HandleAttributeAdding(Combat::Device* device) override;

 private:
  void ApplyUpgradeModifier(Combat::Device& device);
  void ApplyBagModifier(Combat::Device& device);

  IEquipmentsManager* _equipmentsManager = nullptr;
  Items::ItemsManager* _itemsManager = nullptr;
  StatsManager* _statsManager = nullptr;
  EquipmentsUpgradeManager* _equipmentsUpgradeManager = nullptr;
  Engine::SubscriptionToken _equippedToken;
};

}  // namespace Implementations::Gear
