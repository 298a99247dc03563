/*
 * Splits an amount into equal steps plus a remainder.
 */
#include "Interplay/Basics/DiscoveryPaymentPlan.h"

namespace Implementations::Interplay {

DiscoveryPaymentPlan DiscoveryPaymentPlan::For(int amount, int moveCount) {
  if (amount <= 0) return {};
  if (moveCount <= 0) return {.stepAmount = 0, .stepCount = 0, .rest = amount};
  // Rounding up keeps stepCount within moveCount: 10 over 4 moves gives 3 steps of 3, rest 1.
  const int stepAmount = (amount + moveCount - 1) / moveCount;
  return {.stepAmount = stepAmount, .stepCount = amount / stepAmount, .rest = amount % stepAmount};
}

}  // namespace Implementations::Interplay
