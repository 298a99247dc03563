#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Gear/Installers/GearTypes.h"
#include "Gear/Specifics/Handlers/ArmorAttributeHandler.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Status/Specifics/AttributesController.h"
#include "Support/EconomyWorld.h"
#include "Support/SceneBuilders.h"
#include "Support/UnitWorld.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;

namespace {

std::shared_ptr<Items::ItemData> Armour(const std::string& id, float health) {
  auto data = TestSupport::MakeItemData(id, Items::StorageType::NonStackable);
  data->AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(
      nullptr, TestSupport::BoundedAttribute<Equipments::HealthAttribute>(health, 0.0f, health));
  return data;
}

TEST(GarmentHandlerTest, EachSlotAddsTheHealthOfItsCurrentItemOnly) {
  Gear::RegisterGearTypes(Engine::TypeRegistry::Instance());
  auto items = std::make_shared<Items::ItemsManager>();
  auto config = std::make_shared<Items::ItemsConfig>();
  config->SetItemsDatas({Armour("Leather", 50.0f), Armour("Plate", 80.0f)});
  items->Construct(config);

  TestSupport::UnitWorld player(TestSupport::BoundedAttribute<Equipments::HealthAttribute>(100.0f, 0.0f, 100.0f), "Player");
  player.unit.AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(
      nullptr, TestSupport::BoundedAttribute<Equipments::HealthAttribute>(100.0f, 0.0f, 100.0f));
  auto slot = std::make_shared<Gear::ArmorAttribute>();
  player.unit.AddAttribute<Equipments::EquipmentsTag, Gear::ArmorAttribute>(nullptr, slot);
  player.attributes.Initialize();
  auto& handler = player.object.AddComponent<Gear::ArmorAttributeHandler>();
  handler.SetUseItemDataId(true);
  handler.SetAttributable(&player.unit);
  handler.Construct({items}, {}, {}, {});
  handler.SetEnabled(false);
  handler.SetEnabled(true);
  player.world.Step();

  const auto health = [&] {
    return player.unit.GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>()->MaxValue();
  };
  struct Case {
    const char* worn;
    float maxHealth;
  };
  for (const Case& c : {Case{"Leather", 150.0f}, Case{"Plate", 180.0f}, Case{"Leather", 150.0f},
                        Case{"Nothing known", 100.0f}}) {
    SCOPED_TRACE(c.worn);
    slot->SetValue(c.worn);
    player.world.Step();
    EXPECT_FLOAT_EQ(health(), c.maxHealth) << "one increment for the slot, the current item's";
  }
}

}  // namespace
