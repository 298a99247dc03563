#include "Purchases/Basics/PurchasesService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Services::Purchases {

void PurchasesService::Construct(std::vector<std::shared_ptr<IPriceHandler>> handlers) {
  _priceHandlers.clear();
  for (const auto& handler : handlers) {
    if (!handler) continue;
    const std::type_index type = handler->PriceType();
    const bool taken = std::any_of(_priceHandlers.begin(), _priceHandlers.end(),
                                   [&](const auto& entry) { return entry.first == type; });
    if (taken) {
      const Engine::TypeInfo* info = _registry->Find(type);
      throw std::invalid_argument("PurchasesService: two price handlers serve " +
                                  (info ? info->name : std::string(type.name())) + "; list one handler per class");
    }
    _priceHandlers.emplace_back(type, handler);
    handler->Initialize();
  }
}

std::shared_ptr<IPriceHandler> PurchasesService::GetPriceHandler(const IPrice& price) {
  const std::type_index type = typeid(price);
  for (const auto& [registered, handler] : _priceHandlers)
    if (registered == type) return handler;
  const Engine::TypeInfo* info = _registry->Find(type);
  if (info == nullptr) return nullptr;
  for (const auto& [registered, handler] : _priceHandlers) {
    for (const Engine::TypeInfo* base = info->base; base != nullptr; base = base->base) {
      if (base->type != registered) continue;
      std::shared_ptr<IPriceHandler> found = handler;
      _priceHandlers.emplace_back(type, found);
      return found;
    }
  }
  return nullptr;
}

std::shared_ptr<IPriceStatus> PurchasesService::GetPriceStatus(const std::shared_ptr<IPrice>& price) {
  auto handler = price ? GetPriceHandler(*price) : nullptr;
  return handler ? handler->GetPriceStatus(price) : nullptr;
}

Engine::Task<bool> PurchasesService::CanPurchase(std::shared_ptr<IPrice> price) {
  auto handler = price ? GetPriceHandler(*price) : nullptr;
  if (!handler) co_return false;
  co_return co_await handler->CanPurchase(std::move(price));
}

Engine::Task<bool> PurchasesService::TryPurchase(std::shared_ptr<IPrice> price) {
  auto handler = price ? GetPriceHandler(*price) : nullptr;
  if (!handler) co_return false;
  co_return co_await handler->TryPurchase(std::move(price));
}

}  // namespace Services::Purchases
