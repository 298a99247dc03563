/*
 * Tests which items may be merged, what the merged item looks like, and how the container supplies
 * the requirements. A fixture sets up four item kinds and a merge config in which a target's id
 * and level choose a list of slots. Each slot is matched with the ingredient at the same position
 * and tests it against its requirements. The availability check and the merge itself are run on
 * the same inputs, since they must agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Inventories/Basics/InventoriesManager.h"
#include "Fundamentals/Specifics/Attributes/LevelAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemTypeMarkers.h"
#include "Merge/Basics/MergeManager.h"
#include "Merge/Installers/MergeTypes.h"
#include "Merge/Specifics/Requirements/ItemIdRequirement.h"
#include "Merge/Specifics/Requirements/ItemLevelRequirement.h"
#include "Merge/Specifics/Requirements/ItemTypeRequirement.h"
#include "Support/EconomyWorld.h"

using namespace Implementations;

namespace {

using ItemPtr = std::shared_ptr<Items::Item>;

// Makes a kind that carries its type as a marker attribute among the static attributes, which
// belong to the kind's data and not to a single item.
template <class TType>
std::shared_ptr<Items::ItemData> Kind(const std::string& id) {
  auto data = TestSupport::MakeItemData(id, Items::StorageType::NonStackable);
  data->AddAttribute<Fundamentals::StaticsTag, TType>();
  return data;
}

// Makes a single item at the given level. The level attribute is read without a check, so a new
// item must already have one.
ItemPtr At(const std::string& id, int level) {
  auto item = std::make_shared<Items::Item>(id, 1);
  item->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>()->SetValue(level);
  return item;
}

/// A level-1 "Rifle" merges with a second level-1 rifle and any item whose kind is a rifle
/// by type; a level-2 rifle merges with nothing at all. "Pistol" has no merge.
struct MergeWorld {
  MergeWorld() {
    Merge::RegisterMergeTypes(Engine::TypeRegistry::Instance());
    auto itemsConfig = std::make_shared<Items::ItemsConfig>();
    // "Any Weapon" has the general weapon marker, which a rifle slot accepts too. "Bucks" has no
    // marker at all and stands for a kind without a type.
    itemsConfig->SetItemsDatas({Kind<Items::RifleTypeAttribute>("Rifle"), Kind<Items::PistolTypeAttribute>("Pistol"),
                                Kind<Items::WeaponTypeAttribute>("Any Weapon"),
                                TestSupport::MakeItemData("Bucks", Items::StorageType::Stackable)});
    items.Construct(itemsConfig);
    auto byType = std::make_shared<Merge::ItemTypeRequirement>(std::make_shared<Items::RifleTypeAttribute>());
    // The requirement needs the registry to get from an item's id to the markers of its kind. Here
    // it is given by hand; the last test leaves it to the container.
    byType->Construct(items);
    auto levelOne = std::make_shared<Merge::MergeData>();
    // Slots go by position. The first needs both of its requirements met, the id "Rifle" and level
    // 1; the second looks at the type only, so a level 3 rifle fits there.
    levelOne->SetMergeSlots(
        {std::make_shared<Merge::MergeSlot>(std::vector<std::shared_ptr<Merge::IMergeRequirement>>{
             std::make_shared<Merge::ItemIdRequirement>(Items::ItemKey("Rifle")),
             std::make_shared<Merge::ItemLevelRequirement>(1)}),
         std::make_shared<Merge::MergeSlot>(std::vector<std::shared_ptr<Merge::IMergeRequirement>>{byType})});
    // Without slots this merge accepts an empty list of items and nothing else.
    auto levelTwo = std::make_shared<Merge::MergeData>();
    auto config = std::make_shared<Merge::MergeConfig>();
    // The list is ordered by target level, starting at 1: a level 1 rifle uses the first entry and
    // a level 2 rifle the second. Levels 0 and 3 fall outside it and have no merge.
    config->SetMergeDatas({{Items::ItemKey("Rifle"), {levelOne, levelTwo}}});
    merge.UseConfig(config);
  }
  // Declared before the merge manager and so destroyed after it, which keeps the registry alive
  // for the type requirement in the config.
  Items::ItemsManager items;
  Merge::MergeManager merge;
};

TEST(Merge, TheSlotsDecideWhichItemsMayBeMerged) {
  MergeWorld world;
  // Each row changes one thing from a merge that works, so a failing row points to the rule that
  // broke; its name is printed with the failure.
  const struct {
    const char* name;
    ItemPtr target;
    std::vector<ItemPtr> items;
    bool available;
  } cases[] = {
      {"both slots filled", At("Rifle", 1), {At("Rifle", 1), At("Rifle", 3)}, true},
      {"the type slot takes a kind marked as any weapon", At("Rifle", 1), {At("Rifle", 1), At("Any Weapon", 1)}, true},
      {"the type slot refuses a pistol", At("Rifle", 1), {At("Rifle", 1), At("Pistol", 1)}, false},
      {"the type slot refuses a kind without a type", At("Rifle", 1), {At("Rifle", 1), At("Bucks", 1)}, false},
      {"an unknown kind meets no type", At("Rifle", 1), {At("Rifle", 1), At("No Such Kind", 1)}, false},
      {"the first slot wants level 1", At("Rifle", 1), {At("Rifle", 2), At("Rifle", 1)}, false},
      {"an ingredient is missing", At("Rifle", 1), {At("Rifle", 1)}, false},
      {"one item too many", At("Rifle", 1), {At("Rifle", 1), At("Rifle", 1), At("Rifle", 1)}, false},
      {"order matters", At("Rifle", 1), {At("Any Weapon", 1), At("Rifle", 1)}, false},
      {"no slots and no items", At("Rifle", 2), {}, true},
      {"no slots but an item", At("Rifle", 2), {At("Rifle", 1)}, false},
      {"a level with no merge", At("Rifle", 3), {}, false},
      {"level 0 has no merge", At("Rifle", 0), {}, false},
      {"a kind with no merge", At("Pistol", 1), {}, false},
      {"a missing item", At("Rifle", 1), {At("Rifle", 1), nullptr}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(world.merge.CheckMergeAvailability(*c.target, c.items), c.available) << c.name;
    // A refused merge must return null, and an allowed one an item, so the two calls cannot drift
    // apart.
    EXPECT_EQ(world.merge.TryMerge(*c.target, c.items) != nullptr, c.available) << c.name;
  }
}

TEST(Merge, TheMergedItemIsACopyOfTheTargetOneLevelHigherWithItsOwnIdentity) {
  MergeWorld world;
  auto target = At("Rifle", 1);
  // Only the target gets this attribute. Finding it on the result shows that the copy was made
  // from the target and not from an ingredient.
  target->AddAttribute<Fundamentals::DynamicsTag, Items::MaxLevelEffectAttribute>();
  auto merged = world.merge.TryMerge(*target, {At("Rifle", 1), At("Rifle", 1)});
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->DataId(), "Rifle");
  EXPECT_EQ(merged->Amount(), 1);
  EXPECT_EQ((merged->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>()->Value()), 2);
  EXPECT_TRUE((merged->ContainAttribute<Fundamentals::DynamicsTag, Items::MaxLevelEffectAttribute>()));
  EXPECT_FALSE(merged->UniqueId().empty());
  // The id is the one thing besides the level that must not be copied, or two items would share an
  // identity.
  EXPECT_NE(merged->UniqueId(), target->UniqueId());
  EXPECT_EQ((target->GetAttribute<Fundamentals::DynamicsTag, Fundamentals::LevelAttribute>()->Value()), 1)
      << "the target is left as it was";
}

TEST(Merge, TheContainerGivesTheTypeRequirementsTheirItemRegistry) {
  MergeWorld world;
  // Not constructed with an item registry, unlike the one in the fixture, so the checks at the end
  // depend on the container providing it.
  auto byType = std::make_shared<Merge::ItemTypeRequirement>(std::make_shared<Items::RifleTypeAttribute>());
  auto data = std::make_shared<Merge::MergeData>();
  data->SetMergeSlots({std::make_shared<Merge::MergeSlot>(std::vector<std::shared_ptr<Merge::IMergeRequirement>>{byType})});
  auto config = std::make_shared<Merge::MergeConfig>();
  config->SetMergeDatas({{Items::ItemKey("Rifle"), {data}}});
  Inventories::InventoriesManager inventories;
  Engine::ContainerBuilder builder;
  // The container is given the fixture's own registry, so the kinds set up there are the ones the
  // requirement finds. The instances are declared before the container and outlive it.
  builder.RegisterInstance(world.items).AsSelf();
  builder.RegisterInstance(inventories).AsSelf();
  // The config is passed by parameter name, so the string must match the name the manager is
  // registered with.
  builder.Register<Merge::MergeManager>().AsSelf().WithParameter("mergeConfig", config);
  auto root = builder.Build();
  auto merge = root->Resolve<Merge::MergeManager>();
  ASSERT_TRUE(merge);
  // The one slot checks the type alone. Accepting "Any Weapon" and refusing "Pistol" takes a
  // lookup of both kinds, which shows that the registry arrived.
  EXPECT_TRUE(merge->CheckMergeAvailability(*At("Rifle", 1), {At("Any Weapon", 1)}));
  EXPECT_FALSE(merge->CheckMergeAvailability(*At("Rifle", 1), {At("Pistol", 1)}));
}

}  // namespace
