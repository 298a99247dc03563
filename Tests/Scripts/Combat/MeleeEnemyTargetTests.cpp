/*
 * Loads the melee enemy from the game's content, moves it, and checks that it is a combat target
 * tied to its own unit and that a query around a probe returns it exactly once. Physics must be
 * synced after the move, because the query works on colliders rather than on transforms.
 */
#include <gtest/gtest.h>

#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/ContentWorld.h"
#include "Units/Specifics/Components/Unit.h"

namespace {

using namespace Implementations::Combat;

constexpr Engine::LayerMask kEnemyMask = 1u << 4;

TEST(MeleeEnemyTargetTest, TheGamesMeleeEnemyIsACombatTargetOfItsUnit) {
  TestSupport::ContentWorld world{{.navigation = true}};  // the enemy walks with a navigation agent
  auto& loop = world.Loop();
  auto& physics = world.Physics();
  auto& scenes = world.Scenes();
  auto& content = world.Content();
  auto spawned = content.InstantiateAsync("MeleeEnemy");
  // The load finishes on the loop, so a frame has to run before the result may be read.
  loop.RunVirtualFrames(1);
  ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
  Engine::GameObject& enemy = *spawned.Result().Get();
  enemy.GetTransform().SetPosition({3, 0, 0});
  physics.SyncTransforms();

  const auto* target = enemy.GetComponent<CombatTarget>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->Attributable(), enemy.GetComponent<Implementations::Units::Unit>());
  EXPECT_EQ(target->Transform(), &enemy.GetTransform());
  // The centre lies 1 above the object's position of (3, 0, 0).
  EXPECT_EQ(target->CenterPosition(), glm::vec3(3, 1, 0));

  // Its template's body collider, on the "Enemy" layer, makes the queries find it once.
  EXPECT_EQ(enemy.Layer(), 4);
  Engine::GameObject& probe = scenes.CreateObject(Engine::ObjectDef{.name = "Probe"});
  EXPECT_EQ(TargetProvider::GetTargets(probe.GetTransform(), 5.0f, kEnemyMask),
            (TargetList{enemy.GetComponent<CombatTarget>()}));
}

}  // namespace
