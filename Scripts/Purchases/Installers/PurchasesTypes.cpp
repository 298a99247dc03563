/*
 * Registers the types that a purchase setup is built from, in order of dependence: inventories,
 * then the purchase services, then the prices, handlers and installer of this module.
 */
#include "Purchases/Installers/PurchasesTypes.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "Purchases/Basics/InAppPrice.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Purchases/Basics/UpgradePrice.h"
#include "Purchases/Basics/VoidPrice.h"
#include "Purchases/Installers/PurchaseServicesTypes.h"
#include "Purchases/Installers/PurchasesManagerInstaller.h"
#include "Purchases/Specifics/Handlers/ItemPriceHandler.h"
#include "Purchases/Specifics/Handlers/TestInAppPriceHandler.h"
#include "Purchases/Specifics/Handlers/VoidPriceHandler.h"

namespace Implementations::Purchases {

void RegisterPurchasesTypes(Engine::TypeRegistry& registry) {
  Inventories::RegisterInventoriesTypes(registry);
  Services::Purchases::RegisterPurchaseServicesTypes(registry);
  // ItemPrice is listed before UpgradePrice, which derives from it. UpgradePrice has no handler of
  // its own in the list, since ItemPriceHandler accepts it as an ItemPrice.
  Engine::RegisterTypes<ItemPrice, UpgradePrice, VoidPrice, InAppPrice, ItemPriceHandler, VoidPriceHandler,
                        TestInAppPriceHandler, PurchasesManagerInstaller>(registry);
}

}  // namespace Implementations::Purchases
