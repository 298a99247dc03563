#pragma once

#include <optional>
#include <string>

#include "Skills/Basics/IPlayerLoadout.h"

namespace Implementations::Inventories {
class InventoriesManager;
}
namespace Implementations::Items {
class ItemsManager;
}
namespace Implementations::Skills {
class SkillsManager;
}

namespace Implementations::Gear {

class IEquipmentsManager;

/// What the run's skills take from the player's items: the worn main weapon's skill line
/// (its kind's `UpgradeKeyAttribute`, none without one) and which supports are owned: a
/// support skill counts as owned when the player holds the item its unit data names in its
/// `StaticsTag` `ItemAttribute`. A support whose unit data names no item is not owned.
class PlayerLoadout : public Skills::IPlayerLoadout {
 public:
  void Construct(IEquipmentsManager& equipmentsManager, Inventories::InventoriesManager& inventoriesManager,
                 Items::ItemsManager& itemsManager, Skills::SkillsManager& skillsManager);

  std::optional<std::string> MainWeaponUpgradeKey() const override;
  bool OwnsSupport(const std::string& skillId) const override;

 private:
  IEquipmentsManager* _equipmentsManager = nullptr;
  Inventories::InventoriesManager* _inventoriesManager = nullptr;
  Items::ItemsManager* _itemsManager = nullptr;
  Skills::SkillsManager* _skillsManager = nullptr;
};

}  // namespace Implementations::Gear
