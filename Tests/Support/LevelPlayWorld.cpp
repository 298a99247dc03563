/*
 * Sets up a level run by hand: managers over a test storage, a units factory that builds bare
 * units on request, and a spawner joined to both. The constructor wires the managers in dependency
 * order and enables the spawner last, so nothing runs on a half-built world. The table from
 * `LevelsWithWaves` is shared between the world and its levels manager, and tests change it
 * through `Waves` before spawning. The units the factory makes can then be marked dead or have
 * their attribute operations read back.
 */
#include "Support/LevelPlayWorld.h"

#include <sstream>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Basics/EventsManager.h"
#include "Gameplay/Basics/GameplayManager.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Levels/Specifics/GameplayDropManager.h"
#include "Levels/Specifics/ProgressLevelManager.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Specifics/Components/Unit.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Spawners/Specifics/EnemiesSpawnController.h"
#include "Status/Specifics/AttributesController.h"
#include "Units/Basics/UnitsConfig.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace TestSupport {

using namespace Implementations;

// Each count becomes its own wave with a single entry: `{{3, 2}, {5}}` gives level 1 waves of 3
// and 2, and level 2 one wave of 5. An empty inner list still makes a level, with no waves.
std::shared_ptr<Levels::LevelsConfig> LevelsWithWaves(const std::vector<std::vector<int>>& counts) {
  auto config = std::make_shared<Levels::LevelsConfig>();
  config->SetLevelsDatabaseKey("Levels");
  for (std::size_t level = 0; level < counts.size(); ++level) {
    auto spawn = std::make_shared<Gameplay::SpawnConfig>();
    for (int count : counts[level]) {
      Gameplay::UnitsSpawnData entry;
      entry.SetUnitType("Walker");
      entry.SetUnitCount(count);
      Gameplay::Wave wave;
      wave.MutableSpawnData().push_back(entry);
      spawn->MutableWaves().push_back(wave);
    }
    auto data = std::make_shared<Levels::LevelData>();
    data->SetEnemiesSpawnConfig(spawn);
    // Level keys start at 1 while the vector index starts at 0, so `counts[0]` is stored as level
    // 1.
    config->BasicsLevelsDatas()[static_cast<int>(level) + 1] = data;
  }
  return config;
}

Engine::Task<Engine::ComponentHandle<Units::Unit>> FakeUnitsFactory::Spawn(const Units::UnitKey& key,
                                                                           glm::vec3 position, glm::quat,
                                                                           Engine::GameObject*) {
  // Recorded before any wait, so a test can see a request that is still pending; `objects` grows
  // only after the waits and can be shorter than `requests`.
  requests.push_back(key.ToString());
  positions.push_back(position);
  // `key` is a reference read again after these waits, so the caller has to keep it alive until
  // the spawn completes.
  for (int i = 0; i < framesPerSpawn; ++i) co_await Engine::NextFrame(Engine::FramePhase::Update, {});
  // Made inactive so that the components, attributes and links below are in place before
  // `SetActive` enables them.
  Engine::GameObject& object = _world.Make(key.ToString(), nullptr, false);
  objects.push_back(&object);
  auto& unit = object.AddComponent<Units::Unit>();
  unit.AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>();
  // The null pointer only selects the tag type; this form takes a ready-made attribute, here one
  // carrying the key's text.
  unit.AddAttribute(static_cast<const Gameplay::ParametersTag*>(nullptr),
                    std::make_shared<Units::UnitAttribute>(key.ToString()));
  auto& attributes = object.AddComponent<Status::AttributesController>();
  attributes.AddAttributeController(std::make_shared<Equipments::CharacteristicsTag>(),
                                    std::make_shared<Equipments::HealthAttribute>());
  // The link goes both ways: the controller learns its unit, and the unit its controller, which
  // `HealthOperations` reads.
  attributes.SetLink(&unit);
  unit.SetControllers(&attributes, nullptr);
  object.SetActive(true);
  co_return Engine::ComponentHandle<Units::Unit>(&unit);
}

// Members are destroyed in reverse order, so the database goes last, after the managers that were
// constructed with it.
struct LevelPlayWorld::Managers {
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  Events::EventsManager events;
  Gameplay::GameplayManager gameplay;
  Levels::ProgressLevelManager progress;
  Levels::GameplayDropManager drops;
  Units::UnitsManager units;
};

// The references bind to managers that already exist, because `_managers` is declared before them.
// `levelsConfig` is moved from here, so the body reads `config` instead.
LevelPlayWorld::LevelPlayWorld(std::shared_ptr<Levels::LevelsConfig> levelsConfig)
    : _managers(std::make_unique<Managers>()),
      database(_managers->database),
      levels(_managers->levels),
      events(_managers->events),
      gameplay(_managers->gameplay),
      progress(_managers->progress),
      drops(_managers->drops),
      units(_managers->units),
      config(std::move(levelsConfig)),
      spawnerObject(world.Make("Enemies Spawner", nullptr, false)),
      spawner(spawnerObject.AddComponent<Spawners::EnemiesSpawnController>()) {
  auto databaseConfig = std::make_shared<Database::DatabaseConfig>();
  databaseConfig->SetProvidingDelaySeconds(0.5);
  database.Construct(databaseConfig, storage, "test");
  // From here each manager is constructed and initialized before it is handed to the next: levels
  // goes to progress, and both go to drops.
  levels.Construct(config, database);
  levels.Initialize();
  auto progressConfig = std::make_shared<Levels::ProgressLevelConfig>();
  progressConfig->SetLevelProgressKey("LevelProgress");
  progress.Construct(levels, database, progressConfig, gameplay, events);
  progress.Initialize();
  drops.Construct(levels, database, progress, std::make_shared<Levels::GameplayLoopDropConfig>());
  drops.Initialize();
  auto unitsConfig = std::make_shared<Units::UnitsConfig>();
  for (const auto& [level, data] : config->BasicsLevelsDatas())
    unitsConfig->EnemiesMetaModifiers()[level] = Units::MetaModifiers(1.0f, 1.0f);
  units.Construct(unitsConfig, levels);
  spawner.Construct(factory, levels, drops, events, units);
  // Both corners have y = 0, so the area is flat: 16 wide in x and 5 deep in z.
  spawner.SetSpawnArea({-8.0f, 0.0f, 40.0f}, {8.0f, 0.0f, 45.0f});
  spawner.SetDropExcludedAmount(0);
  // The object was created inactive; enabling it only now means the spawner has its services and
  // area first.
  spawnerObject.SetActive(true);
}

// Defaulted here because `unique_ptr` needs the complete `Managers` type to delete it.
LevelPlayWorld::~LevelPlayWorld() = default;

// `level` must be a key of the table, so numbering starts at 1. The result refers into the shared
// config, not to a copy.
Gameplay::SpawnConfig& LevelPlayWorld::Waves(int level) {
  return *config->BasicsLevelsDatas().at(level)->EnemiesSpawnConfig();
}

void LevelPlayWorld::Kill(Units::Unit& unit) { unit.AddAttribute<Gameplay::EffectsTag, Combat::DeathAttribute>(); }

// Lists the operations of every stack in order; the factory's units start with just one. Default
// stream formatting applies, so a floating value of 1.0 reads "x 1".
std::vector<std::string> LevelPlayWorld::HealthOperations(const Units::Unit& unit) {
  std::vector<std::string> result;
  for (const auto& stack : unit.GetAttributesController()->AttributeControllers())
    for (const auto& operation : stack->OperationInfos()) {
      std::ostringstream text;
      text << operation.Id() << " x " << operation.Value();
      result.push_back(text.str());
    }
  return result;
}

}  // namespace TestSupport
