/*
 * Forwards price queries and payments to the purchases service, adding no checks of its own and
 * holding no state but a pointer to that service.
 */
#pragma once

#include <memory>

#include "Engine/Injection/IInitializable.h"
#include "Purchases/Basics/IPurchasesService.h"

namespace Implementations::Purchases {

/// The game's door to the purchases service: every cost is checked and paid through it.
class PurchasesManager : public Engine::IInitializable {
 public:
  // The service is borrowed, not owned, so it has to outlive this manager. This must run before
  // the three forwarding methods, which use the pointer directly.
  void Construct(Services::Purchases::IPurchasesService& purchasesService) { _purchasesService = &purchasesService; }
  void Initialize() override {}

  std::shared_ptr<Services::Purchases::IPriceStatus> GetPriceStatus(
      const std::shared_ptr<Services::Purchases::IPrice>& price) {
    return _purchasesService->GetPriceStatus(price);
  }
  Engine::Task<bool> CanPurchase(std::shared_ptr<Services::Purchases::IPrice> price) {
    return _purchasesService->CanPurchase(std::move(price));
  }
  Engine::Task<bool> TryPurchase(std::shared_ptr<Services::Purchases::IPrice> price) {
    return _purchasesService->TryPurchase(std::move(price));
  }

 private:
  Services::Purchases::IPurchasesService* _purchasesService = nullptr;
};

}  // namespace Implementations::Purchases
