/*
 * Plays out a payment between a player and a discovery space, and counts the Bucks that left the
 * pouch and those that reached the chest. The interplay controller hands the space to the
 * behaviour, which takes items from the player through a provider, flies each portion as an object
 * and delivers it to the space's receiver on arrival. Between those two moments a portion is in
 * neither container, so the tests step enough frames for the flights to land before they compare
 * totals. Standing still, staying in the space and the space being inactive are the conditions for
 * paying on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Basics/AssetsManager.h"
#include "Conditions/Basics/VoidCondition.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Specifics/Attributes/ObjectificationAttribute.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Interplay/Installers/InterplayTypes.h"
#include "Interplay/Specifics/DiscoverySpace.h"
#include "Interplay/Specifics/DiscoverySpaceBehaviour.h"
#include "Interplay/Specifics/InterplayController.h"
#include "Items/Basics/ItemsManager.h"
#include "Items/Specifics/Components/ItemsProvider.h"
#include "Items/Specifics/Components/ItemsReceiver.h"
#include "Items/Specifics/Components/MonoItemsContainer.h"
#include "Items/Specifics/Filters/ByIdItemsFilter.h"
#include "Support/AssetWorld.h"
#include "Support/EconomyWorld.h"
#include "Support/TestConditions.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

namespace {

using Engine::ComponentHandle;
using TestSupport::SwitchCondition;

template <class T>
ComponentHandle<T> HandleOf(T& component) {
  return ComponentHandle<T>(&component);
}

/// A player holding `bucks` Bucks (in a pouch, paid through a provider) and a space 4 m
/// away that is available from the start, becomes active on the switch "open" and takes
/// Bucks into its chest. "Bucks" flies as the object "Coin" unless `withObject` is false.
struct SpaceWorld {
  explicit SpaceWorld(int bucks, bool withObject = true)
      : assets({{"coin.json", TestSupport::PrefabJson("Coin", {})}}, {{"Coin", "coin.json"}}) {
    Interplay::RegisterInterplayTypes(Engine::TypeRegistry::Instance());
    // The switches are shared by all worlds, so an "open" left on by an earlier test would make
    // this space active from the start.
    TestSupport::ConditionSwitches().clear();
    auto bucksData = TestSupport::MakeItemData("Bucks", Items::StorageType::Stackable);
    // The attribute names the catalogue entry "Coin" as the object that stands for the item.
    // Leaving it out gives an item with nothing to fly.
    if (withObject)
      bucksData->AddAttribute<Fundamentals::StaticsTag, Fundamentals::ObjectificationAttribute>(
          nullptr, std::make_shared<Fundamentals::ObjectificationAttribute>(
                       std::make_shared<Fundamentals::ObjectificationAttribute::Contract>("Coin")));
    auto config = std::make_shared<Items::ItemsConfig>();
    config->SetItemsDatas({bucksData});
    items->Construct(config);
    assetsManager->Construct(assets.service);

    auto& world = assets.world;
    auto& player = world.Make("Player");
    unit = &player.AddComponent<Fundamentals::AttributableSceneObject>();
    // The behaviour reads this attribute to tell whether the player moves, and SetMoving writes to
    // it, so it has to exist before a test calls SetMoving.
    unit->AddAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>();
    pouch = &player.AddComponent<Items::MonoItemsContainer>();
    pouch->Construct(*items);
    pouch->AddItem("Bucks", bucks);
    auto& provider = player.AddComponent<Items::ItemsProvider>();
    provider.Setup(pouch, std::make_shared<Items::ByIdItemsFilter>("Bucks"));
    behaviour = &player.AddComponent<Interplay::DiscoverySpaceBehaviour>();
    // The 3 is the move count of the payment plan: 10 Bucks leave as 4, 4 and a rest of 2.
    behaviour->Setup(HandleOf(*unit), HandleOf(provider), 3, 0.25f, 0.1f);
    behaviour->Construct(items, assetsManager);
    controller = &player.AddComponent<Interplay::InterplayController>();
    // The behaviour is registered under the type name of the space, so this string has to match
    // the one the space goes by.
    controller->Register("Implementations.Interplay.DiscoverySpace, Game",
                         ComponentHandle<Interplay::InterplayBehaviour>(behaviour));

    auto& spot = world.Make("Space");
    // The distance keeps a paid portion in the air for a while, so leaving the pouch and reaching
    // the chest can be told apart.
    spot.GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
    chest = &spot.AddComponent<Items::MonoItemsContainer>();
    chest->Construct(*items);
    auto& receiver = spot.AddComponent<Items::ItemsReceiver>();
    receiver.Setup(chest, std::make_shared<Items::ByIdItemsFilter>("Bucks"));
    space = &spot.AddComponent<Interplay::DiscoverySpace>();
    space->Setup({}, HandleOf(receiver), std::make_shared<Conditions::VoidCondition>(),
                 std::make_shared<SwitchCondition>("open"));
    Engine::ContainerBuilder builder;
    resolver = builder.Build();
    space->Construct(*resolver);
  }

  // A container may have no such item, for example the chest before the first delivery, and that
  // counts as 0.
  int Held(Items::MonoItemsContainer& container) const {
    const auto item = container.GetItem("Bucks");
    return item ? item->Amount() : 0;
  }
  // Movement is just a direction that is not zero; the player's position never changes.
  void SetMoving(bool moving) {
    unit->GetAttribute<Gameplay::VariablesTag, Combat::MoveDirectionAttribute>()->SetValue(
        moving ? glm::vec3(1, 0, 0) : glm::vec3(0));
  }
  void Step(int frames) { assets.world.Step(frames); }

  // Declared first, so it is destroyed last. The raw pointers below refer to components in its
  // scene and are valid only while it lives.
  TestSupport::AssetWorld assets;
  std::shared_ptr<Items::ItemsManager> items = std::make_shared<Items::ItemsManager>();
  std::shared_ptr<Assets::AssetsManager> assetsManager = std::make_shared<Assets::AssetsManager>();
  Fundamentals::AttributableSceneObject* unit = nullptr;
  Items::MonoItemsContainer* pouch = nullptr;
  Items::MonoItemsContainer* chest = nullptr;
  Interplay::DiscoverySpaceBehaviour* behaviour = nullptr;
  Interplay::InterplayController* controller = nullptr;
  Interplay::DiscoverySpace* space = nullptr;
  std::unique_ptr<Engine::Resolver> resolver;
};

TEST(DiscoverySpaceTests, AStandingPlayerPaysInStepsThatLandInTheSpace) {
  SpaceWorld world(10);
  ASSERT_TRUE(world.space->IsAvailable());
  ASSERT_FALSE(world.space->IsActive());
  world.controller->Interplay(*world.space);
  world.controller->Interplay(*world.space);  // entering again while paying starts no second run
  world.Step(1);
  // Items are taken when a portion sets off, not when it lands, so 10 - 4 = 6 are left while the
  // first coin is still flying.
  EXPECT_EQ(world.Held(*world.pouch), 6);  // the first step of 4 has left the player
  world.Step(120);
  EXPECT_EQ(world.Held(*world.pouch), 0);
  EXPECT_EQ(world.Held(*world.chest), 10);  // 4 + 4 + the rest of 2, each on arrival
  // No flight is left over, so the 10 in the chest are the final count.
  EXPECT_EQ(world.behaviour->FlightsInAir(), 0);
}

TEST(DiscoverySpaceTests, MovingLeavingAndActivationStopThePayment) {
  {
    SpaceWorld world(10);
    // Set before the interplay starts, so the run waits from its first frame instead of paying a
    // step.
    world.SetMoving(true);
    world.controller->Interplay(*world.space);
    world.Step(30);
    EXPECT_EQ(world.Held(*world.pouch), 10) << "nothing is paid while the player moves";
    // The player leaves while still moving. Standing still afterwards must not wake the run up
    // again, which the unchanged pouch shows.
    world.controller->Break(*world.space);
    world.SetMoving(false);
    world.Step(30);
    EXPECT_EQ(world.Held(*world.pouch), 10) << "leaving while moving ends the run";
  }
  {
    SpaceWorld world(10);
    world.controller->Interplay(*world.space);
    world.Step(1);
    TestSupport::ConditionSwitches()["open"] = true;
    // Changing the switch alone tells nobody; Poke makes the condition report the change to the
    // space. The cast is valid because the constructor passed a SwitchCondition as the activation
    // condition.
    static_cast<SwitchCondition&>(*world.space->ActivateCondition()).Poke();
    EXPECT_TRUE(world.space->IsActive());
    world.Step(120);
    // The step in the air lands; no further step is paid, the rest (2) still is.
    EXPECT_EQ(world.Held(*world.chest), 6);
    EXPECT_EQ(world.Held(*world.pouch), 4);
    world.controller->Interplay(*world.space);  // an active space takes nothing more
    world.Step(60);
    EXPECT_EQ(world.Held(*world.pouch), 4);
  }
}

TEST(DiscoverySpaceTests, ItemsWithoutAnObjectAreNotPaidAndNothingPaidIsLost) {
  SpaceWorld world(10, false);
  world.controller->Interplay(*world.space);
  world.Step(60);
  // The pouch is checked along with the chest: an item that cannot fly must not be taken from the
  // player either.
  EXPECT_EQ(world.Held(*world.pouch), 10);
  EXPECT_EQ(world.Held(*world.chest), 0);
}

}  // namespace
