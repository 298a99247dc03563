/*
 * Checks the two conditions that listen to the player's inventories: one for holding an amount of
 * an item, one for counting items added. ItemsWorld starts the economy, registers the inventories
 * in a container and injects each condition from it. The tests then add items and follow the
 * reports in one counter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Conditions/Specifics/ContainItemCondition.h"
#include "Conditions/Specifics/GetItemsCountCondition.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Support/EconomyWorld.h"

namespace {

using namespace Implementations;
using Conditions::Condition;

struct ItemsWorld : TestSupport::EconomyWorld {
  std::unique_ptr<Engine::Resolver> scope;
  ItemsWorld() {
    Start();
    Engine::ContainerBuilder builder;
    builder.RegisterInstance(inventories);
    scope = builder.Build();
  }
  // Runs the order the conditions need: inject, subscribe, initialise. The returned pointer leads
  // to a counter shared by the conditions watched in this world, so totals carry over from one to
  // the next.
  int* Watch(Condition& condition) {
    Condition::Inject(*scope, condition);
    condition.OnSatisfied.Subscribe([this](Condition&) { ++satisfied; });
    condition.Initialize();
    return &satisfied;
  }
  int satisfied = 0;
};

TEST(ItemConditionsTest, ContainItemIsTestedAtTheFirstChangeAfterTheItemArrives) {
  ItemsWorld world;
  Conditions::ContainItemCondition contain("Bucks", 10);
  int* count = world.Watch(contain);
  world.inventories.AddItem("Bucks", 12);  // the arrival itself is not tested
  EXPECT_EQ(*count, 0);
  EXPECT_TRUE(contain.IsSatisfying());
  world.inventories.AddItem("Bucks", 1);
  EXPECT_EQ(*count, 1);
  world.inventories.AddItem("Bucks", 1);
  EXPECT_EQ(*count, 1) << "a one-shot condition reports once";

  Conditions::ContainItemCondition none("Rifle", 0);
  // One report from the first condition plus one made by this one while it initialises.
  EXPECT_EQ(*world.Watch(none), 2) << "an amount of 0 holds without any such item";
}

TEST(ItemConditionsTest, GetItemsCountCountsAddsAfterItsInitialise) {
  ItemsWorld world;
  // Added before the condition initialises, so these five must not count. Afterwards 3 stays below
  // the target of 4, the next 2 bring it to 5 and satisfy it, and the last 2 are ignored, leaving
  // 5.
  world.inventories.AddItem("Weapon Scroll", 5);
  Conditions::GetItemsCountCondition scrolls("Weapon Scroll", 4);
  scrolls.SetRepeatable(true);
  int* count = world.Watch(scrolls);
  world.inventories.AddItem("Bucks", 9);
  world.inventories.AddItem("Weapon Scroll", 3);
  EXPECT_EQ(scrolls.GetCurrentValue(), 3);
  EXPECT_EQ(*count, 0);
  world.inventories.AddItem("Weapon Scroll", 2);
  world.inventories.AddItem("Weapon Scroll", 2);
  EXPECT_EQ(*count, 1) << "a repeatable count stops at its first satisfaction";
  EXPECT_EQ(scrolls.GetCurrentValue(), 5);
  auto copy = std::dynamic_pointer_cast<Conditions::GetItemsCountCondition>(scrolls.CopyInstance());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetCurrentValue(), 0) << "a copy carries the target, not the count";
  EXPECT_EQ(copy->SatisfyingValue(), 4);
}

}  // namespace
