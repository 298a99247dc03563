#pragma once

#include <memory>

#include "Engine/Tasks/Task.h"
#include "Purchases/Basics/IPrice.h"

namespace Services::Purchases {

/// Routes a price to the handler of its class.
class IPurchasesService {
 public:
  virtual ~IPurchasesService() = default;
  /// The handler's status, or null when no handler serves the price.
  virtual std::shared_ptr<IPriceStatus> GetPriceStatus(const std::shared_ptr<IPrice>& price) = 0;
  /// The handler's answer; false when no handler serves the price.
  virtual Engine::Task<bool> CanPurchase(std::shared_ptr<IPrice> price) = 0;
  /// The handler's payment; false when no handler serves the price.
  virtual Engine::Task<bool> TryPurchase(std::shared_ptr<IPrice> price) = 0;
};

}  // namespace Services::Purchases
