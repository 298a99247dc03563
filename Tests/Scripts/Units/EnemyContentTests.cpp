#include <gtest/gtest.h>

#include <string>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Support/ContentWorld.h"
#include "Support/RecordingDevice.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Controllers/AbstractEnemyController.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace {

using namespace Implementations;

// Each shipped enemy template carries its controller and every attribute its graph needs:
// armed with a device, it builds its graph and stands in Idle without an error.
TEST(EnemyContent, EveryEnemyTemplateBuildsItsGraphOnceArmed) {
  TestSupport::ContentWorld world{{.navigation = true}};  // the melee enemy walks with a navigation agent
  auto& loop = world.Loop();
  auto& scenes = world.Scenes();
  auto& content = world.Content();
  Engine::GameObject& deviceObject = scenes.CreateObject(Engine::ObjectDef{.name = "Device"});
  auto& device = deviceObject.AddComponent<TestSupport::RecordingDevice>();
  device.AddAttribute<Equipments::CharacteristicsTag, Combat::AttackDistanceAttribute>();

  // Every template carries its own weapon, so it stands in Idle from its spawn.
  for (const char* key : {"MeleeEnemy", "BalloonEnemy", "BomberEnemy", "BossEnemy", "FootballEnemy", "RangedEnemy"}) {
    SCOPED_TRACE(key);
    Engine::LogCapture log;
    auto spawned = content.InstantiateAsync(key);
    loop.RunVirtualFrames(1);
    ASSERT_TRUE(spawned.Succeeded()) << spawned.Error();
    Engine::GameObject& enemy = *spawned.Result().Get();
    auto* controller = enemy.GetComponent<AI::AbstractEnemyController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->ActiveStateName(), "Idle");
    auto* unit = enemy.GetComponent<Units::Unit>();
    ASSERT_NE(unit, nullptr);
    unit->GetAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>()->SetValue(
        Combat::DeviceAttribute::DeviceHandle(&device));
    loop.RunVirtualFrames(2);
    EXPECT_EQ(controller->ActiveStateName(), "Idle");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    unit->GetAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>()->SetValue({});
  }
}

}  // namespace
