#pragma once

#include <string_view>

#include "Purchases/Basics/ItemPrice.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Purchases {

/// An item price that grows with the level bought: `Amount` + (level - 1) x `ProgressionStep`.
/// Paid through the item-price handler with its stored amount.
class UpgradePrice : public Engine::Registered<UpgradePrice, ItemPrice> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Purchases.UpgradePrice, Game";

  UpgradePrice() = default;
  UpgradePrice(std::string itemId, int amount, int progressionStep)
      : Registered(std::move(itemId), amount), _progressionStep(progressionStep) {}

  int ProgressionStep() const { return _progressionStep; }
  void SetProgressionStep(int step) { _progressionStep = step; }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  int _progressionStep = 0;
};

}  // namespace Implementations::Purchases
