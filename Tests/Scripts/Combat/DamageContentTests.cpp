/*
 * Takes one shot through the game's content: a melee enemy and a bullet are spawned by name, the
 * bullet gets its damage, direction and start position as attributes, and virtual frames carry it
 * into the enemy. The enemy's remaining health and the bullet's death are then checked. The bullet
 * stays inactive until its attributes and the death listener are in place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/ContentWorld.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace {

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

TEST(DamageContentTest, TheGamesBulletHurtsTheMeleeEnemyItHitsAndDies) {
  TestSupport::ContentWorld world;
  auto& loop = world.Loop();
  auto& physics = world.Physics();
  auto& content = world.Content();
  auto enemySpawn = content.InstantiateAsync("MeleeEnemy");
  auto bulletSpawn = content.InstantiateAsync("Bullet");
  // Both spawns are asynchronous, so a frame has to run before their results can be read.
  loop.RunVirtualFrames(1);
  ASSERT_TRUE(enemySpawn.Succeeded()) << enemySpawn.Error();
  ASSERT_TRUE(bulletSpawn.Succeeded()) << bulletSpawn.Error();

  Engine::GameObject& enemy = *enemySpawn.Result().Get();
  auto* unit = enemy.GetComponent<Units::Unit>();
  auto* receiver = enemy.GetComponent<SimpleDamageReceiver>();
  ASSERT_NE(receiver, nullptr);
  EXPECT_EQ(enemy.GetComponent<CombatTarget>()->DamageReceiver(), receiver);
  EXPECT_EQ(receiver->Target(), unit);
  enemy.GetTransform().SetPosition({0, 0, 6});
  enemy.SetLayer(4);
  enemy.AddComponent<Engine::SphereCollider>().SetRadius(0.6f);

  Engine::GameObject& bullet = *bulletSpawn.Result().Get();
  auto* projectile = bullet.GetComponent<Projectile>();
  bullet.SetActive(false);
  // The bullet flies at y 0.5, inside the enemy's sphere of radius 0.6 around y 0, so it meets the
  // sphere at about z 5.67.
  bullet.GetTransform().SetPosition({0, 0.5f, 0});
  auto damage = std::make_shared<Equipments::DamageAttribute>();
  damage->SetMaxValue(12.0f);
  damage->SetValue(12.0f);
  projectile->AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr, damage);
  auto direction = std::make_shared<MoveDirectionAttribute>();
  direction->SetValue({0, 0, 6});
  projectile->AddAttribute<VariablesTag, MoveDirectionAttribute>(nullptr, direction);
  auto start = std::make_shared<StartPositionAttribute>();
  start->SetValue({0, 0.5f, 0});
  projectile->AddAttribute<VariablesTag, StartPositionAttribute>(nullptr, start);
  bool died = false;
  // Keeps the event in a flag, so the check doesn't depend on the attribute still being on the
  // bullet 30 frames later.
  projectile->OnAttributeAdded.Subscribe([&](const auto&, const auto& attribute) {
    if (Fundamentals::IsInstance<DeathAttribute>(*attribute)) died = true;
  });
  bullet.SetActive(true);
  physics.SyncTransforms();
  loop.RunVirtualFrames(30);

  // A plain hit of 12 leaves 28 out of 40, so a change to the enemy's health in the content breaks
  // this line.
  EXPECT_FLOAT_EQ((unit->GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>()->Value()), 28.0f);
  EXPECT_TRUE(died) << "the bullet dies on its hit";
}

}  // namespace
