#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/IData.h"
#include "Gear/Basics/UpgradeData.h"
#include "Items/Basics/ItemData.h"

namespace Implementations::Gear {

/// An item kind's stat and upgrade prices at one level L. The base stat b is the kind's
/// first `PlayerStatsAttribute` under `CharacteristicsTag` (0 without one), m the record's
/// stats modifier; the prices of the level are a + (L - 1) x s of each upgrade price.
/// Sums are added one step at a time in single precision, as the shown figures are.
class UpgradeValues : public Engine::Registered<UpgradeValues, Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.UpgradeValues, Game";

  UpgradeValues(std::shared_ptr<const Items::ItemData> itemData, std::shared_ptr<const UpgradeData> upgradeData,
                int level);

  int Level = 1;

  float BaseStatValue() const;
  float StatModifier() const;
  /// b x m, what one upgrade adds.
  float StatIncrementValue() const;
  /// b x m added for the levels 2 to L (0 at level 1).
  float TotalIncrementValue() const;
  /// b + `TotalIncrementValue`.
  float StatValue() const;
  int MaxLevel() const;

  std::shared_ptr<Purchases::UpgradePrice> ScrollItemPrice() const;
  std::shared_ptr<Purchases::UpgradePrice> SoftItemPrice() const;
  int BaseScrollValue() const;
  int ScrollIncrementValue() const;
  int BaseSoftValue() const;
  int SoftIncrementValue() const;
  /// The prices of the next upgrade from level L.
  int ScrollValue() const { return GetScrollValue(Level); }
  int SoftValue() const { return GetSoftValue(Level); }
  /// The prices of the upgrade from `level`.
  int GetScrollValue(int level) const;
  int GetSoftValue(int level) const;
  /// What the upgrades from level 1 up to L cost.
  int GetScrollMultipleValue() const;
  int GetSoftMultipleValue() const;

  const std::shared_ptr<const Items::ItemData>& ItemData() const { return _itemData; }
  const std::shared_ptr<const UpgradeData>& Data() const { return _upgradeData; }

 private:
  std::shared_ptr<const Items::ItemData> _itemData;
  std::shared_ptr<const UpgradeData> _upgradeData;
};

}  // namespace Implementations::Gear
