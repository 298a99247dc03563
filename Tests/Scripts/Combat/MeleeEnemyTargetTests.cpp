#include <gtest/gtest.h>

#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Support/ContentFolder.h"
#include "Units/Specifics/Components/Unit.h"

namespace {

using namespace Implementations::Combat;

constexpr Engine::LayerMask kEnemyMask = 1u << 4;

TEST(MeleeEnemyTargetTest, TheGamesMeleeEnemyIsACombatTargetOfItsUnit) {
  Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
  Implementations::Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
  Engine::FrameLoop loop;
  Engine::PhysicsSystem physics(loop);
  Engine::NavigationSystem navigation(loop);  // the enemy walks with a navigation agent
  Engine::SceneManager scenes(loop);
  Engine::SceneLoader content(scenes);
  content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  auto spawned = content.InstantiateAsync("MeleeEnemy");
  loop.RunVirtualFrames(1);
  ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
  Engine::GameObject& enemy = *spawned.Result().Get();
  enemy.GetTransform().SetPosition({3, 0, 0});
  physics.SyncTransforms();

  const auto* target = enemy.GetComponent<CombatTarget>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->Attributable(), enemy.GetComponent<Implementations::Units::Unit>());
  EXPECT_EQ(target->Transform(), &enemy.GetTransform());
  EXPECT_EQ(target->CenterPosition(), glm::vec3(3, 1, 0));

  // Its template's body collider, on the "Enemy" layer, makes the queries find it once.
  EXPECT_EQ(enemy.Layer(), 4);
  Engine::GameObject& probe = scenes.CreateObject(Engine::ObjectDef{.name = "Probe"});
  EXPECT_EQ(TargetProvider::GetTargets(probe.GetTransform(), 5.0f, kEnemyMask),
            (TargetList{enemy.GetComponent<CombatTarget>()}));
}

}  // namespace
