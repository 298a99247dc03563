#pragma once

namespace Implementations::Interplay {

/// How one accepted item's amount is paid into a discovery space: `stepCount` flights of
/// `stepAmount` each, then one flight of `rest` when it is at least 1.
struct DiscoveryPaymentPlan {
  int stepAmount = 0;
  int stepCount = 0;
  int rest = 0;

  /// The step amount is the amount divided by `moveCount` rounded up; the rest is what the
  /// whole steps leave. A move count of 0 (or less) pays the whole amount as the rest; an
  /// amount of 0 or less pays nothing.
  static DiscoveryPaymentPlan For(int amount, int moveCount);
};

}  // namespace Implementations::Interplay
