/*
 * Loads unit templates through the asset service and checks what the pool does to them between
 * uses. A test takes a unit with Take, gives it back by deactivating its game object, then takes
 * the same key again and expects the same handle. The id must survive that round trip, while the
 * numbers must come back from the definition once ApplyDataAttributes runs. The last test loads a
 * template without a unique id and reads the error from the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "Status/Specifics/AttributesController.h"
#include "Support/AssetWorld.h"
#include "Units/Basics/UnitData.h"
#include "Units/Installers/UnitsTypes.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Equipments::CharacteristicsTag;
using Fundamentals::FloatAttribute;
using Gameplay::ParametersTag;
using UnitHandle = Engine::ComponentHandle<Units::Unit>;

namespace {

// Written into the template, so an instance that still shows this id was never given one of its
// own.
constexpr const char* kTemplateId = "00000000-0000-4000-8000-000000000000";

/// A unit template whose container holds a unique id (unless left out) and a health number.
std::string UnitPrefab(bool withUniqueId) {
  // The id entry carries its own trailing comma, so leaving it out still gives a valid list that
  // holds just the health entry.
  const std::string uniqueId =
      withUniqueId
          ? std::string(R"({"Key": {"$type": "Implementations.Gameplay.ParametersTag, Game"}, "Value": {"$values": [
           {"$type": "Implementations.Items.UniqueIdAttribute, Game", "_value": ")") +
                kTemplateId + R"("}]}},)"
          : std::string();
  return R"({"$type": "Engine.Prefab, Engine", "root": {"$type": "Engine.GameObject, Engine", "name": "Walker",
    "components": {"$values": [{"$type": "Implementations.Units.Unit, Game", "_attributes": {"$values": [)" +
         uniqueId + R"(
      {"Key": {"$type": "Implementations.Equipments.CharacteristicsTag, Game"}, "Value": {"$values": [
           {"$type": "Implementations.Fundamentals.FloatAttribute, Game", "_value": 1, "_minValue": 0, "_maxValue": 1}]}}
    ]}}]}}})";
}

// The range goes in before the value, so the value is set against its final bounds.
std::shared_ptr<FloatAttribute> Float(float value, float min, float max) {
  auto attribute = std::make_shared<FloatAttribute>();
  attribute->SetMaxValue(max);
  attribute->SetMinValue(min);
  attribute->SetValue(value);
  return attribute;
}

struct UnitPool {
  // Members are built before this body runs, so the types are registered after the asset world
  // exists but before the first Take needs them to read a template.
  UnitPool() { Units::RegisterUnitsTypes(Engine::TypeRegistry::Instance()); }

  UnitHandle Take(const std::string& key = "Walker") {
    const auto contract = std::make_shared<Services::Assets::ReferenceInstantiateContract<Units::Unit>>(key);
    return assets.Await(assets.service->GetAsset<Units::Unit>(contract));
  }
  // A unit without the attribute gives "none", which also differs from the template id; a check
  // against the template id alone does not prove that an id exists.
  static std::string IdOf(const Units::Unit& unit) {
    const auto id = unit.GetAttribute<ParametersTag, Items::UniqueIdAttribute>();
    return id ? id->Value() : std::string("none");
  }

  // The first map goes from file name to contents, the second from asset key to file name:
  // "Nameless" leads to nameless.json and so to the prefab without an id.
  TestSupport::AssetWorld assets{{{"walker.json", UnitPrefab(true)}, {"nameless.json", UnitPrefab(false)}},
                                 {{"Walker", "walker.json"}, {"Nameless", "nameless.json"}}};
};

}  // namespace

TEST(UnitPool, EachCreatedInstanceGetsItsOwnIdWhichItKeepsWhenReused) {
  UnitPool pool;
  const UnitHandle first = pool.Take();
  const UnitHandle second = pool.Take();
  ASSERT_TRUE(first.IsValid());
  ASSERT_TRUE(second.IsValid());
  const std::string firstId = UnitPool::IdOf(*first.Get());
  EXPECT_NE(firstId, kTemplateId);
  EXPECT_NE(UnitPool::IdOf(*second.Get()), kTemplateId);
  EXPECT_NE(firstId, UnitPool::IdOf(*second.Get()));

  // The id is made once per creation: the pool hands the same instance back with the same id.
  first->GetGameObject().SetActive(false);
  // Deactivation is the only thing that frees the first unit. The second is still active, so the
  // pool must answer with the first.
  const UnitHandle again = pool.Take();
  ASSERT_TRUE(again == first);
  EXPECT_EQ(UnitPool::IdOf(*again.Get()), firstId);
}

TEST(UnitPool, AReusedUnitStartsFromItsDefinitionsNumbers) {
  UnitPool pool;
  const UnitHandle unit = pool.Take();
  ASSERT_TRUE(unit.IsValid());
  auto& controller = unit->GetGameObject().AddComponent<Status::AttributesController>();
  controller.AddAttributeController(std::make_shared<CharacteristicsTag>(), std::make_shared<FloatAttribute>());
  controller.SetLink(unit.Get());
  // The unit gets its attributes controller and no second controller.
  unit->SetControllers(&controller, nullptr);

  Units::UnitData definition;
  // The definition says 100 in 0..100 while the template says 1 in 0..1, so the expectations below
  // can only be met by the definition's numbers.
  definition.AddAttribute<CharacteristicsTag, FloatAttribute>(nullptr, Float(100.0f, 0.0f, 100.0f));
  unit->ApplyDataAttributes(definition);
  const auto health = unit->GetAttribute<CharacteristicsTag, FloatAttribute>();
  ASSERT_NE(health, nullptr);
  EXPECT_FLOAT_EQ(health->Value(), 100.0f);

  // First life: hurt, and its range squeezed by some effect.
  health->SetValue(30.0f);
  // Value, maximum and minimum now all differ from the definition (30, 50, 10 against 100, 100,
  // 0), so a number that is not restored fails its own check.
  health->SetMaxValue(50.0f);
  health->SetMinValue(10.0f);
  unit->GetGameObject().SetActive(false);

  const UnitHandle again = pool.Take();
  ASSERT_TRUE(again == unit);
  again->ApplyDataAttributes(definition);
  EXPECT_EQ((again->GetAttribute<CharacteristicsTag, FloatAttribute>()), health)
      << "the held attribute takes the values";
  EXPECT_FLOAT_EQ(health->Value(), 100.0f);
  EXPECT_FLOAT_EQ(health->MinValue(), 0.0f);
  EXPECT_FLOAT_EQ(health->MaxValue(), 100.0f);
}

TEST(UnitPool, ATemplateWithoutAUniqueIdIsReportedByName) {
  UnitPool pool;
  Engine::LogCapture log;
  const UnitHandle unit = pool.Take("Nameless");
  ASSERT_TRUE(unit.IsValid());
  // The unit is still delivered; the missing id costs one error and not the load.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the unit template has no UniqueIdAttribute"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, unit->GetGameObject().Name())) << "the error names the object";
}
