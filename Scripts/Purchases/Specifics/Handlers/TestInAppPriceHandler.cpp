/*
 * Refuses every purchase it is given, so a caller that grants rewards only after payment grants
 * none.
 */
#include "Purchases/Specifics/Handlers/TestInAppPriceHandler.h"

#include "Engine/Core/Log.h"

namespace Implementations::Purchases {

Engine::Task<bool> TestInAppPriceHandler::TryPurchase(std::shared_ptr<Services::Purchases::IPrice> price) {
  // A null price or one of another class casts to null and is refused without a warning.
  const auto* inApp = dynamic_cast<const InAppPrice*>(price.get());
  if (inApp)
    Engine::Log::Warning("Store purchase \"{}\" refused: the game has no store connection, so nothing is paid and "
                         "nothing is granted",
                         inApp->InAppId());
  co_return false;
}

}  // namespace Implementations::Purchases
