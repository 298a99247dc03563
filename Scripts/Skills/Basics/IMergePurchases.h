#pragma once

#include "Skills/Basics/UpgradeGameplayData.h"

namespace Implementations::Skills {

/// What the merge store needs of the economy: the prices of a merge level, checked
/// and paid at once (the answer is never awaited).
class IMergePurchases {
 public:
  virtual ~IMergePurchases() = default;
  /// True when every price of the level can be paid now; true for a level without prices.
  virtual bool CanPurchase(const UpgradeGameplayData& level) = 0;
  /// Pays every price of the level, all or none; false leaves nothing paid.
  virtual bool TryPurchase(const UpgradeGameplayData& level) = 0;
};

}  // namespace Implementations::Skills
