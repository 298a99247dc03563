/*
 * Wires the database, item and inventory managers over an in-memory store, with a fixed set of
 * item kinds. The constructor only configures them; Start initialises the inventories, so a test
 * can place saved records in between.
 */
#include "Support/EconomyWorld.h"

#include "Engine/Core/TypeRegistry.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "Items/Specifics/Attributes/StorageTypeAttribute.h"

namespace TestSupport {

using namespace Implementations;

// Both attributes are filed under the same statics tag, as fixed traits of the item kind.
std::shared_ptr<Items::ItemData> MakeItemData(const std::string& id, Items::StorageType storage) {
  auto data = std::make_shared<Items::ItemData>();
  data->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr,
                                                                          std::make_shared<Fundamentals::IdAttribute>(id));
  data->AddAttribute<Fundamentals::StaticsTag, Items::StorageTypeAttribute>(
      nullptr, std::make_shared<Items::StorageTypeAttribute>(storage));
  return data;
}

EconomyWorld::EconomyWorld() {
  Inventories::RegisterInventoriesTypes(Engine::TypeRegistry::Instance());
  auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
  databaseConfig->SetProvidingDelaySeconds(0.5);
  database.Construct(databaseConfig, storage, "test");
  itemsConfig = std::make_shared<Items::ItemsConfig>();
  itemsConfig->SetItemsDatas({MakeItemData("Bucks", Items::StorageType::Stackable),
                              MakeItemData("Weapon Scroll", Items::StorageType::Stackable),
                              MakeItemData("Baseball Cards", Items::StorageType::Stackable),
                              MakeItemData("Pistol", Items::StorageType::NonStackable),
                              MakeItemData("Rifle", Items::StorageType::NonStackable)});
  // The items and the database are constructed before the inventories, which are handed both.
  items.Construct(itemsConfig);
  inventoriesConfig = std::make_shared<Inventories::InventoriesConfig>();
  // This key gives the saved file its name: "Inventories" is stored as kInventoriesFile,
  // "Inventories.database".
  inventoriesConfig->SetInventoryDatabaseKey("Inventories");
  inventoriesConfig->SetInventoryDefaultId("Main");
  inventories.Construct(inventoriesConfig, items, database);
}

void EconomyWorld::Start() { inventories.Initialize(); }

}  // namespace TestSupport
