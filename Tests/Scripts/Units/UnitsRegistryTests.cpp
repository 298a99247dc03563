/*
 * Builds a units registry from a config and a levels manager, then checks what it answers: lookup
 * by id, lists by marker attribute, enemy multipliers by level, and its place in a container. Most
 * tests fill a `UnitsConfig` in memory, pass it with the manager of a `LevelsWorld` to
 * `Construct`, and only then query. The installer test takes the same kind of config from the
 * content folder and resolves the registry instead. The remaining tests cover the error text for a
 * malformed config and the comparison of unit keys.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Serialization/JsonError.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Levels/Basics/LevelsManager.h"
#include "Support/ContentFolder.h"
#include "Support/TestContent.h"
#include "Units/Basics/UnitKey.h"
#include "Units/Basics/UnitsManager.h"
#include "Units/Installers/UnitsManagerInstaller.h"
#include "Units/Installers/UnitsTypes.h"
#include "Vocabulary/Attributes/EliteEnemyTypeAttribute.h"
#include "Vocabulary/Attributes/EnemyTypeAttribute.h"
#include "Vocabulary/Attributes/PlayerTypeAttribute.h"

using namespace Implementations;
using Fundamentals::IdAttribute;
using Fundamentals::StaticsTag;
using Units::UnitData;

namespace {

/// A definition with an id (none when empty) and a marker class under `StaticsTag`.
template <class TMarker = void>
std::shared_ptr<UnitData> Definition(const std::string& id) {
  auto data = std::make_shared<UnitData>();
  // An empty id adds no attribute at all, so the result is a unit without an id, not one whose id
  // is an empty text.
  if (!id.empty()) data->AddAttribute<StaticsTag, IdAttribute>(nullptr, std::make_shared<IdAttribute>(id));
  // The constexpr branch is dropped for `void`, so `Definition("x")` compiles and yields a unit
  // that carries no marker.
  if constexpr (!std::is_void_v<TMarker>) data->AddAttribute<StaticsTag, TMarker>();
  return data;
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<UnitData>>& datas) {
  std::vector<std::string> ids;
  for (const auto& data : datas) {
    const auto id = data->GetAttribute<StaticsTag, IdAttribute>();
    ids.push_back(id ? id->Value() : "<none>");
  }
  return ids;
}

/// A levels manager with `basics` basic levels; it is never initialised, so it touches no storage.
struct LevelsWorld {
  // The config and the database stand before the manager, so they are destroyed after it.
  std::shared_ptr<Implementations::Levels::LevelsConfig> config = std::make_shared<Implementations::Levels::LevelsConfig>();
  Database::DatabaseManager database;
  Implementations::Levels::LevelsManager manager;
  explicit LevelsWorld(int basics) {
    // Keys start at 1: `LevelsWorld(3)` fills levels 1, 2 and 3. The loop runs before `Construct`,
    // which therefore receives a complete config.
    for (int level = 1; level <= basics; ++level)
      config->BasicsLevelsDatas()[level] = std::make_shared<Implementations::Levels::LevelData>();
    manager.Construct(config, database);
  }
};

}  // namespace

TEST(UnitsManager, RegistersEnemiesThenPlayersAndListsByMarker) {
  auto config = std::make_shared<Units::UnitsConfig>();
  // Covers the awkward entries in one list: a null, which must be skipped, a unit without an id,
  // which is listed but cannot be looked up, and a player marker among the enemies.
  config->EnemyUnitsData() = {Definition<Units::EnemyTypeAttribute>("walker"), nullptr, Definition<Units::EnemyTypeAttribute>(""),
                              Definition<Units::EliteEnemyTypeAttribute>("brute"), Definition<Units::PlayerTypeAttribute>("turncoat")};
  config->PlayerUnitsData() = {Definition<Units::PlayerTypeAttribute>("hero"), Definition<Units::EnemyTypeAttribute>("mimic")};
  LevelsWorld levels(3);
  Units::UnitsManager manager;
  manager.Construct(config, levels.manager);

  // Comparing shared pointers compares addresses, so the registry must hand out the config's own
  // object and not an equal copy.
  EXPECT_EQ(manager.GetUnitData("walker"), config->EnemyUnitsData()[0]);
  EXPECT_EQ(manager.GetUnitData("hero"), config->PlayerUnitsData()[0]);
  // The enemy without an id must not become reachable under the empty text.
  EXPECT_EQ(manager.GetUnitData(""), nullptr);
  EXPECT_EQ(manager.GetUnitData("ghost"), nullptr);
  // Elites count as enemies; the enemy list comes first, then enemies found in the player list.
  EXPECT_EQ(Ids(manager.GetEnemyDatas()), (std::vector<std::string>{"walker", "<none>", "brute", "mimic"}));
  // The marker decides the list, not the place in the config: "turncoat" comes from the enemy
  // data, and stands first because that data is walked first.
  EXPECT_EQ(Ids(manager.GetPlayerDatas()), (std::vector<std::string>{"turncoat", "hero"}));
}

TEST(UnitsManager, DuplicateIdStopsConstructionNamingTheId) {
  auto config = std::make_shared<Units::UnitsConfig>();
  // Neither unit has a marker and each list holds its id once, so the clash can only be found by
  // comparing ids across both lists.
  config->EnemyUnitsData() = {Definition("walker")};
  config->PlayerUnitsData() = {Definition("walker")};
  LevelsWorld levels(1);
  Units::UnitsManager manager;
  try {
    manager.Construct(config, levels.manager);
    FAIL() << "a duplicate id must stop the construction";
  } catch (const std::invalid_argument& error) {
    // The id is searched for with its quotes, so changing how the message quotes it breaks this
    // check.
    EXPECT_NE(std::string(error.what()).find("\"walker\""), std::string::npos) << error.what();
  }
}

// Past the basic levels the multiplier grows by one step per level: 25 is 5 past 20, so health is
// 1 + 5 * 0.1 = 1.5 and damage 1 + 5 * 0.2 = 2. A table entry replaces that sum. Carried down to
// level 10, the same sum would give 0 and -1, hence the fixed 1.
TEST(UnitsManager, EnemyMultipliersComeFromTheTableElseFromTheStep) {
  struct Case {
    int level;
    bool tableEntry;
    float health;
    float damage;
  };
  // Basic levels 20, step (0.1, 0.2); level 25 has the entry (3, 4) when present.
  const std::vector<Case> cases = {
      {25, false, 1.5f, 2.0f},
      {25, true, 3.0f, 4.0f},
      {20, false, 1.0f, 1.0f},
      {10, false, 1.0f, 1.0f},  // a basic level without an entry: 1, never a shrinking step
  };
  for (const Case& c : cases) {
    auto config = std::make_shared<Units::UnitsConfig>();
    config->SetLoopStepModifiers(Units::MetaModifiers(0.1f, 0.2f));
    if (c.tableEntry) config->EnemiesMetaModifiers()[25] = Units::MetaModifiers(3.0f, 4.0f);
    LevelsWorld levels(20);
    Units::UnitsManager manager;
    manager.Construct(config, levels.manager);
    // Created after `Construct`, so only errors logged by the queries are counted.
    Engine::LogCapture capture;
    EXPECT_FLOAT_EQ(manager.GetEnemyMetaHealthModifier(c.level), c.health) << "level " << c.level;
    EXPECT_FLOAT_EQ(manager.GetEnemyMetaDamageModifier(c.level), c.damage) << "level " << c.level;
    // Both getters ask for the same level, yet a missing basic level counts as one error. Level 20
    // itself is not an error.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), c.level < 20 ? 1u : 0u) << "level " << c.level;
  }
}

TEST(UnitsManager, AHugeStepBelowTheBasicLevelsNeverGivesANonPositiveMultiplier) {
  auto config = std::make_shared<Units::UnitsConfig>();
  // With 20 basic levels, level 1 lies 19 below, and the bare step sum would be 1 - 19 * 0.5 =
  // -8.5.
  config->SetLoopStepModifiers(Units::MetaModifiers(0.5f, 0.5f));
  LevelsWorld levels(20);
  Units::UnitsManager manager;
  manager.Construct(config, levels.manager);
  Engine::LogCapture capture;
  EXPECT_FLOAT_EQ(manager.GetEnemyMetaHealthModifier(1), 1.0f);
  EXPECT_FLOAT_EQ(manager.GetEnemyMetaDamageModifier(1), 1.0f);
  // Asks for health a second time, so the single error expected below holds for a repeated query
  // as well as across the two getters.
  EXPECT_FLOAT_EQ(manager.GetEnemyMetaHealthModifier(1), 1.0f);
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u) << "the missing entry is reported once";
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "level 1 has no entry"));
}

TEST(UnitsManagerInstaller, ContentConfigInstallsAPlainSingleInstance) {
  TestSupport::RegisterEngineTypes();
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  // The unit types must be in the registry before the load, which is given this same registry to
  // read the config with.
  Units::RegisterUnitsTypes(registry);
  const auto config = TestSupport::LoadContent<Units::UnitsConfig>("Configs/UnitsConfig.json", registry);
  ASSERT_TRUE(config);

  Units::UnitsManagerInstaller installer;
  installer.SetUnitsConfig(config);
  LevelsWorld levels(3);
  Engine::ContainerBuilder builder;
  // Registered both as itself and as the levels count interface, before the installer adds its own
  // registrations. `levels` is declared ahead of the builder and the resolver, so it is destroyed
  // after them.
  builder.RegisterInstance(levels.manager).AsSelf().As<Rewards::IBasicLevelsCount>();
  installer.Install(builder);
  auto resolver = builder.Build();
  const auto manager = resolver->Resolve<Units::UnitsManager>();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager, resolver->Resolve<Units::UnitsManager>());
  EXPECT_NE(manager->GetUnitData("Walker"), nullptr);
  // Names and order come from the content file, so adding, renaming or reordering units there
  // means updating this list.
  EXPECT_EQ(Ids(manager->GetEnemyDatas()),
            (std::vector<std::string>{"Walker", "Balloon", "Bomber", "Boss", "Football", "Ranged", "Brute"}));
  EXPECT_EQ(Ids(manager->GetPlayerDatas()), (std::vector<std::string>{"Player"}));
}

TEST(UnitsConfig, BadContentNamesFileAndPath) {
  TestSupport::RegisterEngineTypes();
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Units::RegisterUnitsTypes(registry);
  // The JSON is held in memory; the file name is only a label, passed to both the parser and the
  // reader so that the error can quote it.
  const Engine::Json json = Engine::ParseJson(
      R"({"$type":"Implementations.Units.UnitsConfig, Game","_enemiesMetaModifiers":{"7":{"HealthModifier":"high"}}})",
      "Configs/Bad.json");
  std::shared_ptr<Units::UnitsConfig> config;
  try {
    Engine::FromJson(json, config, "Configs/Bad.json", registry);
    FAIL() << "a text multiplier must be refused";
  } catch (const Engine::JsonError& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("Configs/Bad.json"), std::string::npos) << text;
    EXPECT_NE(text.find("HealthModifier"), std::string::npos) << text;
  }
}

TEST(UnitKey, TextFormIsTheIdAndKeysCompareById) {
  const Units::UnitKey key("walker");
  EXPECT_EQ(key.ToString(), "walker");
  EXPECT_EQ(key, Units::UnitKey(std::string("walker")));
  EXPECT_NE(key, Units::UnitKey("brute"));
  // Equal keys must hash alike, or lookups in unordered containers would miss them.
  EXPECT_EQ(std::hash<Units::UnitKey>{}(key), std::hash<Units::UnitKey>{}(Units::UnitKey("walker")));
}
