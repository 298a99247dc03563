/*
 * Registers the items, inventories, progress, purchases and rewards services that the start-up
 * menu resolves from a container. Small configs are built in place, while the level progress
 * config is loaded from the world's content.
 */
#include "Support/StartUpEconomyServices.h"

#include <memory>
#include <string>

#include "Data/Basics/DataManager.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Purchases/Basics/PurchasesManager.h"
#include "Rewards/Basics/RewardsManager.h"
#include "Services/Purchases/Basics/PurchasesService.h"
#include "Services/Rewards/Basics/RewardsService.h"
#include "Support/EconomyWorld.h"
#include "UI/Basics/IUiManager.h"

namespace TestSupport {

using namespace Implementations;

// `ProgressLevelManager` is constructed with a levels and a database manager, which are not
// registered here, so the builder has to get them from the caller.
void RegisterStartUpEconomyServices(Engine::ContainerBuilder& builder, SceneWorld& world) {
  // The menu's counters read the inventories: the bucks in the default inventory "Main".
  auto itemsConfig = std::make_shared<Items::ItemsConfig>();
  itemsConfig->SetItemsDatas({MakeItemData("Bucks", Items::StorageType::Stackable)});
  auto inventoriesConfig = std::make_shared<Inventories::InventoriesConfig>();
  inventoriesConfig->SetInventoryDatabaseKey("Inventories");
  inventoriesConfig->SetInventoryDefaultId("Main");
  // The config is bound by parameter name, so this string has to match the name the manager
  // declares.
  builder.RegisterEntryPoint<Items::ItemsManager>().AsSelf().WithParameter("itemsConfig", itemsConfig);
  builder.RegisterEntryPoint<Inventories::InventoriesManager>().AsSelf().WithParameter("inventoriesConfig",
                                                                                      inventoriesConfig);
  // The main menu's screens read the level progress, and open cases and sell offers: the
  // managers over the game's configurations, with no price or reward handlers.
  builder.Register<Events::EventsManager>().AsSelf();
  // Registered under both types because the progress manager takes the concrete class, while other
  // code can ask for the interface.
  builder.RegisterEntryPoint<Gameplay::GameplayManager>().AsSelf().As<Gameplay::IGameplayState>();
  // The asset is loaded during registration, not on resolve, so the world's content has to offer
  // "ProgressLevelConfig" before this call.
  builder.RegisterInstance(world.content.Assets().Load<Levels::ProgressLevelConfig>("ProgressLevelConfig")).AsSelf();
  builder.RegisterEntryPoint<Levels::ProgressLevelManager>().AsSelf();
  builder.Register<Services::Rewards::RewardsService>().As<Services::Rewards::IRewardsService>().AsSelf();
  builder.Register<Services::Purchases::PurchasesService>().As<Services::Purchases::IPurchasesService>().AsSelf();
  builder.RegisterEntryPoint<Purchases::PurchasesManager>().AsSelf();
  // This config is default-constructed here, so no level rewards are filled in.
  builder.RegisterEntryPoint<Rewards::RewardsManager>().AsSelf().WithParameter(
      "levelsRewardsConfig", std::make_shared<Rewards::LevelsRewardsConfig>());
}

}  // namespace TestSupport
