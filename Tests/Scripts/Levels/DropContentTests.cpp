/*
 * Instantiates shipped enemies by key and follows the reference from each one to its pickup, so a
 * broken link in the content fails here with the enemy's name. The path runs from the enemy's drop
 * handler through its contract to an asset key, and from there to a second instantiated object.
 * Both instantiations are asynchronous and need a frame of the loop before their results are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "Levels/Specifics/Drops/DropDeathHandler.h"
#include "Levels/Specifics/Drops/GameplayDrop.h"
#include "Levels/Specifics/EnemyDeathDropHandler.h"
#include "Support/ContentWorld.h"
#include "Units/Specifics/Components/Unit.h"

using namespace Implementations;

// Every shipped enemy carries a drop handler watching its unit, whose pickup is a
// template that shows the item and is collected by its own handler.
TEST(DropContent, EveryEnemyDropsThePickupTemplate) {
  TestSupport::ContentWorld world;
  auto& loop = world.Loop();
  auto& content = world.Content();
  for (const char* enemy : {"MeleeEnemy", "RangedEnemy", "FootballEnemy", "BalloonEnemy", "BomberEnemy", "BossEnemy"}) {
    SCOPED_TRACE(enemy);
    auto spawn = content.InstantiateAsync(enemy);
    // Lets the load finish; the result is read only after Succeeded has been asserted.
    loop.RunVirtualFrames(1);
    ASSERT_TRUE(spawn.Succeeded()) << spawn.Error();
    Engine::GameObject& object = *spawn.Result().Get();
    auto* handler = object.GetComponent<Levels::EnemyDeathDropHandler>();
    ASSERT_NE(handler, nullptr) << "no drop handler";
    // Compares addresses: the handler must watch the unit on this very object, not merely some
    // unit.
    EXPECT_EQ(handler->GetAttributable(), object.GetComponent<Units::Unit>()) << "it watches another container";
    ASSERT_TRUE(handler->GameplayDropContract()) << "no pickup contract";
    const std::string key = handler->GameplayDropContract()->AssetReference().Key();
    auto pickup = content.InstantiateAsync(key);
    loop.RunVirtualFrames(1);
    ASSERT_TRUE(pickup.Succeeded()) << key << ": " << pickup.Error();
    Engine::GameObject& drop = *pickup.Result().Get();
    auto* shown = drop.GetComponent<Levels::GameplayDrop>();
    ASSERT_NE(shown, nullptr) << key << " is no pickup";
    auto* collected = drop.GetComponent<Levels::DropDeathHandler>();
    ASSERT_NE(collected, nullptr) << key << " has no collection handler";
    EXPECT_EQ(collected->GetAttributable(), shown);
    // The amount is held within the pickup's own bounds, so a template whose upper bound is below
    // 3 would show another number.
    shown->SetReward(Rewards::ItemReward("Weapon Scroll", 3));
    EXPECT_EQ(shown->Amount(), 3) << key << "'s amount bounds refuse the reward";
  }
}
