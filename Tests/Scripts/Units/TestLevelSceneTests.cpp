/*
 * Loads a whole level with navigation and follows its enemies from spawn to their places at the
 * barricade. Spawn points receive a local factory through the scene injector, and the factory
 * records a handle to each copy it makes. The test then links the parts by hand: it passes the
 * units to the controller that picks their places, waits for these, and copies each into the
 * unit's move position, which sets it walking.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/ContentWorld.h"
#include "Units/Specifics/Components/IUnitsFactory.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Components/UnitSpawnPoint.h"
#include "Units/Specifics/Movement/MovePointAttributeHandler.h"
#include "Units/Specifics/Paths/SpawnablePathPositionAttributeController.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Gameplay::VariablesTag;

namespace {

constexpr int kSecond = 60;  // frames

/// Copies the game's melee enemy template for every request, at once.
class PrefabUnitsFactory : public Units::IUnitsFactory {
 public:
  explicit PrefabUnitsFactory(std::shared_ptr<Engine::Prefab> prefab) : _prefab(std::move(prefab)) {}

  std::vector<Engine::ComponentHandle<Units::Unit>> spawned;

  // Ignores the key and the parent, so each request gets a copy of the same prefab. Nothing is
  // awaited, so the handle is recorded before the task completes.
  Engine::Task<Engine::ComponentHandle<Units::Unit>> Spawn(const Units::UnitKey&, glm::vec3 position, glm::quat rotation,
                                                           Engine::GameObject*) override {
    Engine::GameObject& enemy = _prefab->Instantiate();
    enemy.GetTransform().SetPosition(position);
    enemy.GetTransform().SetRotation(rotation);
    spawned.emplace_back(enemy.GetComponent<Units::Unit>());
    co_return spawned.back();
  }

 private:
  std::shared_ptr<Engine::Prefab> _prefab;
};

}  // namespace

TEST(TestLevelScene, ItsSpawnedMeleeEnemiesWalkTheNavigationFloorToTheirPlacesAtTheBarricade) {
  TestSupport::ContentWorld world{{.navigation = true}};
  auto& loop = world.Loop();
  auto& navigation = world.Navigation();
  auto& scenes = world.Scenes();
  auto& content = world.Content();
  PrefabUnitsFactory factory(content.Assets().Load<Engine::Prefab>("MeleeEnemy"));
  Units::MoveTargetPositionController* moveTargets = nullptr;
  // Has to be set before the load, so that the level's spawn points get their factory and the
  // controller is caught while objects are injected.
  scenes.SetInjector([&](Engine::GameObject& object) {
    if (auto* point = object.GetComponent<Units::UnitSpawnPoint>()) point->Construct(factory);
    if (auto* controller = object.GetComponent<Units::MoveTargetPositionController>()) moveTargets = controller;
  });

  auto load = scenes.LoadSceneAsync("TestLevel");
  // Gives up after 10 frames, so a load that never ends fails the assertion below instead of
  // hanging.
  for (int frame = 0; frame < 10 && !load.IsDone(); ++frame) loop.RunVirtualFrames(1);
  ASSERT_TRUE(load.Succeeded()) << load.Error();
  loop.RunVirtualFrames(1);
  ASSERT_NE(navigation.Mesh(), nullptr) << "the level built its navigation mesh";
  ASSERT_NE(moveTargets, nullptr);
  ASSERT_EQ(factory.spawned.size(), 3u) << "one enemy per spawn point";

  // The level's spawner hands its units to the path components; the move state walks them.
  for (auto& enemy : factory.spawned) moveTargets->HandleUnitSpawned(*enemy.Get());
  // The controller writes a place on the second frame after the hand-over, so fewer frames would
  // leave the values empty.
  loop.RunVirtualFrames(2);
  std::vector<glm::vec3> places;
  for (auto& enemy : factory.spawned) {
    ASSERT_TRUE(enemy.IsValid());
    auto* agent = enemy->GetGameObject().GetComponent<Engine::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->IsOnNavMesh());
    const auto place = enemy->GetAttribute<VariablesTag, Combat::MoveTargetPositionAttribute>();
    ASSERT_TRUE(place && place->Value());
    EXPECT_NEAR(place->Value()->z, -2.0f, 1e-3f) << "on the move target line before the barricade";
    places.push_back(*place->Value());
    enemy->GetAttribute<VariablesTag, Combat::MovePositionAttribute>()->SetValue(*place->Value());
  }
  loop.RunVirtualFrames(12 * kSecond);
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(i);
    // Both lists were filled in the same order, so index i names one enemy and its own place.
    const glm::vec3 at = factory.spawned[i]->GetTransform().Position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(places[i].x, places[i].z)), 0.6f);
  }
}
