/*
 * Works out stats and upgrade prices for one item kind from its item data and upgrade record, both
 * of which may be null and then count as 0. Nothing is cached: each getter reads the record again,
 * so a change of `Level` shows in the next call. The scroll and soft sides run through the same
 * price helper.
 */
#include "Gear/Basics/UpgradeValues.h"

#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace Implementations::Gear {
namespace {

// Adds the step once for each level above 1, then the base amount: with amount 100 and step 50,
// level 3 gives 50 + 50 + 100 = 200. Level 1 or lower gives the bare amount, and a null price
// gives 0.
int PriceAt(const Purchases::UpgradePrice* price, int level) {
  if (!price) return 0;
  float sum = 0.0f;
  for (int i = 1; i < level; ++i) sum += static_cast<float>(price->ProgressionStep());
  return static_cast<int>(sum + static_cast<float>(price->Amount()));
}

}  // namespace

UpgradeValues::UpgradeValues(std::shared_ptr<const Items::ItemData> itemData,
                             std::shared_ptr<const UpgradeData> upgradeData, int level)
    : Level(level), _itemData(std::move(itemData)), _upgradeData(std::move(upgradeData)) {}

float UpgradeValues::BaseStatValue() const {
  if (!_itemData) return 0.0f;
  const auto stat = _itemData->GetAttribute<Equipments::CharacteristicsTag, Equipments::PlayerStatsAttribute>();
  return stat ? stat->Value() : 0.0f;
}

float UpgradeValues::StatModifier() const { return _upgradeData ? _upgradeData->StatsModifier() : 0.0f; }

float UpgradeValues::StatIncrementValue() const { return BaseStatValue() * StatModifier(); }

// Repeated addition can round differently from one multiplication, so a closed formula could
// change the last digits. Base 10 with modifier 0.5 at level 3 adds 5 twice, giving 10.
float UpgradeValues::TotalIncrementValue() const {
  const float step = StatIncrementValue();
  float sum = 0.0f;
  for (int level = 2; level <= Level; ++level) sum += step;
  return sum;
}

float UpgradeValues::StatValue() const { return TotalIncrementValue() + BaseStatValue(); }

int UpgradeValues::MaxLevel() const { return _upgradeData ? _upgradeData->MaxLevel() : 0; }

std::shared_ptr<Purchases::UpgradePrice> UpgradeValues::ScrollItemPrice() const {
  return _upgradeData ? _upgradeData->ScrollPrice() : nullptr;
}
std::shared_ptr<Purchases::UpgradePrice> UpgradeValues::SoftItemPrice() const {
  return _upgradeData ? _upgradeData->SoftPrice() : nullptr;
}

int UpgradeValues::BaseScrollValue() const { return ScrollItemPrice() ? ScrollItemPrice()->Amount() : 0; }
int UpgradeValues::ScrollIncrementValue() const { return ScrollItemPrice() ? ScrollItemPrice()->ProgressionStep() : 0; }
int UpgradeValues::BaseSoftValue() const { return SoftItemPrice() ? SoftItemPrice()->Amount() : 0; }
int UpgradeValues::SoftIncrementValue() const { return SoftItemPrice() ? SoftItemPrice()->ProgressionStep() : 0; }

int UpgradeValues::GetScrollValue(int level) const { return PriceAt(ScrollItemPrice().get(), level); }
int UpgradeValues::GetSoftValue(int level) const { return PriceAt(SoftItemPrice().get(), level); }

// `Level` itself is left out, since its price pays for the step beyond it. With amount 100 and
// step 50, level 4 sums 100 + 150 + 200 = 450.
int UpgradeValues::GetScrollMultipleValue() const {
  float sum = 0.0f;
  for (int level = 1; level < Level; ++level) sum += static_cast<float>(GetScrollValue(level));
  return static_cast<int>(sum);
}

int UpgradeValues::GetSoftMultipleValue() const {
  float sum = 0.0f;
  for (int level = 1; level < Level; ++level) sum += static_cast<float>(GetSoftValue(level));
  return static_cast<int>(sum);
}

}  // namespace Implementations::Gear
