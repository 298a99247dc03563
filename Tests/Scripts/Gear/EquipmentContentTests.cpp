/*
 * Cross-checks the shipped configs, prefabs and catalogue against one another, so that an id used
 * in one file is known to exist in the file that defines it. The fixture loads the item kinds and
 * gathers the device and status ids before a test runs; the tests then load the configs they need
 * and look ids up in those three collections. Some files are read as typed configs and others as
 * plain JSON, where the key names written here must match the content.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Attributes/ItemMeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"
#include "Fundamentals/Specifics/Attributes/OutlineMeshAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Basics/EquipmentsConfig.h"
#include "Gear/Basics/EquipmentsUpgradeConfig.h"
#include "Gear/Basics/SupportsUpgradeConfig.h"
#include "Gear/Specifics/Attributes/EquipmentSlots.h"
#include "Inventories/Basics/InventoriesConfig.h"
#include "Items/Basics/ItemsConfig.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Purchases/Basics/ItemPrice.h"
#include "Skills/Basics/SkillsConfig.h"
#include "Support/ContentFolder.h"
#include "Support/TestContent.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include <nlohmann/json.hpp>

using namespace Implementations;

namespace {

/// The shipped equipment and support content, link by link: each failure names the file,
/// the record and the id it cannot find.
class EquipmentContent : public testing::Test {
 protected:
  // The types are registered before the first Load, which hands the registry to the content
  // loader. A fatal failure in SetUp makes gtest skip the test body, so the tests can use items
  // without checking it again. The JSON lookups with at() throw on a missing key, so a renamed
  // field shows up as a failure and not as an empty set.
  void SetUp() override {
    TestSupport::RegisterEngineTypes();
    Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
    items = Load<Items::ItemsConfig>("Configs/ItemsConfig.json");
    ASSERT_TRUE(items);
    const Engine::Json factories = TestSupport::ReadContentJson("Configs/FactoriesConfig.json");
    // Only factories that have device contracts contribute. The contracts are an object keyed by
    // device id, and its "$type" member is type information, so it is left out of the ids.
    for (const auto& factory : factories.at("_factories").at("$values"))
      if (factory.at("Value").contains("_deviceContracts"))
        for (const auto& [id, contract] : factory.at("Value").at("_deviceContracts").items())
          if (id != "$type") devices.insert(id);
    const Engine::Json statuses = TestSupport::ReadContentJson("Configs/StatusesConfig.json");
    for (const auto& status : statuses.at("_statusDatas").at("$values")) statusIds.insert(status.at("_id").get<std::string>());
  }
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return TestSupport::LoadContent<T>(path, Engine::TypeRegistry::Instance());
  }
  // A linear search by id that gives null for an unknown kind; the tests use the pointer as a yes
  // or no.
  std::shared_ptr<Items::ItemData> Kind(const std::string& id) const {
    for (const auto& data : items->ItemsDatas())
      if (data->Id() == id) return data;
    return nullptr;
  }

  std::shared_ptr<Items::ItemsConfig> items;
  std::set<std::string> devices;
  std::set<std::string> statusIds;
};

TEST_F(EquipmentContent, EveryEquipmentKindHasAnUpgradeRecordAWeaponADevice) {
  const auto upgrades = Load<Gear::EquipmentsUpgradeConfig>("Configs/EquipmentsUpgradeConfig.json");
  ASSERT_TRUE(upgrades);
  std::set<std::string> recorded;
  for (const auto& record : upgrades->UpgradeDatas()) {
    const std::string id = record->ItemId();
    // insert reports false in second when the id is already there, which is how a repeated record
    // is noticed while the set is being filled.
    EXPECT_TRUE(recorded.insert(id).second) << "EquipmentsUpgradeConfig has two records for \"" << id << "\"";
    EXPECT_TRUE(Kind(id)) << "EquipmentsUpgradeConfig has a record for \"" << id << "\", which ItemsConfig lacks";
    // A top level of 1 would leave nothing to upgrade to.
    EXPECT_GT(record->MaxLevel(), 1) << "the record of \"" << id << "\"";
    // Both prices get the same checks. A missing price has to stop the test, because the next line
    // dereferences it.
    for (const auto& price : {record->ScrollPrice(), record->SoftPrice()}) {
      ASSERT_TRUE(price) << "the record of \"" << id << "\" lacks an upgrade price";
      EXPECT_TRUE(Kind(price->ItemId())) << "the record of \"" << id << "\" is paid in \"" << price->ItemId()
                                         << "\", which ItemsConfig lacks";
    }
  }
  std::set<std::string> weaponTypes;
  for (const auto& [type, reference] : upgrades->GetBaseDpsItems()) {
    weaponTypes.insert(type);
    EXPECT_TRUE(Kind(reference)) << "the reference weapon \"" << reference << "\" of " << type << " is not in ItemsConfig";
  }
  // This is the opposite direction of the first loop: there a record needs a kind, here an
  // equipment kind needs a record. Kinds without the equipment marker, such as currencies, are
  // skipped, and the device and reference checks apply to weapons alone.
  for (const auto& data : items->ItemsDatas()) {
    if (!data->ContainAttribute<Fundamentals::StaticsTag, Items::EquipmentTypeAttribute>()) continue;
    EXPECT_TRUE(recorded.contains(data->Id())) << "the equipment \"" << data->Id() << "\" has no upgrade record";
    if (!data->ContainAttribute<Fundamentals::StaticsTag, Items::WeaponTypeAttribute>()) continue;
    EXPECT_TRUE(devices.contains(data->Id())) << "the weapon \"" << data->Id() << "\" has no device in FactoriesConfig";
    // A weapon not marked as a pistol is looked up as a rifle, so a third weapon type would need
    // its own branch here.
    const bool pistol = data->ContainAttribute<Fundamentals::StaticsTag, Items::PistolTypeAttribute>();
    const auto type = std::string(pistol ? Items::PistolTypeAttribute::kTypeName : Items::RifleTypeAttribute::kTypeName);
    EXPECT_TRUE(weaponTypes.contains(type)) << "the weapon \"" << data->Id() << "\" has no reference damage per second";
  }
}

TEST_F(EquipmentContent, TheStartingWeaponIsOwnedAtTheFirstStart) {
  const auto equipments = Load<Gear::EquipmentsConfig>("Configs/EquipmentsConfig.json");
  const auto inventories = Load<Inventories::InventoriesConfig>("Configs/InventoriesConfig.json");
  ASSERT_TRUE(equipments && inventories);
  // The worn items are looked up in one inventory, which has to be the default one.
  EXPECT_EQ(equipments->EquipmentsInventoryId(), inventories->InventoryDefaultId());
  // Collects kind ids over the starting contents of all inventories. The starting slots hold kind
  // ids too, so the two can be compared directly.
  std::set<std::string> owned;
  for (const auto& [inventory, entries] : inventories->InitialItems())
    for (const auto& entry : entries) owned.insert(entry.DataId);
  bool weapon = false;
  for (const auto& slot : equipments->InitialEquipmentAttributes()) {
    EXPECT_TRUE(owned.contains(slot->Value())) << "EquipmentsConfig starts with \"" << slot->Value()
                                               << "\", which the first start does not own";
    // Comparing the addresses of the class objects accepts exactly MainWeaponAttribute; a slot of
    // another class does not count as the main weapon.
    weapon = weapon || &slot->Class() == &Gear::MainWeaponAttribute::StaticClass();
  }
  EXPECT_TRUE(weapon) << "the first start wears no main weapon";
}

TEST_F(EquipmentContent, EverySupportNamesAnItemWithLevelsAndRealStatuses) {
  const auto supports = Load<Gear::SupportsUpgradeConfig>("Configs/SupportsUpgradeConfig.json");
  const auto skills = Load<Skills::SkillsConfig>("Configs/SkillsConfig.json");
  ASSERT_TRUE(supports && skills);
  for (const auto& [skillId, unitData] : skills->GetSkills()) {
    // Skills without unit data or without the support marker are not supports and have nothing to
    // check.
    if (!unitData || !unitData->ContainAttribute<Fundamentals::StaticsTag, Units::SupportTypeAttribute>()) continue;
    const auto item = unitData->GetAttribute<Fundamentals::StaticsTag, Items::ItemAttribute>();
    // Fatal, because the item is dereferenced in the checks that follow.
    ASSERT_TRUE(item) << "the support skill \"" << skillId << "\" names no support item, so it is never drawn";
    EXPECT_TRUE(Kind(item->Value())) << "the support skill \"" << skillId << "\" names \"" << item->Value()
                                     << "\", which ItemsConfig lacks";
    EXPECT_TRUE(supports->Find(item->Value())) << "the support item \"" << item->Value() << "\" has no levels";
  }
  for (const auto& [itemId, levels] : supports->SupportsUpgradesData()) {
    EXPECT_TRUE(Kind(itemId)) << "SupportsUpgradeConfig has levels for \"" << itemId << "\", which ItemsConfig lacks";
    EXPECT_FALSE(levels->UpgradeDatas().empty()) << "the support item \"" << itemId << "\" has no level";
    for (const auto& [level, statuses] : levels->GetImposedStatuses()) {
      // The number of upgrade records is the top level. With 5 records a status unlocked at level
      // 5 passes, while one at level 6 could not be reached.
      EXPECT_LE(level, static_cast<int>(levels->UpgradeDatas().size())) << "\"" << itemId << "\" unlocks past its top";
      for (const auto& id : statuses->Value())
        EXPECT_TRUE(statusIds.contains(id)) << "\"" << itemId << "\" imposes the status \"" << id
                                            << "\", which StatusesConfig lacks";
    }
  }
}

// A support is upgraded with spare copies of its item, so each support a run can draw must be
// paid as a reward somewhere a player reaches: a task, a ladder rung, a case or a level's pay.
TEST_F(EquipmentContent, EverySupportARunDrawsCanBeEarned) {
  const auto supports = Load<Gear::SupportsUpgradeConfig>("Configs/SupportsUpgradeConfig.json");
  const auto skills = Load<Skills::SkillsConfig>("Configs/SkillsConfig.json");
  ASSERT_TRUE(supports && skills);
  std::set<std::string> paid;
  // Walks a JSON tree and gathers the string values of "_itemId" at any depth, so rewards may be
  // nested in any way without a change here. A lambda cannot call itself by name, so it receives
  // itself as the first argument. A value that is not a string, such as null, is passed over.
  const auto collect = [&paid](const auto& self, const Engine::Json& node) -> void {
    if (node.is_object()) {
      if (const auto id = node.find("_itemId"); id != node.end() && id->is_string()) paid.insert(id->get<std::string>());
      for (const auto& [key, child] : node.items()) self(self, child);
    } else if (node.is_array()) {
      for (const auto& child : node) self(self, child);
    }
  };
  // A new config that pays rewards has to be added to this list, or supports paid only there are
  // reported as unearnable.
  for (const char* file : {"Configs/DailyTasksConfig.json", "Configs/MainTasksConfig.json", "Configs/CasesConfig.json",
                           "Configs/LevelsRewardsConfig.json", "Configs/LevelsConfig.json"})
    collect(collect, TestSupport::ReadContentJson(file));
  for (const auto& [skillId, unitData] : skills->GetSkills()) {
    if (!unitData || !unitData->ContainAttribute<Fundamentals::StaticsTag, Units::SupportTypeAttribute>()) continue;
    const auto item = unitData->GetAttribute<Fundamentals::StaticsTag, Items::ItemAttribute>();
    if (!item || !supports->Find(item->Value())) continue;  // the test above names these
    EXPECT_TRUE(paid.contains(item->Value())) << "the support item \"" << item->Value()
                                              << "\" has levels, but no task, rung, case or level pays it";
  }
}

// Every look an item kind names (its mesh, outline mesh and material, as the hat handler
// puts them on the head) is a catalogue key of the right asset type, and the support
// templates' weapon slots name devices of the devices factory.
TEST_F(EquipmentContent, EveryLookAnItemNamesAndEverySupportWeaponIsInTheContent) {
  const Engine::Json catalogue = TestSupport::ReadContentJson("catalogue.json");
  // Gives the asset file of a catalogue key, or an empty string when the catalogue has no such
  // key.
  const auto fileOf = [&](const std::string& key) -> std::string {
    for (const auto& [name, file] : catalogue.at("entries").items())
      if (name == key) return file.get<std::string>();
    return {};
  };
  // An empty key means that the item names no look and passes. Otherwise one prefix check covers
  // two failures: an unknown key gives an empty path, and an asset of the wrong kind lies in
  // another folder. The message tells them apart. The slash keeps a folder whose name merely
  // begins the same way from matching.
  const auto expect = [&](const std::string& item, const std::string& key, const std::string& folder) {
    if (key.empty()) return;
    const std::string file = fileOf(key);
    EXPECT_TRUE(file.starts_with(folder + "/")) << "the item \"" << item << "\" shows \"" << key << "\", which is "
                                                 << (file.empty() ? "not in the catalogue" : "the asset " + file);
  };
  int hatsWithALook = 0;
  for (const auto& data : items->ItemsDatas()) {
    const auto mesh = data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::ItemMeshAttribute>();
    const auto outline = data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::OutlineMeshAttribute>();
    const auto material = data->GetAttribute<Fundamentals::StaticsTag, Fundamentals::MaterialAttribute>();
    if (mesh) expect(data->Id(), mesh->AssetKey(), "Meshes");
    if (outline) expect(data->Id(), outline->AssetKey(), "Meshes");
    if (material) expect(data->Id(), material->AssetKey(), "Materials");
    if (mesh && data->ContainAttribute<Fundamentals::StaticsTag, Items::HatTypeAttribute>()) ++hatsWithALook;
  }
  // Without this floor the loop above would also pass if no hat had a mesh.
  EXPECT_GE(hatsWithALook, 2) << "two hats to tell apart on the head";
  for (const char* support : {"Prefabs/SupportUnit.prefab.json", "Prefabs/CheerleaderUnit.prefab.json",
                              "Prefabs/FootballGirlUnit.prefab.json"}) {
    // Only the first component of the root is read, so the one that carries the attributes has to
    // stay first in these prefabs.
    const Engine::Json unit = TestSupport::ReadContentJson(support).at("root").at("components").at("$values").at(0);
    int weapons = 0;
    for (const auto& tag : unit.at("_attributes").at("$values")) {
      // The attributes are a list of pairs whose key is a tag object. The tag is recognised by a
      // part of its "$type" text, so namespace and assembly around the name do not matter.
      if (tag.at("Key").at("$type").get<std::string>().find("EquipmentsTag") == std::string::npos) continue;
      for (const auto& slot : tag.at("Value").at("$values")) {
        const std::string id = slot.at("_value").get<std::string>();
        EXPECT_TRUE(devices.contains(id)) << support << " carries \"" << id << "\", which FactoriesConfig has no device for";
        ++weapons;
      }
    }
    // The inner check runs per slot and would say nothing about a prefab without weapon slots,
    // hence the count.
    EXPECT_GE(weapons, 1) << support << " names no weapon, so it is unarmed";
  }
}

}  // namespace
