#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Support/FakeStorage.h"
#include "Support/SceneBuilders.h"
#include "Units/Specifics/Components/IUnitsFactory.h"

namespace Implementations::Database {
class DatabaseManager;
}  // namespace Implementations::Database
namespace Implementations::Events {
class EventsManager;
}  // namespace Implementations::Events
namespace Implementations::Gameplay {
class GameplayManager;
class SpawnConfig;
}  // namespace Implementations::Gameplay
namespace Implementations::Levels {
class GameplayDropManager;
class LevelsConfig;
class LevelsManager;
class ProgressLevelManager;
}  // namespace Implementations::Levels
namespace Implementations::Spawners {
class EnemiesSpawnController;
}  // namespace Implementations::Spawners
namespace Implementations::Units {
class UnitsManager;
}  // namespace Implementations::Units

namespace TestSupport {

/// A levels table under the key "Levels" with one basic level per element: each level
/// gets one wave of "Walker" per count, in order (`{{3, 2}}`: one level of 3 then 2).
std::shared_ptr<Implementations::Levels::LevelsConfig> LevelsWithWaves(const std::vector<std::vector<int>>& counts);

/// Makes a unit object for every request: a unit with an attributes controller holding
/// a health stack, named after the key. With `framesPerSpawn` above 0 a spawn completes
/// that many frames later, as the real factory completes after the instance's first frame.
class FakeUnitsFactory : public Implementations::Units::IUnitsFactory {
 public:
  explicit FakeUnitsFactory(SceneWorld& world) : _world(world) {}

  int framesPerSpawn = 0;
  std::vector<std::string> requests;
  std::vector<glm::vec3> positions;
  std::vector<Engine::GameObject*> objects;

  Engine::Task<Engine::ComponentHandle<Implementations::Units::Unit>> Spawn(const Implementations::Units::UnitKey& key,
                                                                            glm::vec3 position, glm::quat rotation,
                                                                            Engine::GameObject* parent) override;

 private:
  SceneWorld& _world;
};

/// The root services of a level run over an in-memory save folder, and the level
/// scene's spawner (enabled, injected by hand). Levels come from `LevelsWithWaves`;
/// the current level is 1. The managers live in the source, so this header only names
/// them; each test includes the managers it calls.
struct LevelPlayWorld {
  explicit LevelPlayWorld(std::shared_ptr<Implementations::Levels::LevelsConfig> levelsConfig);
  ~LevelPlayWorld();

  /// The wave list of level `level`, to edit before spawning.
  Implementations::Gameplay::SpawnConfig& Waves(int level = 1);
  /// Adds the death marker to the unit.
  static void Kill(Implementations::Units::Unit& unit);
  /// The operations on the unit's health stack, as "id x value".
  static std::vector<std::string> HealthOperations(const Implementations::Units::Unit& unit);

  FakeStorage storage;

 private:
  // Made before the scene and gone after it: the scene's teardown disables the spawner,
  // which unsubscribes from the events manager, and the managers write to the storage.
  struct Managers;
  std::unique_ptr<Managers> _managers;

 public:
  SceneWorld world;
  Implementations::Database::DatabaseManager& database;
  Implementations::Levels::LevelsManager& levels;
  Implementations::Events::EventsManager& events;
  Implementations::Gameplay::GameplayManager& gameplay;
  Implementations::Levels::ProgressLevelManager& progress;
  Implementations::Levels::GameplayDropManager& drops;
  Implementations::Units::UnitsManager& units;
  FakeUnitsFactory factory{world};
  std::shared_ptr<Implementations::Levels::LevelsConfig> config;
  Engine::GameObject& spawnerObject;
  Implementations::Spawners::EnemiesSpawnController& spawner;
};

}  // namespace TestSupport
