#pragma once

#include <memory>
#include <string>

namespace Implementations::Gear {
class EquipmentsUpgradeManager;
class StatsManager;
}  // namespace Implementations::Gear
namespace Implementations::Items {
class Item;
class ItemsManager;
}  // namespace Implementations::Items

namespace Implementations::InventoryUI {

/// The stat views the equip and upgrade popups share for an equipment item: its stat at its
/// level, and the texts they show for it in the "0" number format (the nearest whole number,
/// halves away from zero), a bag's as a bonus in per cent. Any manager may be missing: an
/// item kind without upgrade data has stat 0, and without item data nothing is a bag.
class ItemStatTexts {
 public:
  void Construct(std::shared_ptr<Items::ItemsManager> itemsManager,
                 std::shared_ptr<Gear::EquipmentsUpgradeManager> equipmentsUpgradeManager,
                 std::shared_ptr<Gear::StatsManager> statsManager);

  /// The item's upgraded stat at its level; 0 without upgrade data.
  float StatOf(const Items::Item& item) const;
  bool IsBag(const Items::Item& item) const;
  /// The stat of a worn item: a bag's as the worn bag bonus ("25%"), any other as its stat.
  std::string WornStatText(const Items::Item& item) const;
  /// `value` as a stat of `item`: for a bag, the bonus of the multiplier `value` ("1.25" is
  /// "25%") or, with `isMultiplierStep`, the step itself ("0.05" is "5%").
  std::string StatText(const Items::Item& item, float value, bool isMultiplierStep = false) const;
  /// The "0" number format.
  static std::string WholeNumber(float value);

 private:
  std::shared_ptr<Items::ItemsManager> _itemsManager;
  std::shared_ptr<Gear::EquipmentsUpgradeManager> _equipmentsUpgradeManager;
  std::shared_ptr<Gear::StatsManager> _statsManager;
};

}  // namespace Implementations::InventoryUI
