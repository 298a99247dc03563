/*
 * Builds a small world with a levels manager, a units manager and a units factory, then spawns,
 * releases and respawns units through that factory. The first test follows one unit through two
 * lives and checks that nothing from the first leaks into the second. The other test covers ids
 * for which no unit can be made. A successful spawn needs both a definition in the config and a
 * contract registered with the factory under the same id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Database/Basics/DatabaseManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Factories/Specifics/UnitsFactory.h"
#include "FactoryTestWorld.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/NameAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Levels/Basics/LevelsConfig.h"
#include "Levels/Basics/LevelsManager.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsConfig.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Equipments::CharacteristicsTag;
using Factories::UnitsFactory;

namespace {

// Id and name go under StaticsTag and the speed under CharacteristicsTag. The split matters to the
// first test, which expects the speed on the spawned unit but the id only on the definition.
std::shared_ptr<Units::UnitData> Definition(const std::string& id, float speed) {
  auto data = std::make_shared<Units::UnitData>();
  data->AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(
      nullptr, std::make_shared<Fundamentals::IdAttribute>(id));
  data->AddAttribute<Fundamentals::StaticsTag, Fundamentals::NameAttribute>();
  auto value = std::make_shared<Combat::MovementSpeedAttribute>();
  // The maximum is raised before the value, so that a speed such as 3.5 already lies within the
  // range when it is set.
  value->SetMaxValue(speed);
  value->SetValue(speed);
  data->AddAttribute<CharacteristicsTag, Combat::MovementSpeedAttribute>(nullptr, value);
  return data;
}

// Returns -1 when the attribute is absent. No definition here uses that speed, so a missing
// attribute shows up as a failed comparison, not as a null dereference.
float SpeedOf(const Units::Unit& unit) {
  const auto speed = unit.GetAttribute<CharacteristicsTag, Combat::MovementSpeedAttribute>();
  return speed ? speed->Value() : -1.0f;
}

// Members are declared in dependency order and destroyed in reverse, so the factory goes before
// the managers it was given, and those before the database and config.
struct UnitsWorld : FactoryTests::FactoryWorld {
  std::shared_ptr<Levels::LevelsConfig> levelsConfig = std::make_shared<Levels::LevelsConfig>();
  Database::DatabaseManager database;
  Levels::LevelsManager levels;
  Units::UnitsManager unitsManager;
  UnitsFactory factory;

  UnitsWorld() {
    levels.Construct(levelsConfig, database);
    auto config = std::make_shared<Units::UnitsConfig>();
    // Both ids have a definition, but just "walker" receives a contract below. "unbuilt" is
    // therefore known yet cannot be made.
    config->EnemyUnitsData() = {Definition("walker", 3.5f), Definition("unbuilt", 1.0f)};
    unitsManager.Construct(config, levels);
    factory.Construct(unitsManager, assetsManager);
    factory.SetUnitContract("walker", std::make_shared<UnitsFactory::Contract>("Walker"));
  }
};

}  // namespace

TEST(UnitsFactory, SpawnsAPlacedDressedUnitAndReusesItFromItsPool) {
  UnitsWorld w;
  const glm::quat turned = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
  const auto first = w.assets.Await(w.factory.SpawnUnit("walker", {3, 0, 9}, turned, nullptr));
  ASSERT_TRUE(first.IsValid());
  // This reference is used again after the release. That works because releasing deactivates the
  // object and keeps it for the next spawn.
  Engine::Transform& transform = first->GetGameObject().GetTransform();
  EXPECT_EQ(transform.Position(), glm::vec3(3, 0, 9));
  // The dot product of two unit quaternions is 1 when they are equal; the tolerance absorbs float
  // rounding.
  EXPECT_NEAR(glm::dot(transform.Rotation(), turned), 1.0f, 1e-5f);
  EXPECT_EQ(SpeedOf(*first.Get()), 3.5f);
  EXPECT_FALSE((first->ContainAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>()))
      << "the definition's statics stay on the definition";
  EXPECT_FALSE((first->ContainAttribute<Gameplay::ParametersTag, Units::UnitAttribute>()))
      << "a unit kind without a unit attribute gets none";

  // The first life: another id, a slower speed, elsewhere.
  first->AddAttribute<Gameplay::ParametersTag, Units::UnitAttribute>(nullptr,
                                                                     std::make_shared<Units::UnitAttribute>("stale"));
  // If the unit shared its speed attribute with the definition, this 0.5 would still be there
  // after the respawn. The later check for 3.5 proves that the value is restored from the
  // definition.
  first->GetAttribute<CharacteristicsTag, Combat::MovementSpeedAttribute>()->SetValue(0.5f);
  transform.SetPosition({-8, 0, 1});
  UnitsFactory::ReleaseUnit(first);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());

  Units::IUnitsFactory& asInterface = w.factory;
  const auto spawn = asInterface.Spawn(Units::UnitKey("walker"), {0, 0, 20}, glm::quat(1, 0, 0, 0), nullptr);
  EXPECT_FALSE(spawn.IsCompleted()) << "a spawn completes at the next frame, never in the same one";
  w.assets.world.Step();
  ASSERT_TRUE(spawn.IsCompleted());
  EXPECT_EQ(spawn.Result().Get(), first.Get()) << "the pooled unit is reused";
  EXPECT_EQ(transform.Position(), glm::vec3(0, 0, 20));
  EXPECT_EQ(SpeedOf(*first.Get()), 3.5f);
  // The hand-added "stale" is overwritten with the id of the new spawn. An attribute that is
  // already there gets refreshed, while the first life showed that a missing one is not created.
  EXPECT_EQ((first->GetAttribute<Gameplay::ParametersTag, Units::UnitAttribute>()->Value()), "walker");
  EXPECT_EQ(w.assetsManager.QueuedContracts().size(), 1u) << "one kind spawned twice queues its contract once";
}

TEST(UnitsFactory, SpawnsNothingForADefinitionWithoutAContractOrAnIdWithoutADefinition) {
  UnitsWorld w;
  struct Case {
    std::string id;
    bool logsError;
  };
  // A definition without a contract gives an invalid result silently. An id without a definition
  // gives the same result plus one logged error that quotes the id.
  for (const Case& c : {Case{"unbuilt", false}, Case{"ghost", true}, Case{"", true}}) {
    SCOPED_TRACE("id \"" + c.id + "\"");
    // A new capture on every pass keeps the errors of one case out of the count of the next.
    Engine::LogCapture log;
    const auto spawn = w.factory.SpawnUnit(c.id, {}, glm::quat(1, 0, 0, 0), nullptr);
    // Failure is known at once, so no world step is needed here, unlike a successful spawn, which
    // waits for the next frame.
    ASSERT_TRUE(spawn.IsCompleted()) << "completes at once";
    EXPECT_FALSE(spawn.Result().IsValid());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.logsError ? 1u : 0u);
    if (c.logsError) {
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"" + c.id + "\""));
    }
  }
  EXPECT_TRUE(w.assetsManager.QueuedContracts().empty()) << "nothing made, nothing queued";
  UnitsFactory::ReleaseUnit({});  // an absent unit: nothing happens
}
