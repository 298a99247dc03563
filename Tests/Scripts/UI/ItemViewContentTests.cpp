/*
 * Walks the scene and prefab files of the sample content as raw JSON and checks the ids in each
 * item counter against the item and inventory configurations. The known ids are gathered first,
 * then a recursive visitor goes through every file and reports mismatches without stopping at the
 * first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Inventories/Basics/InventoriesConfig.h"
#include "Items/Basics/ItemsConfig.h"
#include "Support/ContentFolder.h"
#include "Support/TestContent.h"

using namespace Implementations;

// Every item counter in the scenes and templates counts a registered item kind in a
// configured inventory; a broken one fails naming its file and ids.
TEST(ItemAmountDisplayContent, EveryCounterNamesAKnownKindAndInventory) {
  // Both configurations are loaded through the type registry, so the engine and game types are
  // registered before the first load.
  TestSupport::RegisterEngineTypes();
  Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
  const auto items =
      TestSupport::LoadContent<Items::ItemsConfig>("Configs/ItemsConfig.json", Engine::TypeRegistry::Instance());
  const auto inventories = TestSupport::LoadContent<Inventories::InventoriesConfig>("Configs/InventoriesConfig.json",
                                                                                     Engine::TypeRegistry::Instance());
  // A fatal check, because the lines below dereference both configurations.
  ASSERT_TRUE(items && inventories);
  std::set<std::string> kinds;
  for (const auto& data : items->ItemsDatas())
    if (data) kinds.insert(data->Id());
  // The default inventory is added by itself, since it need not be among those that have initial
  // items.
  std::set<std::string> inventoryIds{inventories->InventoryDefaultId()};
  for (const auto& [id, initial] : inventories->InitialItems()) inventoryIds.insert(id);

  int counters = 0;
  // A named std::function lets the lambda call itself; it captures itself by reference and is used
  // only within this test.
  const std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& value,
                                                                                  const std::string& file) {
    if (value.is_object()) {
      if (value.value("$type", "") == "Implementations.UI.ItemAmountDisplay, Game") {
        ++counters;
        const std::string item = value.value("_itemId", "");
        const std::string inventory = value.value("_inventoryId", "");
        EXPECT_TRUE(kinds.contains(item)) << file << ": an item counter counts the unknown kind '" << item << "'";
        EXPECT_TRUE(inventoryIds.contains(inventory))
            << file << ": an item counter looks in the unknown inventory '" << inventory << "'";
        EXPECT_TRUE(value.contains("_amountText")) << file << ": an item counter has no text to write";
      }
      // The members of a counter are visited too, so objects nested at any depth are reached.
      for (const auto& [key, member] : value.items()) visit(member, file);
    } else if (value.is_array()) {
      for (const auto& element : value) visit(element, file);
    }
  };
  const std::filesystem::path root = TestSupport::SampleContentDir();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".scene.json") && !name.ends_with(".prefab.json")) continue;
    std::ifstream in(entry.path());
    visit(nlohmann::json::parse(in), std::filesystem::relative(entry.path(), root).string());
  }
  // Without this, a changed type name or a folder with no matching files would leave nothing to
  // check and the test would pass.
  EXPECT_GE(counters, 1) << "the main menu shows the player's bucks";
}
