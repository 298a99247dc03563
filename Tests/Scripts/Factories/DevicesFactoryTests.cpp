/*
 * Follows devices through spawning, release and reuse, and checks where their attributes come
 * from. A spawn starts from an item or an item id; the id selects a contract, the model is placed
 * under the given transform, and the item's attributes are written onto the device. Successful
 * spawns complete on a later frame, so the tests either await them or step the world, while a
 * spawn without a contract completes at once with an invalid result. Released devices go back to a
 * pool, and the next spawn may return the same object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Factories/Specifics/DevicesFactory.h"
#include "FactoryTestWorld.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemData.h"
#include "Items/Basics/ItemsConfig.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Equipments::CharacteristicsTag;
using Equipments::DamageAttribute;
using Factories::DevicesFactory;

namespace {

/// Item data of `itemId` with a damage, and a name under the statics and the dynamics
/// (which a device never takes).
std::shared_ptr<Fundamentals::AttributableContainer> Item(const std::string& itemId, float damage) {
  auto item = std::make_shared<Fundamentals::AttributableContainer>();
  // The id under the statics tag is what the factory matches against its contracts.
  item->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(
      nullptr, std::make_shared<Fundamentals::IdAttribute>(itemId));
  item->AddAttribute<Fundamentals::StaticsTag, Fundamentals::NameAttribute>();
  item->AddAttribute<Fundamentals::DynamicsTag, Fundamentals::NameAttribute>();
  auto value = std::make_shared<DamageAttribute>();
  value->SetMaxValue(damage);
  value->SetValue(damage);
  item->AddAttribute<CharacteristicsTag, DamageAttribute>(nullptr, value);
  return item;
}

// A device without damage gives -1, a value no item here uses, so a missing attribute shows up as
// a failed comparison and not as a null dereference.
float DamageOf(const Combat::Device& device) {
  const auto damage = device.GetAttribute<CharacteristicsTag, DamageAttribute>();
  return damage ? damage->Value() : -1.0f;
}

// The base is built before these members and destroyed after them, so the assets and their world
// outlive the factory. The items manager is declared before the factory that is constructed with
// it, and so outlives it as well.
struct DevicesWorld : FactoryTests::FactoryWorld {
  Items::ItemsManager items;
  DevicesFactory factory;
  Engine::GameObject& firstHand = assets.world.Make("First Hand");
  Engine::GameObject& secondHand = assets.world.Make("Second Hand");

  DevicesWorld() {
    // The setup runs in order of dependency: the config gets its item data, the items manager is
    // constructed from the config, and the factory from that manager.
    auto itemsConfig = std::make_shared<Items::ItemsConfig>();
    auto pistol = std::make_shared<Items::ItemData>();
    pistol->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(
        nullptr, std::make_shared<Fundamentals::IdAttribute>("pistol"));
    auto damage = std::make_shared<DamageAttribute>();
    // The registered kind has damage 7, unlike the 10 and 12 of the items passed in directly, so
    // the number on a device tells which source dressed it.
    damage->SetMaxValue(7.0f);
    damage->SetValue(7.0f);
    pistol->AddAttribute<CharacteristicsTag, DamageAttribute>(nullptr, damage);
    itemsConfig->SetItemsDatas({pistol});
    items.Construct(itemsConfig);
    factory.Construct(assetsManager, items);
    // Only "pistol" gets a contract, which leaves every other id for the failing cases.
    factory.SetDeviceContract("pistol", std::make_shared<DevicesFactory::Contract>("Gun"));
    // A hand that is both moved and turned makes the local checks meaningful: a device that kept a
    // world pose of zero would show a different local position and rotation.
    firstHand.GetTransform().SetPositionAndRotation({1, 2, 3}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    secondHand.GetTransform().SetPosition({-4, 0, 7});
  }
};

}  // namespace

TEST(DevicesFactory, AReleasedDeviceComesBackPlacedAndDressedAgainWithNothingOfItsFirstLife) {
  DevicesWorld w;
  const auto first = w.assets.Await(w.factory.SpawnDevice(Item("pistol", 10.0f), &w.firstHand.GetTransform()));
  ASSERT_TRUE(first.IsValid());
  Engine::Transform& transform = first->GetGameObject().GetTransform();
  EXPECT_EQ(transform.Parent(), &w.firstHand.GetTransform());
  EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f));
  EXPECT_EQ(transform.LocalRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(DamageOf(*first.Get()), 10.0f);
  // The extra parentheses keep the macro from reading the comma between the template arguments as
  // a separator of its own arguments.
  EXPECT_FALSE((first->ContainAttribute<Fundamentals::StaticsTag, Fundamentals::NameAttribute>()));
  EXPECT_FALSE((first->ContainAttribute<Fundamentals::DynamicsTag, Fundamentals::NameAttribute>()));

  // Its first life leaves a changed damage and a moved, scaled model behind.
  first->GetAttribute<CharacteristicsTag, DamageAttribute>()->SetValue(99.0f);
  transform.SetLocalPosition({0, 5, 0});
  transform.SetLocalScale(glm::vec3(2.0f));
  // Release is static and is given the device alone, without the factory that spawned it.
  DevicesFactory::ReleaseDevice(first);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "a released device is back in its pool";
  EXPECT_EQ(transform.Parent(), nullptr) << "released devices wait at the scene root";
  // Release leaves the scale as the first life set it. Reading it through the old reference works
  // because the object is pooled and not destroyed.
  EXPECT_EQ(transform.LocalScale(), glm::vec3(2.0f));

  // Both the damage and the hand differ from the first spawn, so anything left over from the first
  // life would show in the checks below.
  const auto spawn = w.factory.SpawnDevice(Item("pistol", 12.0f), &w.secondHand.GetTransform());
  EXPECT_FALSE(spawn.IsCompleted()) << "a spawn completes at the next frame, never in the same one";
  // This single step is the next frame that the spawn waits for.
  w.assets.world.Step();
  ASSERT_TRUE(spawn.IsCompleted());
  const auto second = spawn.Result();
  EXPECT_EQ(second.Get(), first.Get()) << "the pooled device is reused";
  EXPECT_EQ(transform.Parent(), &w.secondHand.GetTransform());
  EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f));
  // The second hand stands at (-4, 0, 7), and a local position of zero puts the device exactly
  // there, so the offset of 5 from its first life is gone.
  EXPECT_EQ(transform.Position(), glm::vec3(-4, 0, 7));
  EXPECT_EQ(DamageOf(*second.Get()), 12.0f) << "the item's values are written over the previous life's";
  EXPECT_TRUE(second->GetGameObject().ActiveInHierarchy());
  // Two spawns have run by now, yet the contract is still in the queue only once.
  EXPECT_EQ(w.assetsManager.QueuedContracts().size(), 1u) << "one contract, queued once";
}

TEST(DevicesFactory, AnItemWithoutAContractSpawnsNothingAndQueuesNothing) {
  DevicesWorld w;
  auto noId = std::make_shared<Fundamentals::AttributableContainer>();
  // The three items are one with an id that has no contract, one with an empty id, and one with no
  // id attribute at all.
  for (const auto& item : {Item("shotgun", 1.0f), Item("", 1.0f), noId}) {
    const auto spawn = w.factory.SpawnDevice(item, &w.firstHand.GetTransform());
    // No frame is stepped before this check, unlike a successful spawn, which is still pending
    // right after the call.
    ASSERT_TRUE(spawn.IsCompleted()) << "completes at once";
    EXPECT_FALSE(spawn.Result().IsValid());
  }
  EXPECT_TRUE(w.assetsManager.QueuedContracts().empty());
}

TEST(DevicesFactory, AnItemIdSpawnsItsKindsDeviceNamedByTheItem) {
  DevicesWorld w;
  // Passing a string selects the form that looks the item up in the items manager, so the damage
  // must be the 7 registered there.
  const auto device = w.assets.Await(w.factory.SpawnDevice(std::string("pistol"), &w.firstHand.GetTransform()));
  ASSERT_TRUE(device.IsValid());
  EXPECT_FLOAT_EQ(DamageOf(*device.Get()), 7.0f) << "dressed with the registered kind's attributes";
  // The device also records which item it stands for, as an attribute under the parameters tag
  // that holds the id.
  const auto item = device->GetAttribute<Gameplay::ParametersTag, Items::ItemAttribute>();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Value(), "pistol");
  // An unknown id ends in an invalid result that the caller has to check, not in an exception.
  const auto none = w.assets.Await(w.factory.SpawnDevice(std::string("rifle"), &w.firstHand.GetTransform()));
  EXPECT_FALSE(none.IsValid()) << "a kind the items manager does not hold spawns nothing";
}

