/*
 * Adds the case, offer and support-upgrade managers to a container builder as entry points,
 * handing each its configuration asset as a named parameter. The configurations are loaded from
 * the world's catalogue while the function runs, not when the managers are resolved, so the
 * catalogue's index has to be loaded before the call. Nothing is built here: the caller adds its
 * other registrations to the same builder and builds the root afterwards.
 */
#include "Support/StartUpShopServices.h"

#include <memory>

#include "Cases/Basics/CasesManager.h"
#include "Data/Basics/DataManager.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Gear/Basics/SupportsUpgradeConfig.h"
#include "Gear/Basics/SupportsUpgradeManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Offers/Basics/OffersManager.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "UI/Basics/IUiManager.h"
#include "Units/Basics/UnitsManager.h"

namespace TestSupport {

using namespace Implementations;

void RegisterStartUpShopServices(Engine::ContainerBuilder& builder, SceneWorld& world) {
  builder.RegisterEntryPoint<Cases::CasesManager>().AsSelf().WithParameter(
      "casesConfig", world.content.Assets().Load<Cases::CasesConfig>("CasesConfig"));
  builder.RegisterEntryPoint<Offers::OffersManager>().AsSelf().WithParameter(
      "config", world.content.Assets().Load<Offers::OffersConfig>("OffersConfig"));
  // The supports panel reads and buys the support levels.
  builder.RegisterEntryPoint<Gear::SupportsUpgradeManager>().AsSelf().WithParameter(
      "upgradeConfig", world.content.Assets().Load<Gear::SupportsUpgradeConfig>("SupportsUpgradeConfig"));
}

}  // namespace TestSupport
