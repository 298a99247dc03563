#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/AttributableAssetData.h"
#include "Purchases/Basics/UpgradePrice.h"

namespace Implementations::Gear {

/// The upgrade record of one item kind (or of one support level). Under `StaticsTag`:
/// `ItemAttribute` (the item data id), `MaxLevelAttribute`, `PlayerStatsModifierAttribute`
/// (the share of the base stat gained per level) or `UpgradeStatsModifierAttribute` (a
/// support's scale), and the prices `ScrollsPriceAttribute`, `SoftPriceAttribute` or
/// `ShardsPriceAttribute`.
class UpgradeData : public Engine::Registered<UpgradeData, Fundamentals::AttributableAssetData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.UpgradeData, Game";

  UpgradeData() = default;

  /// The `ItemAttribute` value, "" when there is none.
  std::string ItemId() const;
  /// The `MaxLevelAttribute` value, 0 when there is none.
  int MaxLevel() const;
  /// The `PlayerStatsModifierAttribute` value, 0 when there is none.
  float StatsModifier() const;
  /// The scroll and soft prices as upgrade prices; null when absent or of another kind.
  std::shared_ptr<Purchases::UpgradePrice> ScrollPrice() const;
  std::shared_ptr<Purchases::UpgradePrice> SoftPrice() const;
};

}  // namespace Implementations::Gear
