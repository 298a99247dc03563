/*
 * Runs one long scenario against the sample content folder instead of the small prefabs built into
 * the test world. Configs are loaded through the catalogue, the managers are constructed from
 * them, and the factories are constructed from the managers, so the setup order follows those
 * dependencies. The spawned objects then build on each other: the enemy's hand carries the pistol,
 * the pistol's owner is the enemy, and the shot takes its damage source through that pistol. A
 * failed ASSERT stops the scenario because later steps use the object it checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Combat/Specifics/Devices/RangedWeaponDevice.h"
#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Weapons/DeviceShootAttributeHandler.h"
#include "Database/Basics/DatabaseManager.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Specifics/DevicesFactory.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "Factories/Specifics/ProjectilesFactory.h"
#include "Factories/Specifics/UnitsFactory.h"
#include "FactoryTestWorld.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Basics/ItemsConfig.h"
#include "Items/Basics/ItemsManager.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Support/ContentFolder.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/SpawnPointAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

// The shipped factories table and templates: each spawns through its factory, and
// the melee enemy uses the pistol through its device handlers.
TEST(FactoryContent, TheShippedTemplatesSpawnAndTheEnemyUsesItsDevice) {
  FactoryTests::FactoryWorld w;
  Engine::NavigationSystem navigation(w.assets.world.loop);  // the enemy walks with a navigation agent
  Engine::PhysicsSystem physics(w.assets.world.loop);        // and has a body collider
  Engine::AssetCatalogue& catalogue = w.assets.world.content.Assets();
  // The index has to be loaded first, because every config below is asked for by its catalogue
  // name.
  catalogue.LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  const auto config = catalogue.Load<Factories::FactoriesConfig>("FactoriesConfig");
  const auto unitsConfig = catalogue.Load<Units::UnitsConfig>("UnitsConfig");
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  // Levels run on a default config and a fresh database here; the units, items and factories
  // configs come from the catalogue.
  levels.Construct(std::make_shared<Levels::LevelsConfig>(), database);
  Units::UnitsManager unitsManager;
  unitsManager.Construct(unitsConfig, levels);
  const auto devices = config->GetFactory<Factories::DevicesFactory>();
  const auto units = config->GetFactory<Factories::UnitsFactory>();
  const auto particles = config->GetFactory<Factories::ParticlesFactory>();
  Items::ItemsManager items;
  // The items manager gets its config before the devices factory is handed a reference to it.
  items.Construct(catalogue.Load<Items::ItemsConfig>("ItemsConfig"));
  devices->Construct(w.assetsManager, items);
  units->Construct(unitsManager, w.assetsManager);
  particles->Construct(w.assetsManager);

  // The capture starts after setup, so the error count at the end covers the spawns, the device
  // use and the flight, but not the config loading.
  Engine::LogCapture log;
  // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation. Await runs the world until
  // the spawn has finished, since the factories answer asynchronously.
  const auto enemy = w.assets.Await(units->SpawnUnit("Walker", {0, 0, 30}, glm::quat(1, 0, 0, 0), nullptr));
  ASSERT_TRUE(enemy.IsValid());
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((enemy->GetAttribute<Gameplay::ParametersTag, Units::UnitAttribute>()->Value()), "Walker");
  // The 40 comes from the loaded content, not from this test, so a change to the Walker's health
  // there has to be made here too.
  EXPECT_EQ((enemy->GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>()->Value()), 40.0f);

  // The hand is found by its object name in the spawned template, so renaming that child breaks
  // this lookup.
  Engine::Transform* hand = enemy->GetGameObject().GetTransform().Find("Hand");
  ASSERT_NE(hand, nullptr);
  const auto pistol = w.assets.Await(devices->SpawnDevice(std::string("Weapon Pistol"), hand));
  ASSERT_TRUE(pistol.IsValid());
  EXPECT_TRUE((pistol->ContainAttribute<Equipments::CharacteristicsTag, Equipments::DamageAttribute>()));

  // The enemy takes the pistol into its slot, then asks to use it: the marker is consumed.
  enemy->GetAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>()->SetValue(pistol);
  // Nothing here activates the pistol by hand; putting it in the slot is what has to make the
  // enemy its owner. The damage source checked on the shot below depends on it.
  EXPECT_EQ(pistol->Owner(), enemy.Get());
  // The pistol is a ranged weapon whose shoot handler bound its muzzle and fires bullets.
  EXPECT_NE(dynamic_cast<Combat::RangedWeaponDevice*>(pistol.Get()), nullptr);
  const auto muzzle = pistol->GetAttribute<Gameplay::ParametersTag, Combat::SpawnPointAttribute>();
  ASSERT_NE(muzzle, nullptr);
  ASSERT_NE(muzzle->Value().Get(), nullptr);
  EXPECT_EQ(muzzle->Value().Get()->GetGameObject().Name(), "Muzzle");
  const auto* shooter = pistol->GetGameObject().GetComponent<Combat::DeviceShootAttributeHandler>();
  ASSERT_NE(shooter, nullptr);
  EXPECT_EQ(shooter->ProjectileContractKey(), "Bullet");
  enemy->AddAttribute<Gameplay::EffectsTag, Combat::UseEffectAttribute>();
  // No world step lies between adding the marker and this check, so the marker has to be consumed
  // within the AddAttribute call itself.
  EXPECT_FALSE((enemy->ContainAttribute<Gameplay::EffectsTag, Combat::UseEffectAttribute>()));

  const auto sparks = w.assets.Await(particles->SpawnParticle("HitSparks", enemy->GetGameObject().GetTransform()));
  ASSERT_TRUE(sparks.IsValid());
  ASSERT_NE(sparks->Particles(), nullptr);

  // The projectile is fetched straight from the assets manager under the key the shoot handler
  // reported, which shows that the key resolves without the projectiles factory.
  const auto bullet = w.assets.Await(w.assetsManager.GetAsset<Combat::Projectile>(
      std::make_shared<Services::Assets::ReferenceInstantiateContract<Combat::Projectile>>("Bullet")));
  EXPECT_TRUE(bullet.IsValid());

  // The enemy's pistol fires the shipped bullet from in front of the enemy's body; it flies
  // along its aim and names the enemy.
  const auto projectiles = config->GetFactory<Factories::ProjectilesFactory>();
  projectiles->Construct(w.assetsManager);
  // The enemy stands at z 30, so the start at 28.5 is 1.5 units in front of it, and the target at
  // z 20 makes the flight run towards smaller z. Start and target share the height 1, which keeps
  // the path level.
  const auto shot = w.assets.Await(
      projectiles->SpawnProjectile("Bullet", pistol.Get(), {0, 1, 28.5f}, {0, 1, 20}, glm::quat(1, 0, 0, 0), false));
  ASSERT_TRUE(shot.IsValid());
  EXPECT_EQ((shot->GetAttribute<Fundamentals::DynamicsTag, DpsManager::DamageSourceAttribute>()->Value()), "Walker");
  w.assets.world.Step(6);
  // From 28.5 the shot must have covered more than one unit, so a projectile that spawned but
  // never moves fails here.
  EXPECT_LT(shot->GetGameObject().GetTransform().Position().z, 27.5f);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}
