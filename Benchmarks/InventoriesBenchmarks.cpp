// The inventories under a large collection: 10,000 items added across five
// inventories and every second entry taken out again (3,755 removals), every
// change queueing a save of the whole record, then the frames that let the one
// debounced write land.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Database/Basics/DatabaseConfig.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Inventories/Basics/InventoriesConfig.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Inventories/Installers/InventoriesTypes.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsConfig.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/StorageTypeAttribute.h"
#include "Support/FakeStorage.h"

namespace {

using namespace Implementations;

constexpr int kInventories = 5;
constexpr int kItemsPerInventory = 2000;  // 1,500 weapon pieces and 500 stackable adds
// The name under which the fake storage is asked for the record. It goes with the database key
// "Inventories" set below, so the two have to change together.
constexpr const char* kFile = "Inventories.database";

// Builds one item definition from its id and storage type. The id is the text that AddItem is
// called with later, so the spelling must agree in both places.
std::shared_ptr<Items::ItemData> Kind(const std::string& id, Items::StorageType storage) {
  auto data = std::make_shared<Items::ItemData>();
  data->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(nullptr,
                                                                          std::make_shared<Fundamentals::IdAttribute>(id));
  data->AddAttribute<Fundamentals::StaticsTag, Items::StorageTypeAttribute>(
      nullptr, std::make_shared<Items::StorageTypeAttribute>(storage));
  return data;
}

// Each iteration gets its own storage, database and managers, built with the timer paused, because
// items left from an earlier iteration would make the next one start with a fuller record.
void BM_TenThousandItemsAcrossFiveInventoriesOneWrite(benchmark::State& state) {
  Inventories::RegisterInventoriesTypes(Engine::TypeRegistry::Instance());
  // Declared outside the loop so that they outlive each iteration's storage; they are overwritten
  // each time, and the counters show the last iteration.
  std::size_t recordBytes = 0;
  std::size_t writes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Declared first and therefore destroyed last, after the storage and the managers of the same
    // iteration.
    auto world = std::make_unique<Engine::FrameLoop>();
    TestSupport::FakeStorage storage;
    Database::DatabaseManager database;
    auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
    // This delay and the 40 frames run at the end belong together: at 1/60 s a frame, 0.5 s is 30
    // frames and 40 frames are about 0.67 s. A longer delay needs more frames, or the write falls
    // outside the iteration.
    databaseConfig->SetProvidingDelaySeconds(0.5);
    database.Construct(databaseConfig, storage, "bench");
    auto itemsConfig = std::make_shared<Items::ItemsConfig>();
    // The storage types decide the shape of the record: pistols take an entry each, while Bucks
    // and Weapon Scroll each gather in a single stack per inventory.
    itemsConfig->SetItemsDatas({Kind("Bucks", Items::StorageType::Stackable),
                                Kind("Weapon Scroll", Items::StorageType::Stackable),
                                Kind("Weapon Pistol", Items::StorageType::NonStackable)});
    Items::ItemsManager items;
    items.Construct(itemsConfig);
    auto inventoriesConfig = std::make_shared<Inventories::InventoriesConfig>();
    inventoriesConfig->SetInventoryDatabaseKey("Inventories");
    inventoriesConfig->SetInventoryDefaultId("Inventory 0");
    Inventories::InventoriesManager inventories;
    inventories.Construct(inventoriesConfig, items, database);
    inventories.Initialize();  // the first start: an empty seed, whose queued save joins the one below
    state.ResumeTiming();

    // No frame runs during the adds and removals, so virtual time stands still and all their saves
    // fall into the same delay.
    for (int i = 0; i < kInventories; ++i) {
      const std::string id = "Inventory " + std::to_string(i);
      for (int n = 0; n < kItemsPerInventory; ++n) {
        // Every fourth add is stackable, alternating between the two kinds: n = 3 adds Bucks, n =
        // 7 Weapon Scroll, n = 11 Bucks again. Of 2,000 adds that is 250 of each, so both stacks
        // reach 1,250.
        if (n % 4 == 3)
          inventories.AddItem(id, n % 8 == 3 ? "Bucks" : "Weapon Scroll", 5);
        else
          inventories.AddItem(id, "Weapon Pistol", 1);
      }
    }
    for (int i = 0; i < kInventories; ++i) {
      const std::string id = "Inventory " + std::to_string(i);
      // The ids are held in a separate vector, so removing entries does not shift the positions
      // that the loop steps through.
      std::vector<std::string> uniqueIds = inventories.GetItemsIds(id);
      // With 1,500 pistols and two stacks there are 1,502 ids; steps of two take 751 of them,
      // which over five inventories gives 3,755. Passing the entry's whole amount takes out a
      // stack completely instead of reducing it.
      for (std::size_t n = 0; n < uniqueIds.size(); n += 2)
        inventories.RemoveItem(id, uniqueIds[n], inventories.GetItemAmount(id, uniqueIds[n]));
    }
    world->RunVirtualFrames(40);  // past the 0.5 s debounce: the one write of the record

    state.PauseTiming();
    // Read with the timer paused, so that inspecting the storage does not count towards the
    // measured time.
    writes = storage.WritesOf(kFile).size();
    recordBytes = storage.files[kFile].size();
    state.ResumeTiming();
  }
  state.counters["writes"] = static_cast<double>(writes);
  state.counters["record_bytes"] = static_cast<double>(recordBytes);
}
BENCHMARK(BM_TenThousandItemsAcrossFiveInventoriesOneWrite)->Unit(benchmark::kMillisecond);

// The text of that record alone: five inventories of 1,500 weapon pieces and two stacks each.
void BM_InventoriesRecordText(benchmark::State& state) {
  Inventories::RegisterInventoriesTypes(Engine::TypeRegistry::Instance());
  // This loop is never stepped, so no frame work mixes with the timing of the text.
  Engine::FrameLoop loop;
  TestSupport::FakeStorage storage;
  Database::DatabaseManager database;
  database.Construct(std::make_shared<Database::DatabaseConfig>(), storage, "bench");
  auto itemsConfig = std::make_shared<Items::ItemsConfig>();
  itemsConfig->SetItemsDatas({Kind("Bucks", Items::StorageType::Stackable),
                              Kind("Weapon Scroll", Items::StorageType::Stackable),
                              Kind("Weapon Pistol", Items::StorageType::NonStackable)});
  Items::ItemsManager items;
  items.Construct(itemsConfig);
  auto inventoriesConfig = std::make_shared<Inventories::InventoriesConfig>();
  inventoriesConfig->SetInventoryDatabaseKey("Inventories");
  inventoriesConfig->SetInventoryDefaultId("Inventory 0");
  Inventories::InventoriesManager inventories;
  inventories.Construct(inventoriesConfig, items, database);
  inventories.Initialize();
  // Nothing is removed here, so the record keeps 1,502 entries per inventory, 7,510 in all, twice
  // the 3,755 that remain after the removals in the benchmark above.
  for (int i = 0; i < kInventories; ++i) {
    const std::string id = "Inventory " + std::to_string(i);
    for (int n = 0; n < 1500; ++n) inventories.AddItem(id, "Weapon Pistol", 1);
    inventories.AddItem(id, "Bucks", 100);
    inventories.AddItem(id, "Weapon Scroll", 10);
  }
  std::size_t bytes = 0;
  // The inventories do not change between iterations, so each pass serializes the same contents
  // and the last size stands for all of them. Handing the text's pointer to DoNotOptimize keeps
  // the compiler from dropping the work as unused.
  for (auto _ : state) {
    const std::string text = inventories.SerializeRecord();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_InventoriesRecordText)->Unit(benchmark::kMillisecond);

}  // namespace
