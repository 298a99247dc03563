#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Basics/StorageType.h"
#include "Support/FakeStorage.h"

namespace TestSupport {

/// An item kind with an id and a storage type (and, for tests of kinds, no other attribute).
std::shared_ptr<Implementations::Items::ItemData> MakeItemData(const std::string& id,
                                                               Implementations::Items::StorageType storage);

/// The economy's lower floor over an in-memory save store: the item kinds "Bucks",
/// "Weapon Scroll", "Baseball Cards" (stackable) and "Pistol", "Rifle" (non-stackable),
/// and the inventories under "Inventories" with the default inventory "Main". Nothing is
/// initialised: a test sets the first-start content or a saved record, then calls `Start`.
struct EconomyWorld {
  static constexpr const char* kInventoriesFile = "Inventories.database";

  EconomyWorld();

  /// Initialises the inventories.
  void Start();
  /// Runs frames until the queued writes have landed.
  void Settle(int frames = 60) { loop.RunVirtualFrames(frames); }

  Engine::FrameLoop loop;
  FakeStorage storage;
  Implementations::Database::DatabaseManager database;
  std::shared_ptr<Implementations::Items::ItemsConfig> itemsConfig;
  Implementations::Items::ItemsManager items;
  std::shared_ptr<Implementations::Inventories::InventoriesConfig> inventoriesConfig;
  Implementations::Inventories::InventoriesManager inventories;
};

}  // namespace TestSupport
