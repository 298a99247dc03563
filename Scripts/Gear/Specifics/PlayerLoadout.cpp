/*
 * Looks up item and skill data through the managers each time it is asked and caches nothing, so a
 * changed weapon or item amount shows at the next call. Both queries use the stored pointers
 * unchecked: Construct must run first, and the managers must outlive this object.
 */
#include "Gear/Specifics/PlayerLoadout.h"

#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Skills/Basics/SkillsManager.h"
#include "Skills/Specifics/Attributes/UpgradeKeyAttribute.h"

namespace Implementations::Gear {

void PlayerLoadout::Construct(IEquipmentsManager& equipmentsManager, Inventories::InventoriesManager& inventoriesManager,
                              Items::ItemsManager& itemsManager, Skills::SkillsManager& skillsManager) {
  _equipmentsManager = &equipmentsManager;
  _inventoriesManager = &inventoriesManager;
  _itemsManager = &itemsManager;
  _skillsManager = &skillsManager;
}

std::optional<std::string> PlayerLoadout::MainWeaponUpgradeKey() const {
  const auto weapon = _equipmentsManager->GetEquippedItem<MainWeaponAttribute>();
  if (!weapon) return std::nullopt;
  // The key sits on the data of the weapon's kind, not on the worn item. Missing data, a missing
  // attribute and an empty key all end as no key.
  const auto data = _itemsManager->GetItemData(weapon->DataId());
  const auto key = data ? data->GetAttribute<Fundamentals::StaticsTag, Skills::UpgradeKeyAttribute>() : nullptr;
  if (!key || key->Value().empty()) return std::nullopt;
  return key->Value();
}

bool PlayerLoadout::OwnsSupport(const std::string& skillId) const {
  const auto unitData = _skillsManager->GetSkillData(skillId);
  if (!unitData) return false;
  const auto item = unitData->GetAttribute<Fundamentals::StaticsTag, Items::ItemAttribute>();
  // One is enough: amounts of 1 and 5 both count as owned, 0 does not.
  return item && !item->Value().empty() && _inventoriesManager->GetItemAmountByDataId(item->Value()) >= 1;
}

}  // namespace Implementations::Gear
