/*
 * Turns the worn items into combat figures, asking `EquipmentsUpgradeManager` for each item's
 * value at its level. The weapon is read straight from its slot, while the bag, armour and hat are
 * found by the type marker in their item data. `Construct` has to run before the getters, which
 * dereference the pointers it stores.
 */
#include "Gear/Basics/StatsManager.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"

namespace Implementations::Gear {
namespace {

/// The first worn item whose kind carries a TType marker.
template <class TType>
std::shared_ptr<Items::Item> FirstWorn(const IEquipmentsManager& equipments, const Items::ItemsManager& items) {
  for (const auto& item : equipments.GetEquippedItems()) {
    // The marker sits on the item data rather than on the owned item, hence this lookup; a worn
    // item without data is passed over.
    const auto data = items.GetItemData(item->DataId());
    if (data && data->ContainAttribute<Fundamentals::StaticsTag, TType>()) return item;
  }
  return nullptr;
}

}  // namespace

void StatsManager::Construct(Items::ItemsManager& itemsManager, EquipmentsUpgradeManager& equipmentsUpgradeManager,
                             IEquipmentsManager& equipmentsManager) {
  _itemsManager = &itemsManager;
  _equipmentsUpgradeManager = &equipmentsUpgradeManager;
  _equipmentsManager = &equipmentsManager;
}

float StatsManager::GetDps() const {
  const auto weapon = _equipmentsManager->GetEquippedItem<MainWeaponAttribute>();
  return weapon ? _equipmentsUpgradeManager->GetUpgradeValues(*weapon).StatValue() : 0.0f;
}

float StatsManager::GetBagModifier() const {
  const auto bag = FirstWorn<Items::BagTypeAttribute>(*_equipmentsManager, *_itemsManager);
  return bag ? _equipmentsUpgradeManager->GetUpgradeValues(*bag).StatValue() : 1.0f;
}

float StatsManager::GetSkillsScale() const {
  const auto weapon = _equipmentsManager->GetEquippedItem<MainWeaponAttribute>();
  if (!weapon) return 1.0f;
  float reference = 0.0f;
  try {
    reference = _equipmentsUpgradeManager->GetBaseDPS(*weapon);
  } catch (const std::out_of_range& error) {
    // A weapon type without a reference item ends here, so the skills stay usable at their base
    // strength.
    Engine::Log::Warning("The skills keep scale 1: {}", error.what());
    return 1.0f;
  }
  // A reference of 0 (or a broken one) would make the scale infinite or NaN.
  if (!(reference > 0.0f)) {
    Engine::Log::Warning("The skills keep scale 1: the reference damage per second of \"{}\" is not above 0",
                         weapon->DataId());
    return 1.0f;
  }
  // With 120 damage per second, a bag of 1.25 and a reference of 100 the scale is 120 x 1.25 / 100
  // = 1.5.
  return GetDps() * GetBagModifier() / reference;
}

// A multiplier of 1.125 is 12.5 percent and reads "13%".
std::string StatsManager::GetBagModifierInPercentString() const {
  return std::to_string(static_cast<long long>(std::round(GetBagModifierInPercent()))) + "%";
}

// Truncation happens per item, before the sum: 10.6 and 5.6 give 10 + 5 = 15, not 16. A missing
// piece adds 0.
int StatsManager::GetEquipmentHp() const {
  int total = 0;
  if (const auto armour = FirstWorn<Items::ArmorTypeAttribute>(*_equipmentsManager, *_itemsManager))
    total += static_cast<int>(_equipmentsUpgradeManager->GetUpgradeValues(*armour).StatValue());
  if (const auto hat = FirstWorn<Items::HatTypeAttribute>(*_equipmentsManager, *_itemsManager))
    total += static_cast<int>(_equipmentsUpgradeManager->GetUpgradeValues(*hat).StatValue());
  return total;
}

}  // namespace Implementations::Gear
