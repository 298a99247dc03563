// The shipped waves make later enemies harder: a walker spawned by the real spawner from the
// real level table and template carries the wave's and the level's multipliers on its health
// and on its claws' damage.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Bootstrap/Installers/GameTypes.h"
#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Events/Basics/EventsManager.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Support/ContentFolder.h"
#include "Support/LevelPlayWorld.h"
#include "Support/TestContent.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;

namespace {

Engine::TypeRegistry& Registry() {
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Engine::RegisterEngineTypes(registry);
  Bootstrap::RegisterGameTypes(registry);
  return registry;
}

/// Spawns the shipped enemy templates and dresses them with their unit data, as the game's
/// units factory does.
class TemplateUnitsFactory : public Units::IUnitsFactory {
 public:
  TemplateUnitsFactory(TestSupport::SceneWorld& world, Units::UnitsManager& units) : _world(world), _units(units) {}

  std::vector<std::string> keys;

  Engine::Task<Engine::ComponentHandle<Units::Unit>> Spawn(const Units::UnitKey& key, glm::vec3 position, glm::quat,
                                                           Engine::GameObject*) override {
    static const std::map<std::string, std::string> templates = {
        {"Walker", "MeleeEnemy"}, {"Ranged", "RangedEnemy"}, {"Balloon", "BalloonEnemy"},
        {"Football", "FootballEnemy"}, {"Bomber", "BomberEnemy"}, {"Boss", "BossEnemy"}};
    keys.push_back(key.ToString());
    auto spawned = _world.content.InstantiateAsync(templates.at(key.ToString()));
    while (!spawned.IsDone()) co_await Engine::NextFrame(Engine::FramePhase::Update, {});
    if (!spawned.Succeeded()) throw std::runtime_error(spawned.Error());
    Engine::GameObject& object = *spawned.Result().Get();
    object.GetTransform().SetPosition(position);
    auto* unit = object.GetComponent<Units::Unit>();
    unit->ApplyDataAttributes(*_units.GetUnitData(key.ToString()));
    co_return Engine::ComponentHandle<Units::Unit>(unit);
  }

 private:
  TestSupport::SceneWorld& _world;
  Units::UnitsManager& _units;
};

float Health(const Units::Unit& unit) {
  return unit.GetAttribute<Equipments::CharacteristicsTag, Equipments::HealthAttribute>()->Value();
}

float WeaponDamage(const Units::Unit& unit) {
  const auto slot = unit.GetAttribute<Gameplay::VariablesTag, Combat::DeviceAttribute>();
  const Combat::Device* device = slot ? slot->Value().Get() : nullptr;
  if (device == nullptr) return -1.0f;
  return device->GetAttribute<Equipments::CharacteristicsTag, Equipments::DamageAttribute>()->Value();
}

}  // namespace

TEST(WaveMultiplierContent, AWalkerOfLevel3IsTougherAndHitsHarderInWave3ThanInWave1) {
  Engine::TypeRegistry& registry = Registry();
  auto levelsConfig = TestSupport::LoadContent<Levels::LevelsConfig>("Configs/LevelsConfig.json", registry);
  auto unitsConfig = TestSupport::LoadContent<Units::UnitsConfig>("Configs/UnitsConfig.json", registry);
  ASSERT_TRUE(levelsConfig && unitsConfig);
  TestSupport::LevelPlayWorld level(levelsConfig);
  Engine::PhysicsSystem physics(level.world.loop);
  Engine::NavigationSystem navigation(level.world.loop);
  level.world.content.Assets().LoadIndex(TestSupport::SampleContentDir() + "/catalogue.json");
  level.levels.SelectLevel(3);
  // Every unit at once: only the multipliers matter here, not the pace of the waves.
  for (Gameplay::Wave& wave : level.Waves(3).MutableWaves()) {
    wave.SetPostSpawnDelay(0.0f);
    for (auto& entry : wave.MutableSpawnData()) {
      entry.SetSpawnInterval(0.0f);
      entry.SetPostSpawnDelay(0.0f);
    }
  }
  Units::UnitsManager units;
  units.Construct(unitsConfig, level.levels);
  TemplateUnitsFactory factory(level.world, units);
  Engine::GameObject& spawnerObject = level.world.Make("Level 3 Spawner", nullptr, false);
  auto& spawner = spawnerObject.AddComponent<Spawners::EnemiesSpawnController>();
  spawner.Construct(factory, level.levels, level.drops, level.events, units);
  spawner.SetSpawnArea({-4.0f, 0.0f, 18.0f}, {4.0f, 0.0f, 22.0f});
  spawnerObject.SetActive(true);
  Engine::Random::InitState(5);
  spawner.BeginSpawning();
  level.world.Step(120);

  // The index of the first walker of waves 1 to 3, counted from the level's own table (the
  // boss wave after them waits for the field to be cleared).
  std::vector<std::size_t> firstWalker;
  std::size_t index = 0;
  for (const Gameplay::Wave& wave : level.Waves(3).Waves()) {
    if (firstWalker.size() == 3) break;
    std::size_t walker = index;
    for (const auto& entry : wave.SpawnData()) {
      if (entry.UnitType() == "Walker") walker = index;
      index += static_cast<std::size_t>(entry.UnitCount());
    }
    firstWalker.push_back(walker);
  }
  const auto spawned = spawner.SpawnedUnits();
  ASSERT_GE(spawned.size(), index) << "every unit of the first three waves spawned";

  struct Row {
    int wave;
    float health;  // 40 x the wave's (1.2, 1.5) x the level's (1.1) health multiplier
    float damage;  // 10 x the wave's (1, 1.1) x the level's (1.08) damage multiplier
  };
  const Row rows[] = {{1, 52.8f, 10.8f}, {3, 66.0f, 11.88f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "wave " << row.wave);
    const Units::Unit* walker = spawned.at(firstWalker.at(row.wave - 1)).Get();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(factory.keys.at(firstWalker.at(row.wave - 1)), "Walker");
    EXPECT_NEAR(Health(*walker), row.health, 1e-3f);
    EXPECT_NEAR(WeaponDamage(*walker), row.damage, 1e-3f);
  }
}
