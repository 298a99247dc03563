/*
 * Drives the armour and hat handlers on a player unit and checks that whatever the slot names
 * replaces the effects of what it named before. Each test registers the gear types, builds an item
 * catalogue, gives the player a health attribute and a slot attribute, initialises the attributes
 * and only then adds and wires the handler. From there the slot is the only input: a test writes
 * an item id into it, steps the world and reads the player's maximum health. The hat test also
 * reads the mesh, the material and the hair, since those are set on scene objects and not on the
 * unit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Gear/Installers/GearTypes.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/Renderer.h"
#include "Fundamentals/Specifics/Attributes/ItemMeshAttribute.h"
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Gear/Specifics/Handlers/ArmorAttributeHandler.h"
#include "Gear/Specifics/Handlers/HelmetAttributeHandler.h"
#include "Gear/Basics/EquipmentsUpgradeManager.h"
#include "Gear/Basics/IEquipmentsManager.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Items/Basics/ItemsManager.h"
#include "Status/Specifics/AttributesController.h"
#include "Support/ContentFolder.h"
#include "Support/EconomyWorld.h"
#include "Support/SceneBuilders.h"
#include "Support/UnitWorld.h"

using namespace Implementations;

namespace {

// Value and upper bound are both `health`, so the item's contribution can be read straight off the
// player's maximum: 100 of its own plus 50 from Leather gives 150.
std::shared_ptr<Items::ItemData> Armour(const std::string& id, float health) {
  auto data = TestSupport::MakeItemData(id, Items::StorageType::NonStackable);
  data->AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(
      nullptr, TestSupport::BoundedAttribute<Equipments::HealthAttribute>(health, 0.0f, health));
  return data;
}

// The cases run in sequence on one player, so each starts with the previous item still counted.
// Going from Leather to Plate must give 100 + 80 = 180 and not 230, and going back must give 150
// again, which fails if an old increment is left behind or added twice.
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
  // The slot is given catalogue ids such as "Leather" below, not the ids of individual inventory
  // entries.
  handler.SetUseItemDataId(true);
  handler.SetAttributable(&player.unit);
  handler.Construct({items}, {}, {}, {});
  // The component was added before it had its unit and its items. Switching it off and on once
  // both are set enables it again with everything in place.
  handler.SetEnabled(false);
  handler.SetEnabled(true);
  player.world.Step();

  // Looks the attribute up on each call and reads its upper bound, not its current value, because
  // the bound is what worn items are expected to raise.
  const auto health = [&] {
    return player.unit.GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>()->MaxValue();
  };
  struct Case {
    const char* worn;
    float maxHealth;
  };
  // The last id is in no catalogue: the slot then counts as empty, and the maximum falls back to
  // the player's own 100.
  for (const Case& c : {Case{"Leather", 150.0f}, Case{"Plate", 180.0f}, Case{"Leather", 150.0f},
                        Case{"Nothing known", 100.0f}}) {
    SCOPED_TRACE(c.worn);
    slot->SetValue(c.worn);
    player.world.Step();
    EXPECT_FLOAT_EQ(health(), c.maxHealth) << "one increment for the slot, the current item's";
  }
}

// The hat handler puts the worn hat's mesh and material (from the content catalogue) on the
// head and hides the hair; a hat without a mesh and an unknown one show the hair with an
// empty hat holder, so no earlier hat stays on. The health still follows the hat.
TEST(GarmentHandlerTest, TheHatHandlerWearsEachHatsMeshAndMaterialOrShowsTheHair) {
  Gear::RegisterGearTypes(Engine::TypeRegistry::Instance());
  // Builds on Armour, so a hat carries health like any other garment, and adds the keys of its
  // look. The material is added for every hat, the mesh only when one is named.
  const auto hat = [](const std::string& id, float health, const std::string& mesh, const std::string& material) {
    auto data = Armour(id, health);
    // Leaving the attribute out, instead of adding it with an empty key, is what makes the Bandana
    // a hat without a mesh.
    if (!mesh.empty()) {
      auto look = std::make_shared<Fundamentals::ItemMeshAttribute>();
      look->SetAssetKey(mesh);
      data->AddAttribute<Fundamentals::StaticsTag, Fundamentals::ItemMeshAttribute>(nullptr, look);
    }
    auto paint = std::make_shared<Fundamentals::MaterialAttribute>();
    paint->SetAssetKey(material);
    data->AddAttribute<Fundamentals::StaticsTag, Fundamentals::MaterialAttribute>(nullptr, paint);
    return data;
  };
  auto items = std::make_shared<Items::ItemsManager>();
  auto config = std::make_shared<Items::ItemsConfig>();
  config->SetItemsDatas({hat("Cap", 10.0f, "BaseballCapMesh", "BaseballCapMaterial"),
                         hat("Top Hat", 14.0f, "TopHatMesh", "TopHatMaterial"),
                         hat("Bandana", 5.0f, "", "AllySkinMaterial")});
  items->Construct(config);

  TestSupport::RegisterEngineTypes();  // the hats' meshes and materials are read from content
  TestSupport::UnitWorld player(TestSupport::BoundedAttribute<Equipments::HealthAttribute>(100.0f, 0.0f, 100.0f), "Player");
  // Keys such as "TopHatMesh" mean nothing until this index is loaded, so it comes before the
  // handler is wired and the first hat is worn.
  player.world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  player.unit.AddAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>(
      nullptr, TestSupport::BoundedAttribute<Equipments::HealthAttribute>(100.0f, 0.0f, 100.0f));
  auto slot = std::make_shared<Gear::HatAttribute>();
  player.unit.AddAttribute<Equipments::EquipmentsTag, Gear::HatAttribute>(nullptr, slot);
  player.attributes.Initialize();
  Engine::GameObject& head = player.world.Make("Hat", &player.object);
  auto& holder = head.AddComponent<Engine::MeshFilter>();
  auto& renderer = head.AddComponent<Engine::Renderer>();
  // One empty material slot: the renderer starts with nothing to show, so a colour read later must
  // have come from a hat.
  renderer.SetMaterials({nullptr});
  Engine::GameObject& hair = player.world.Make("Hair", &player.object);
  auto& handler = player.object.AddComponent<Gear::HelmetAttributeHandler>();
  handler.SetUseItemDataId(true);
  handler.SetAttributable(&player.unit);
  handler.SetLook(&renderer, &holder, nullptr, &hair);
  handler.Construct({items}, {}, {}, {});
  handler.SetEnabled(false);
  handler.SetEnabled(true);
  player.world.Step();

  // Both readers turn a missing asset into a marker, "none" or a colour of -1 in every channel, so
  // that an empty holder can be compared like any other result.
  const auto meshName = [&] { return holder.SharedMesh() ? holder.SharedMesh()->Name() : std::string("none"); };
  const auto colour = [&] {
    return renderer.SharedMaterial() ? renderer.SharedMaterial()->GetColor("_Color") : glm::vec4(-1.0f);
  };
  struct Case {
    const char* worn;
    const char* mesh;  // on the head; "none" shows the hair
    float maxHealth;
  };
  const Case cases[] = {
      {"Cap", "Baseball Cap", 110.0f},
      {"Top Hat", "Top Hat", 114.0f},
      {"Bandana", "none", 105.0f},  // no mesh: the hair, but its material and health
      {"Cap", "Baseball Cap", 110.0f},
      {"Nothing known", "none", 100.0f},
  };
  // Indexed like `cases`: 0 and 3 are the Cap, 1 the Top Hat, 2 the Bandana and 4 the unknown id.
  std::vector<glm::vec4> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worn);
    slot->SetValue(c.worn);
    player.world.Step(3);
    EXPECT_EQ(meshName(), c.mesh);
    // Hair and hat mesh exclude each other, so the hair must be active exactly when the expected
    // mesh is "none".
    EXPECT_EQ(hair.ActiveSelf(), std::string(c.mesh) == "none");
    const auto health = player.unit.GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>();
    EXPECT_FLOAT_EQ(health->MaxValue(), c.maxHealth);
    seen.push_back(colour());
  }
  EXPECT_NE(seen[0], glm::vec4(-1.0f));
  EXPECT_NE(seen[0], seen[1]) << "the cap and the top hat look different";
  EXPECT_NE(seen[1], seen[2]);
  // The Cap returns after the Bandana, so matching the first colour shows that the Bandana's paint
  // was replaced.
  EXPECT_EQ(seen[3], seen[0]);
  EXPECT_EQ(seen[4], seen[3]) << "no item changes no material";
}

}  // namespace
