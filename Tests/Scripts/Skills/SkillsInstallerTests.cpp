/*
 * Builds a container from the skills installers and the services they rely on, then checks what it
 * resolves. The upgrade store and the skill pool come from the shipped configurations, while
 * storage is a fake and the levels configuration is made by hand. A second test covers installers
 * that were given no configuration.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Bootstrap/Installers/GameTypes.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Events/Installers/EventsManagerInstaller.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Gameplay/Installers/GameplayManagerInstaller.h"
#include "Gameplay/Specifics/Controllers/ISkillPoolLoader.h"
#include "Levels/Basics/LevelsManager.h"
#include "Skills/Basics/GachaManager.h"
#include "Skills/Basics/IGameplayRun.h"
#include "Skills/Basics/UpgradeGameplayManager.h"
#include "Skills/Installers/GachaManagerInstaller.h"
#include "Skills/Installers/UpgradeGameplayManagerInstaller.h"
#include "Support/FakeStorage.h"
#include "Support/TestContent.h"

using namespace Implementations;

namespace {

TEST(SkillsInstallerTest, TheInstallersServeTheStoreAndThePoolFromTheShippedContent) {
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Engine::RegisterEngineTypes(registry);
  Bootstrap::RegisterGameTypes(registry);
  Skills::UpgradeGameplayManagerInstaller upgrades;
  Skills::GachaManagerInstaller gacha;
  // The configurations must be set before Install, which throws std::invalid_argument without
  // them, as the last test shows.
  upgrades.SetGameplayUpgradeConfig(
      TestSupport::LoadContent<Skills::GameplayUpgradeConfig>("Configs/GameplayUpgradeConfig.json", registry));
  gacha.SetGachaConfig(TestSupport::LoadContent<Skills::GachaConfig>("Configs/GachaConfig.json", registry));

  auto levelsConfig = std::make_shared<Levels::LevelsConfig>();
  levelsConfig->SetLevelsDatabaseKey("Levels");
  // One default level under key 1 stands in for the shipped levels, which this test does not load.
  levelsConfig->BasicsLevelsDatas()[1] = std::make_shared<Levels::LevelData>();
  // Declared before the builder and the container, so it is destroyed after them and outlives the
  // services that use it.
  TestSupport::FakeStorage storage;
  Engine::ContainerBuilder builder;
  Events::EventsManagerInstaller().Install(builder);
  builder.RegisterInstance(storage).As<Engine::IStorage>();
  builder.RegisterEntryPoint<Database::DatabaseManager>()
      .AsSelf()
      .WithParameter("databaseConfig", std::make_shared<Database::DatabaseConfig>())
      .WithParameter("version", std::string("test"));
  builder.RegisterEntryPoint<Levels::LevelsManager>().AsSelf().WithParameter("levelsConfig", levelsConfig);
  Gameplay::GameplayManagerInstaller().Install(builder);
  upgrades.Install(builder);
  gacha.Install(builder);
  auto root = builder.Build();

  // These references point at objects served by the container, so they are used only before
  // Dispose.
  auto& store = *root->Resolve<Skills::UpgradeGameplayManager>();
  auto& pool = *root->Resolve<Skills::GachaManager>();
  // The reset comes before the load and leaves the default weapon as the one saved merge.
  store.ResetMerges();
  pool.LoadGacha();
  EXPECT_EQ(store.GetSavedMergesKeys(), std::vector<std::string>{"Weapon Pistol"});
  EXPECT_FALSE(pool.GetActiveSkills().empty());
  // Compares addresses, not contents: the pool must hold the very configuration the container
  // serves.
  EXPECT_EQ(root->Resolve<Skills::GachaConfig>().get(), &pool.Config());

  // The draw's run flags are the gameplay manager's, and the pool is the level's pool loader.
  auto& gameplay = *root->Resolve<Gameplay::GameplayManager>();
  // Pausing through the interface and reading the flag from the manager shows that both resolve to
  // the same run state.
  auto& run = *root->Resolve<Skills::IGameplayRun>();
  run.PauseGameplay();
  EXPECT_TRUE(gameplay.IsGameplayPaused());
  run.UnpauseGameplay();
  EXPECT_FALSE(gameplay.IsGameplayPaused());
  // The cast converts the pool to its loader base, so both sides compare as the same pointer type
  // even if that base sits at an offset inside the object.
  EXPECT_EQ(root->Resolve<Gameplay::ISkillPoolLoader>().get(), static_cast<Gameplay::ISkillPoolLoader*>(&pool));
  root->Dispose();
}

// Both installers are fresh temporaries with no configuration set, and each must throw from
// Install itself, before a container is built.
TEST(SkillsInstallerTest, AnInstallerWithoutItsConfigurationRefusesToInstall) {
  Engine::ContainerBuilder builder;
  EXPECT_THROW(Skills::UpgradeGameplayManagerInstaller().Install(builder), std::invalid_argument);
  EXPECT_THROW(Skills::GachaManagerInstaller().Install(builder), std::invalid_argument);
}

}  // namespace
