/*
 * Turns an equipment item's upgrade numbers into display text. StatOf reads the stat from the
 * upgrade manager, IsBag looks for the bag marker in the item's static data, and the two text
 * methods use IsBag to choose between a percentage and a whole number. Construct supplies the
 * managers these lookups go through.
 */
#include "InventoryUI/Specifics/ItemStatTexts.h"

#include <cmath>

#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/StatsManager.h"
#include "Gear/Basics/UpgradeValues.h"
#include "Items/Basics/Item.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"

namespace Implementations::InventoryUI {

void ItemStatTexts::Construct(std::shared_ptr<Items::ItemsManager> itemsManager,
                              std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager,
                              std::shared_ptr<Gear::StatsManager> statsManager) {
  _itemsManager = std::move(itemsManager);
  _equipmentsUpgradeManager = std::move(equipmentsUpgradeManager);
  _statsManager = std::move(statsManager);
}

std::string ItemStatTexts::WholeNumber(float value) {
  // Rounding comes before the cast, which alone would drop the fraction: 12.7 gives "13", not
  // "12".
  return std::to_string(static_cast<long long>(std::round(value)));
}

float ItemStatTexts::StatOf(const Items::Item& item) const {
  // The data is checked first, so GetUpgradeValues is not asked about a kind that has none.
  if (!_equipmentsUpgradeManager || !_equipmentsUpgradeManager->GetUpgradeData(item.DataId())) return 0.0f;
  return _equipmentsUpgradeManager->GetUpgradeValues(item).StatValue();
}

bool ItemStatTexts::IsBag(const Items::Item& item) const {
  const auto data = _itemsManager ? _itemsManager->GetItemData(item.DataId()) : nullptr;
  return data && data->GetAttribute<Fundamentals::StaticsTag, Items::BagTypeAttribute>();
}

std::string ItemStatTexts::WornStatText(const Items::Item& item) const {
  return IsBag(item) && _statsManager ? _statsManager->GetBagModifierInPercentString() : WholeNumber(StatOf(item));
}

std::string ItemStatTexts::StatText(const Items::Item& item, float value, bool isMultiplierStep) const {
  if (!IsBag(item)) return WholeNumber(value);
  // A multiplier includes the base 1 and a step does not: 1.4 becomes 0.4 and reads "40%", while a
  // step of 0.1 is used as it is and reads "10%".
  return WholeNumber((isMultiplierStep ? value : value - 1.0f) * 100.0f) + "%";
}

}  // namespace Implementations::InventoryUI
