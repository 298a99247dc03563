/*
 * Fills the given registry with the purchase types, after the types of the two modules called on
 * first.
 */
#include "Purchases/Installers/PurchaseServicesTypes.h"

#include "Engine/Injection/InjectionTypes.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Purchases/Basics/IPrice.h"
#include "Purchases/Basics/IPriceHandler.h"
#include "Purchases/Installers/PurchasesServiceInstaller.h"

namespace Services::Purchases {

void RegisterPurchaseServicesTypes(Engine::TypeRegistry& registry) {
  Implementations::Fundamentals::RegisterFundamentalsTypes(registry);
  Engine::RegisterInjectionTypes(registry);
  // The price classes are named here for the registry; the handler objects themselves reach the
  // service through its Construct.
  Engine::RegisterTypes<IPrice, IPriceStatus, IPriceHandler,
                        PurchasesServiceInstaller>(registry);
}

}  // namespace Services::Purchases
