#include <gtest/gtest.h>

#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Attributes/DeathAttribute.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Equipments/Specifics/Attributes/Characteristics/CharacteristicNumbers.h"
#include "Equipments/Specifics/Tags/EquipmentsTags.h"
#include "Gameplay/Specifics/Tags/GameplayTags.h"
#include "Support/ContentFolder.h"
#include "Units/Specifics/Components/Unit.h"

namespace {

using namespace Implementations;

TEST(MeleeEnemyDeathTest, TheGamesMeleeEnemyDiesAtZeroHealthAndIsReleasedASecondLater) {
  Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
  Bootstrap::RegisterGameTypes(Engine::TypeRegistry::Instance());
  Engine::LogCapture log;
  Engine::FrameLoop loop;
  Engine::PhysicsSystem physics(loop);
  Engine::NavigationSystem navigation(loop);  // the enemy walks with a navigation agent
  Engine::SceneManager scenes(loop);
  Engine::SceneLoader content(scenes);
  content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  auto spawned = content.InstantiateAsync("MeleeEnemy");
  loop.RunVirtualFrames(1);
  ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
  auto& unit = *spawned.Result().Get()->GetComponent<Units::Unit>();
  int releases = 0;
  unit.OnReleased().Subscribe([&](auto&) { ++releases; });
  const auto health = unit.GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>();
  ASSERT_TRUE(health);
  ASSERT_FLOAT_EQ(health->Value(), health->MaxValue());

  health->SetValue(0.0f);
  EXPECT_TRUE((unit.ContainAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>()));
  loop.RunVirtualFrames(2 + 59);
  EXPECT_EQ(releases, 0);
  loop.RunVirtualFrames(2);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
