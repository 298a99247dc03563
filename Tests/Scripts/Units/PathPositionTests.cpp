/*
 * Lays out straight or bent paths and plain units in a scene, then checks what path components
 * write into unit attributes. A static search finds a path point for a given x, and the dash and
 * move target tests expect points that fit such a search. Target positions are optional values
 * that stay empty until written. The barricade tests check a reference to the path instead,
 * published on a player found through a shared registry, whether the player is registered before
 * or after the controller starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Data/Basics/DataManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Support/SceneBuilders.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Paths/BarricadeController.h"
#include "Units/Specifics/Paths/DashTargetPositionController.h"
#include "Units/Specifics/Paths/PathController.h"
#include "Units/Specifics/Paths/SpawnablePathPositionAttributeController.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using Gameplay::VariablesTag;
using Units::PathController;

namespace {

struct PathWorld {
  TestSupport::SceneWorld world;

  Engine::SplinePathComponent& MakePath(std::vector<glm::vec3> points) {
    auto& path = world.Make("Path").AddComponent<Engine::SplinePathComponent>();
    path.SetPath(Engine::SplinePath(std::move(points)));
    return path;
  }

  // Creates the object inactive, so its position and id attribute are in place before the unit is
  // enabled. With active set to false it stays off.
  Units::Unit& MakeUnit(glm::vec3 position, bool active = true) {
    Engine::GameObject& object = world.Make("Enemy", nullptr, false);
    object.GetTransform().SetPosition(position);
    auto& unit = object.AddComponent<Units::Unit>();
    unit.AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>();
    object.SetActive(active);
    return unit;
  }
};

}  // namespace

TEST(PathController, FindsThePointClosestInXWalkingFromTheStart) {
  PathWorld w;
  auto& straight = w.MakePath({{-5, 0, 10}, {5, 0, 10}});
  // At the start the path is 4 away from x = 4, and its first leg to x = -3 widens that to 7. The
  // search gives up as the gap grows and keeps the start, though the last leg does pass x = 4.
  auto& awayFirst = w.MakePath({{0, 0, 0}, {-3, 0, 2}, {6, 0, 4}});
  struct Case {
    const char* name;
    const Engine::SplinePathComponent& path;
    float x;
    glm::vec3 expected;
    float tolerance;  // one sampling step of the path in x
  };
  const Case cases[] = {
      {"on the path", straight, 2.0f, {2, 0, 10}, 0.25f},
      {"before the start", straight, -9.0f, {-5, 0, 10}, 0.0f},
      {"past the end", straight, 9.0f, {5, 0, 10}, 0.0f},
      {"x first moves away", awayFirst, 4.0f, {0, 0, 0}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 found = PathController::GetClosestPathPosition(c.path, c.x);
    EXPECT_NEAR(found.x, c.expected.x, c.tolerance + 1e-3f);
    EXPECT_NEAR(found.z, c.expected.z, 1e-3f);
  }
  // Comparisons with NaN are false, so no path point can count as nearest; the expected result is
  // the zero vector, not the start of the path.
  EXPECT_EQ(PathController::GetClosestPathPosition(straight, std::numeric_limits<float>::quiet_NaN()), glm::vec3(0.0f));
}

TEST(DashTargetPositionController, EndsTheDashOnTheBarricadeWithinOneDashElseOneDashAhead) {
  PathWorld w;
  auto& barricade = w.MakePath({{-5, 0, 0}, {5, 0, 0}});
  auto& controller = w.world.Make("Dash Targets").AddComponent<Units::DashTargetPositionController>();
  controller.SetBarricadePath(&barricade);
  controller.SetDashDistance(5.0f);
  struct Case {
    glm::vec3 unit;
    glm::vec3 dashTarget;
    float toleranceX;
  };
  // Units dash towards falling z. From z = 8 a dash of 5 ends at 3; from z = 3 it would pass the
  // barricade at 0 and ends on it. The height shows which case ran: y is the path's 0 on the
  // barricade and the unit's 1 short of it.
  const Case cases[] = {
      {{2, 1, 3}, {2, 0, 0}, 0.25f},  // the barricade is 3 ahead: the dash ends on it
      {{2, 1, 8}, {2, 1, 3}, 0.0f},   // 8 ahead: 5 ahead at the unit's height
      {{7, 1, 8}, {5, 1, 3}, 0.0f},   // beyond the barricade's end: x is kept at the end
      {{-9, 1, 8}, {-5, 1, 3}, 0.0f},
  };
  for (const Case& c : cases) {
    // The sums 5, 10, 15 and -1 differ, so the trace tells the cases apart.
    SCOPED_TRACE(c.unit.x + c.unit.z);
    Units::Unit& unit = w.MakeUnit(c.unit);
    // MakeUnit adds neither position attribute, so both have to be there as a result of this call.
    controller.SetNewPosition(unit, unit.GetTransform());
    const auto dash = unit.GetAttribute<VariablesTag, Combat::DashTargetPositionAttribute>();
    const auto move = unit.GetAttribute<VariablesTag, Combat::MoveTargetPositionAttribute>();
    ASSERT_TRUE(dash && dash->Value() && move && move->Value());
    EXPECT_NEAR(dash->Value()->x, c.dashTarget.x, c.toleranceX + 1e-3f);
    EXPECT_NEAR(dash->Value()->y, c.dashTarget.y, 1e-3f);
    EXPECT_NEAR(dash->Value()->z, c.dashTarget.z, 1e-3f);
    EXPECT_NEAR(move->Value()->z, 0.0f, 1e-3f) << "the move target is on the barricade even when the dash ends short";
    EXPECT_NEAR(move->Value()->x, std::clamp(c.unit.x, -5.0f, 5.0f), 0.25f);
  }
}

TEST(MoveTargetPositionController, WritesTheSpawnedUnitsPathPositionTwoFramesAfterItsSpawn) {
  PathWorld w;
  auto& line = w.MakePath({{-5, 0, -10}, {5, 0, -10}});
  auto& controller = w.world.Make("Move Targets").AddComponent<Units::MoveTargetPositionController>();
  controller.SetPath(&line);
  Engine::Random::InitState(3);

  Units::Unit& walker = w.MakeUnit({2, 0.5f, 12});
  walker.AddAttribute<VariablesTag, Combat::MoveTargetPositionAttribute>();
  Units::Unit& without = w.MakeUnit({1, 0, 12});
  Units::Unit& released = w.MakeUnit({-2, 0, 12});
  released.AddAttribute<VariablesTag, Combat::MoveTargetPositionAttribute>();
  for (Units::Unit* unit : {&walker, &without, &released}) controller.HandleUnitSpawned(*unit);

  const auto target = walker.GetAttribute<VariablesTag, Combat::MoveTargetPositionAttribute>();
  w.world.Step();
  EXPECT_FALSE(target->Value()) << "not before the second frame";
  released.GetGameObject().SetActive(false);  // back to its pool meanwhile
  // The write falls due in this step. The released unit went inactive after the first step, so it
  // must be skipped although it was active when handed over.
  w.world.Step();
  ASSERT_TRUE(target->Value());
  EXPECT_NEAR(target->Value()->x, 2.0f, 0.25f);
  EXPECT_FLOAT_EQ(target->Value()->y, 0.5f) << "at the unit's own height";
  EXPECT_FLOAT_EQ(target->Value()->z, -10.0f);
  // The controller fills an attribute that a unit already has and does not add a missing one. The
  // extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_FALSE((without.ContainAttribute<VariablesTag, Combat::MoveTargetPositionAttribute>()));
  EXPECT_FALSE((released.GetAttribute<VariablesTag, Combat::MoveTargetPositionAttribute>()->Value()));
}

TEST(BarricadeController, PublishesTheBarricadeOnTheRegisteredPlayer) {
  PathWorld w;
  auto& barricade = w.MakePath({{-5, 0, 0}, {5, 0, 0}});
  Units::Unit& player = w.MakeUnit({0, 0, -2});
  auto registry = std::make_shared<Data::DataManager>();
  registry->SetData<Units::Unit>("Player", &player);

  // The object stays inactive until the barricade and the registry are set, so enabling finds
  // both.
  Engine::GameObject& object = w.world.Make("Barricade", nullptr, false);
  auto& controller = object.AddComponent<Units::BarricadeController>();
  controller.SetBarricade(&barricade);
  controller.Construct(registry);
  object.SetActive(true);
  const auto path = player.GetAttribute<Gameplay::ParametersTag, Combat::BarricadePathAttribute>();
  ASSERT_TRUE(path);
  EXPECT_EQ(path->Value().Get(), &barricade);
}

TEST(BarricadeController, TakesAPlayerRegisteredAfterTheLevelsInjection) {
  PathWorld w;
  auto& barricade = w.MakePath({{-5, 0, 0}, {5, 0, 0}});
  auto registry = std::make_shared<Data::DataManager>();

  Engine::GameObject& object = w.world.Make("Barricade", nullptr, false);
  auto& controller = object.AddComponent<Units::BarricadeController>();
  controller.SetBarricade(&barricade);
  controller.Construct(registry);
  object.SetActive(true);

  Units::Unit& player = w.MakeUnit({0, 0, -2});  // spawned by the level after its injection
  // No frame is stepped afterwards, so registering the player has to reach the already active
  // controller within this call.
  registry->SetData<Units::Unit>("Player", &player);
  const auto path = player.GetAttribute<Gameplay::ParametersTag, Combat::BarricadePathAttribute>();
  ASSERT_TRUE(path);
  EXPECT_EQ(path->Value().Get(), &barricade);
}
