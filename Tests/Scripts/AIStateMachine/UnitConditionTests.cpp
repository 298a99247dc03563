/*
 * Checks the conditions that a unit's states ask about its combat target, move target and dash
 * zone. Each condition is built from an attribute container, in most cases with the unit's own
 * transform, and reads the current values at each check, so the tests build first and set
 * positions and targets afterwards. `UnitFixture` keeps pointers to the attributes it puts into
 * the container and changes their values through them. The tests compare exact bounds, the choice
 * between the target's body and its centre, obstacles on a layer mask, and the loss of objects.
 * The last one checks that a container without the needed attribute is refused on construction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Fundamentals/Basics/AttributableContainer.h"
#include "Support/PhysicsBuilders.h"
#include "Support/PhysicsScene.h"
#include "Support/SceneBuilders.h"
#include "Units/Specifics/Conditions/DistanceToMoveTargetCondition.h"
#include "Units/Specifics/Conditions/DistanceToTargetCondition.h"
#include "Units/Specifics/Conditions/DistanceZToMoveTargetCondition.h"
#include "Units/Specifics/Conditions/FacingMoveTargetCondition.h"
#include "Units/Specifics/Conditions/FacingTargetCondition.h"
#include "Units/Specifics/Conditions/InDashZoneCondition.h"
#include "Units/Specifics/Conditions/MoveTargetExistCondition.h"
#include "Units/Specifics/Conditions/NoObstacleCondition.h"
#include "Units/Specifics/Conditions/TargetExistCondition.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace {

using namespace Implementations::AI;
using Implementations::Combat::CombatTargetAttribute;
using Implementations::Combat::DashZonePositionAttribute;
using Implementations::Combat::ICombatTarget;
using Implementations::Combat::MoveTargetPositionAttribute;
using Implementations::Fundamentals::AttributableContainer;
using Implementations::Gameplay::EffectsTag;
using Implementations::Gameplay::VariablesTag;

/// A combat target whose body and centre are separate objects, so that tests can
/// tell which one a condition reads and remove the body alone.
class FakeCombatTarget final : public Engine::Component, public ICombatTarget {
 public:
  // Handles are kept instead of plain pointers, because a test destroys the body while this
  // component lives on.
  FakeCombatTarget(Engine::Transform& body, Engine::Transform& center) : _body(&body), _center(&center) {}

  Engine::Transform* Transform() const override { return _body.Get(); }
  glm::vec3 CenterPosition() const override { return _center->Position(); }
  float Radius() const override { return radius; }

  // Public so that `AimAt` can set it for each case.
  float radius = 0.0f;

 private:
  Engine::ComponentHandle<Engine::Transform> _body;
  Engine::ComponentHandle<Engine::Transform> _center;
};

/// A unit at the origin facing +z with the three position attributes, and a
/// combat target it does not aim at yet.
struct UnitFixture {
  // The order of the members matters: the objects are made in `scene`, and `target` is built from
  // the transforms of `body` and `center`, so each must be declared after what it uses.
  TestSupport::PhysicsScene scene;
  Engine::GameObject& unit = scene.Make("Unit");
  Engine::GameObject& body = scene.Make("TargetBody");
  Engine::GameObject& center = scene.Make("TargetCenter");
  Engine::GameObject& holder = scene.Make("TargetComponent");
  FakeCombatTarget& target = holder.AddComponent<FakeCombatTarget>(body.GetTransform(), center.GetTransform());
  AttributableContainer container;
  // Shared with the container, so a value set here is what a condition built earlier reads at its
  // next check.
  std::shared_ptr<CombatTargetAttribute> combatTarget = std::make_shared<CombatTargetAttribute>();
  std::shared_ptr<MoveTargetPositionAttribute> moveTarget = std::make_shared<MoveTargetPositionAttribute>();
  std::shared_ptr<DashZonePositionAttribute> dashZone = std::make_shared<DashZonePositionAttribute>();

  UnitFixture() {
    // All three are added under `VariablesTag`, the tag the conditions look under. They start
    // without a value, which is the "no target" and "no position" situation of the tables.
    container.AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, combatTarget);
    container.AddAttribute<VariablesTag, MoveTargetPositionAttribute>(nullptr, moveTarget);
    container.AddAttribute<VariablesTag, DashZonePositionAttribute>(nullptr, dashZone);
  }

  Engine::Transform& Own() { return unit.GetTransform(); }
  // The attribute holds a handle to a plain component, so a condition has to find the combat
  // target interface behind it.
  void Aim() { combatTarget->SetValue(Engine::ComponentHandle<Engine::Component>(&target)); }
  /// Aims at a target whose body is at `position` and whose centre is 1 m above it.
  void AimAt(glm::vec3 position, float radius = 0.0f) {
    body.GetTransform().SetPosition(position);
    center.GetTransform().SetPosition(position + glm::vec3(0, 1, 0));
    target.radius = radius;
    Aim();
  }
};

// Yaw 0 is +z, the way the unit faces, and 90 is +x: 20 degrees at 10 m gives about (3.42, 0,
// 9.40).
glm::vec3 AtYaw(float degrees, float distance = 10.0f) {
  const float radians = glm::radians(degrees);
  return {std::sin(radians) * distance, 0.0f, std::cos(radians) * distance};
}

TEST(UnitConditionTest, PresenceFollowsTheCurrentValues) {
  UnitFixture f;
  TargetExistCondition targetExists(f.container);
  MoveTargetExistCondition moveTargetExists(f.container);

  struct Case {
    const char* name;
    std::function<void(UnitFixture&)> change;
    bool target;
    bool moveTarget;
  };
  // The cases run in order on one fixture and each starts from what the last one left: the move
  // target set in the third is still there in the fourth. Moving or removing a case changes the
  // ones after it.
  const Case cases[] = {
      {"nothing set", [](UnitFixture&) {}, false, false},
      {"a target", [](UnitFixture& u) { u.Aim(); }, true, false},
      {"a move target at the origin", [](UnitFixture& u) { u.moveTarget->SetValue(glm::vec3(0.0f)); }, true, true},
      {"the target cleared",
       [](UnitFixture& u) { u.combatTarget->SetValue(Engine::ComponentHandle<Engine::Component>()); }, false, true},
      {"the move target cleared", [](UnitFixture& u) { u.moveTarget->SetValue(std::nullopt); }, false, false},
      {"a target again, then destroyed",
       [](UnitFixture& u) {
         u.Aim();
         // The handle stays in the attribute, but the check right after must already see that its
         // component is gone.
         u.scene.scenes.Destroy(u.holder);
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(f);
    EXPECT_EQ(targetExists.Check(), c.target);
    EXPECT_EQ(moveTargetExists.Check(), c.moveTarget);
  }
}

// Names the condition a distance case is about and, with it, the attribute that receives the
// position.
enum class Reach { Target, MoveTarget, MoveTargetZ, DashZone };

TEST(UnitConditionTest, DistancesCompareWithTheBoundIncluded) {
  struct Case {
    const char* name;
    Reach reach;
    glm::vec3 own;
    std::optional<glm::vec3> aim;  // none: no target or no position
    float radius;
    float distance;
    bool holds;
  };
  // The reach to a target is the distance plus its radius: with 1 + 0.5, 1.5 still holds and 1.51
  // does not. From (1, 0, 1) to (4, 0, 5) is a 3-4-5 triangle, so exactly 5. The z condition
  // ignores the 10 in x and the 7 in y and compares 3 alone. The dash zone must lie strictly ahead
  // in z, so 0.001 holds and an equal z does not.
  const Case cases[] = {
      {"target within reach thanks to its radius", Reach::Target, {0, 0, 0}, glm::vec3(0, 0, 1.4f), 0.5f, 1, true},
      {"target exactly at reach", Reach::Target, {0, 0, 0}, glm::vec3(0, 0, 1.5f), 0.5f, 1, true},
      {"target just beyond reach", Reach::Target, {0, 0, 0}, glm::vec3(0, 0, 1.51f), 0.5f, 1, false},
      // The body counts, not the centre 1 m above it (which would be 1.41 away).
      {"target measured at its body", Reach::Target, {0, 0, 0}, glm::vec3(0, 0, 1), 0.0f, 1, true},
      {"target height counts", Reach::Target, {0, 0, 0}, glm::vec3(0, 2, 0), 0.0f, 1.5f, false},
      {"no target", Reach::Target, {0, 0, 0}, std::nullopt, 0.0f, 100, false},
      {"move target exactly at the distance", Reach::MoveTarget, {1, 0, 1}, glm::vec3(4, 0, 5), 0, 5, true},
      {"move target just beyond", Reach::MoveTarget, {1, 0, 1}, glm::vec3(4, 0, 5), 0, 4.99f, false},
      {"move target height counts", Reach::MoveTarget, {0, 0, 0}, glm::vec3(0, 5, 0), 0, 4, false},
      {"no move target", Reach::MoveTarget, {0, 0, 0}, std::nullopt, 0, 100, false},
      {"z alone, exactly at the distance", Reach::MoveTargetZ, {0, 0, 0}, glm::vec3(10, 7, -3), 0, 3, true},
      {"z alone, just beyond", Reach::MoveTargetZ, {0, 0, 0}, glm::vec3(10, 7, -3), 0, 2.99f, false},
      {"z alone, ahead", Reach::MoveTargetZ, {0, 0, 5}, glm::vec3(0, 0, 8), 0, 3, true},
      {"z alone without a move target", Reach::MoveTargetZ, {0, 0, 0}, std::nullopt, 0, 100, false},
      {"dash zone ahead in z", Reach::DashZone, {0, 0, 0}, glm::vec3(-9, 9, 0.001f), 0, 0, true},
      {"dash zone level in z", Reach::DashZone, {5, 0, 2}, glm::vec3(0, 0, 2), 0, 0, false},
      {"dash zone behind in z", Reach::DashZone, {0, 0, 0}, glm::vec3(0, 0, -1), 0, 0, false},
      {"no dash zone yet", Reach::DashZone, {0, 0, -100}, std::nullopt, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, so that no value from the case before is left in the
    // attributes.
    UnitFixture f;
    // Built before the values are set: the condition reads them at the check.
    std::unique_ptr<IStateCondition> condition;
    // Each value of `Reach` needs a branch here, as `condition` would otherwise stay null and the
    // check below would dereference it.
    switch (c.reach) {
      case Reach::Target:
        condition = std::make_unique<DistanceToTargetCondition>(f.container, f.Own(), c.distance);
        break;
      case Reach::MoveTarget:
        condition = std::make_unique<DistanceToMoveTargetCondition>(f.container, f.Own(), c.distance);
        break;
      case Reach::MoveTargetZ:
        condition = std::make_unique<DistanceZToMoveTargetCondition>(f.container, f.Own(), c.distance);
        break;
      case Reach::DashZone:
        condition = std::make_unique<InDashZoneCondition>(f.container, f.Own());
        break;
    }
    // The own position is set after building as well, so a condition that copied it in its
    // constructor would fail the cases away from the origin.
    f.Own().SetPosition(c.own);
    // Without a position the attributes stay unset. The large distances of those cases show that
    // the missing value decides, not the range.
    if (c.aim) {
      if (c.reach == Reach::Target) f.AimAt(*c.aim, c.radius);
      if (c.reach == Reach::MoveTarget || c.reach == Reach::MoveTargetZ) f.moveTarget->SetValue(*c.aim);
      if (c.reach == Reach::DashZone) f.dashZone->SetValue(*c.aim);
    }
    EXPECT_EQ(condition->Check(), c.holds);
  }
}

TEST(UnitConditionTest, FacingComparesTheMeasureWithTheBoundIncluded) {
  struct Case {
    const char* name;
    bool moveTarget;  // false: the combat target
    float ownYawDegrees;
    std::optional<glm::vec3> aim;
    float angleError;
    bool holds;
  };
  // The bounds are on the scale of `FacingMeasure`, not in degrees: 20 degrees to the side
  // measures about 5.4 and 30 degrees about 12.1, on either side of 10. A target behind measures
  // 180 and fails at 179. With no target the answer is false even at 180, a bound that would admit
  // all directions.
  const Case cases[] = {
      {"twenty degrees to the side within 10", false, 0, AtYaw(20), 10, true},
      {"thirty degrees to the side beyond 10", false, 0, AtYaw(-30), 10, false},
      {"straight ahead at a bound of 0", false, 0, glm::vec3(0, 0, 7), 0, true},
      {"side-on exactly at 90", false, 0, glm::vec3(5, 0, 0), 90, true},
      {"side-on just beyond 89.9", false, 0, glm::vec3(5, 0, 0), 89.9f, false},
      {"turned towards the side", false, 90, glm::vec3(5, 0, 0), 0.01f, true},
      {"behind", false, 0, glm::vec3(0, 0, -5), 179, false},
      {"no target", false, 0, std::nullopt, 180, false},
      {"move target at twenty degrees", true, 0, AtYaw(20), 10, true},
      {"move target at thirty degrees", true, 0, AtYaw(30), 10, false},
      {"move target straight above reads side-on", true, 0, glm::vec3(0, 6, 0), 90, true},
      {"move target turned away from", true, 180, glm::vec3(0, 0, 5), 179, false},
      {"no move target", true, 0, std::nullopt, 180, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitFixture f;
    std::unique_ptr<IStateCondition> condition;
    if (c.moveTarget) {
      condition = std::make_unique<FacingMoveTargetCondition>(f.container, f.Own(), c.angleError);
    } else {
      condition = std::make_unique<FacingTargetCondition>(f.container, f.Own(), c.angleError);
    }
    // A turn about +y by 90 degrees takes the forward axis from +z to +x, so the target at (5, 0,
    // 0) is then straight ahead. The small bound of 0.01 in that case leaves room for rounding.
    f.Own().SetRotation(glm::angleAxis(glm::radians(c.ownYawDegrees), glm::vec3(0, 1, 0)));
    if (c.aim && c.moveTarget) f.moveTarget->SetValue(*c.aim);
    if (c.aim && !c.moveTarget) {
      // `AimAt` puts the centre above the body, where it would give the same facing, so it is
      // moved afterwards. In the first case a condition that used the moved centre would measure
      // about 174.6 instead of 5.4.
      f.AimAt(*c.aim);
      // The centre stands well to the other side: facing aims at the body.
      f.center.GetTransform().SetPosition(glm::vec3(-c.aim->x, 0, -c.aim->z));
    }
    EXPECT_EQ(condition->Check(), c.holds);
  }
}

TEST(UnitConditionTest, ObstaclesOnTheMaskBetweenTheOriginAndTheCentreBlock) {
  constexpr int kWall = 3;
  constexpr int kOther = 4;
  // Only bit 3 is set, so the mask is 8 and an obstacle on layer 4, bit 16, is not seen.
  constexpr Engine::LayerMask kWalls = 1u << kWall;
  // `aimed` tells whether the unit gets a target at all, and `clear` is the expected answer.
  // Without a target the way does not count as clear, even when nothing stands in it.
  struct Case {
    const char* name;
    std::optional<glm::vec3> obstacle;  // a 0.5 m sphere
    int layer;
    bool isTrigger;
    bool aimed;
    bool clear;
  };
  // The origin is at (0, 1, 0), the target's body at (0, 0, 10) and its centre at (0, 1, 10).
  const Case cases[] = {
      {"nothing in between", std::nullopt, kWall, false, true, true},
      {"a wall in between", glm::vec3(0, 1, 5), kWall, false, true, false},
      {"a wall on another layer", glm::vec3(0, 1, 5), kOther, false, true, true},
      {"a wall beside the line", glm::vec3(2, 1, 5), kWall, false, true, true},
      {"a wall behind the origin", glm::vec3(0, 1, -3), kWall, false, true, true},
      {"a wall beyond the centre", glm::vec3(0, 1, 11), kWall, false, true, true},
      // The target's own body around its centre: its near surface is before the centre.
      {"the target's body on the mask", glm::vec3(0, 1, 10), kWall, false, true, false},
      {"a trigger in between", glm::vec3(0, 1, 5), kWall, true, true, false},
      {"no target", std::nullopt, kWall, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitFixture f;
    NoObstacleCondition condition(f.container, f.Own(), kWalls);
    // The line starts at the unit's own position, here raised to the height of the target's
    // centre, so it runs level along z. A 0.5 m sphere at x = 2 stays 1.5 m beside it, and one at
    // z = 11 begins at 10.5, past its end at 10.
    f.Own().SetPosition({0, 1, 0});
    if (c.aimed) f.AimAt({0, 0, 10});
    Engine::PhysicsWorld& world = f.scene.physics.World();
    // The check follows with no step in between, so the sphere must be found as soon as it is
    // added.
    if (c.obstacle) TestSupport::AddSphere(world, *c.obstacle, 0.5f, c.layer, c.isTrigger);
    EXPECT_EQ(condition.Check(), c.clear);
  }
}

TEST(UnitConditionTest, WithoutPhysicsNothingStandsInTheWay) {
  TestSupport::SceneWorld world;
  Engine::GameObject& unit = world.Make("Unit");
  Engine::GameObject& body = world.Make("TargetBody");
  Engine::GameObject& holder = world.Make("TargetComponent");
  // The body serves as the centre too, as this test does not need to tell them apart.
  auto& target = holder.AddComponent<FakeCombatTarget>(body.GetTransform(), body.GetTransform());
  body.GetTransform().SetPosition({0, 0, 10});
  AttributableContainer container;
  auto combatTarget = std::make_shared<CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&target));
  // The attribute already has its target when it is added, unlike those in `UnitFixture`.
  container.AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, combatTarget);

  // All layers are on the mask, so the clear answer comes from the absence of a physics world and
  // not from filtering.
  NoObstacleCondition condition(container, unit.GetTransform(), Engine::kAllLayers);
  EXPECT_TRUE(condition.Check());
}

// Pairs each kind of condition with each kind of loss: 4 times 4 less the one that is skipped, so
// 15 runs. The answer must turn false without an exception, since an uncaught one would fail the
// test.
TEST(UnitConditionTest, AGoneTargetOrTransformAnswersFalse) {
  struct Kind {
    const char* name;
    std::function<std::unique_ptr<IStateCondition>(UnitFixture&)> build;
    // False for the presence condition, which takes no transform and would go on holding after the
    // unit is destroyed.
    bool readsOwnTransform;
  };
  // The bounds are as wide as they can usefully be: 100 m, a measure of 180 and an empty mask.
  // Each condition therefore holds before the loss, and only the loss can turn it false.
  const Kind kinds[] = {
      {"presence", [](UnitFixture& f) { return std::make_unique<TargetExistCondition>(f.container); }, false},
      {"distance",
       [](UnitFixture& f) { return std::make_unique<DistanceToTargetCondition>(f.container, f.Own(), 100.0f); }, true},
      {"facing", [](UnitFixture& f) { return std::make_unique<FacingTargetCondition>(f.container, f.Own(), 180.0f); },
       true},
      {"obstacle", [](UnitFixture& f) { return std::make_unique<NoObstacleCondition>(f.container, f.Own(), 0u); },
       true},
  };
  struct Loss {
    const char* name;
    std::function<void(UnitFixture&)> lose;
    bool ofOwnTransform = false;
  };
  const Loss losses[] = {
      {"the target's component", [](UnitFixture& f) { f.scene.scenes.Destroy(f.holder); }},
      {"the target's body alone", [](UnitFixture& f) { f.scene.scenes.Destroy(f.body); }},
      {"the unit's own transform", [](UnitFixture& f) { f.scene.scenes.Destroy(f.unit); }, true},
      {"a target that is no combat target",
       [](UnitFixture& f) {
         // A transform is a component, so the handle is valid and not empty, but it offers no
         // combat target interface and must count as no target.
         f.combatTarget->SetValue(Engine::ComponentHandle<Engine::Component>(&f.body.GetTransform()));
       }},
  };
  for (const Kind& kind : kinds) {
    for (const Loss& loss : losses) {
      if (loss.ofOwnTransform && !kind.readsOwnTransform) continue;
      SCOPED_TRACE(std::string(kind.name) + " without " + loss.name);
      // Each pair needs its own fixture, as the losses destroy objects for good.
      UnitFixture f;
      std::unique_ptr<IStateCondition> condition = kind.build(f);
      f.AimAt({0, 0, 3});
      // Without this, a condition that had been false all along would pass the check after the
      // loss.
      ASSERT_TRUE(condition->Check());
      // No step is run before the next check, so the loss must be noticed in the same frame.
      loss.lose(f);
      EXPECT_FALSE(condition->Check());
    }
  }
}

// Puts each condition through three containers: an empty one, one with the attributes under
// another tag, and one with them under the right tag.
TEST(UnitConditionTest, AUnitWithoutTheAttributeIsRefusedWhenTheConditionIsBuilt) {
  struct Case {
    const char* condition;
    const char* attribute;
    std::function<void(AttributableContainer&, Engine::Transform&)> build;
  };
  using C = AttributableContainer;
  using T = Engine::Transform;
  // The conditions that take the container alone are built with braces, since
  // `TargetExistCondition(c);` would be read as the declaration of a variable named `c`.
  const Case cases[] = {
      {"TargetExistCondition", "CombatTargetAttribute", [](C& c, T&) { TargetExistCondition{c}; }},
      {"MoveTargetExistCondition", "MoveTargetPositionAttribute", [](C& c, T&) { MoveTargetExistCondition{c}; }},
      {"DistanceToTargetCondition", "CombatTargetAttribute", [](C& c, T& t) { DistanceToTargetCondition(c, t, 1); }},
      {"DistanceToMoveTargetCondition", "MoveTargetPositionAttribute",
       [](C& c, T& t) { DistanceToMoveTargetCondition(c, t, 1); }},
      {"DistanceZToMoveTargetCondition", "MoveTargetPositionAttribute",
       [](C& c, T& t) { DistanceZToMoveTargetCondition(c, t, 1); }},
      {"FacingTargetCondition", "CombatTargetAttribute", [](C& c, T& t) { FacingTargetCondition(c, t, 1); }},
      {"FacingMoveTargetCondition", "MoveTargetPositionAttribute",
       [](C& c, T& t) { FacingMoveTargetCondition(c, t, 1); }},
      {"NoObstacleCondition", "CombatTargetAttribute", [](C& c, T& t) { NoObstacleCondition(c, t, 1u); }},
      {"InDashZoneCondition", "DashZonePositionAttribute",
       [](C& c, T& t) {
         InDashZoneCondition{c, t};
       }},
  };
  TestSupport::SceneWorld world;
  Engine::GameObject& unit = world.Make("Unit");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    AttributableContainer empty;
    try {
      c.build(empty, unit.GetTransform());
      // Records the failure without leaving the loop, so the remaining conditions are still
      // tested.
      ADD_FAILURE() << "expected the condition to be refused";
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      // The message has to name both the condition and the attribute it lacks.
      EXPECT_NE(message.find(c.condition), std::string::npos) << message;
      EXPECT_NE(message.find(c.attribute), std::string::npos) << message;
    }
    // Under another tag the attributes do not count; under `VariablesTag` they do.
    AttributableContainer elsewhere;
    elsewhere.AddAttribute<EffectsTag, CombatTargetAttribute>();
    elsewhere.AddAttribute<EffectsTag, MoveTargetPositionAttribute>();
    elsewhere.AddAttribute<EffectsTag, DashZonePositionAttribute>();
    EXPECT_THROW(c.build(elsewhere, unit.GetTransform()), std::invalid_argument);
    AttributableContainer complete;
    // No values are given here, so building a condition needs the attribute to be there, not to be
    // set.
    complete.AddAttribute<VariablesTag, CombatTargetAttribute>();
    complete.AddAttribute<VariablesTag, MoveTargetPositionAttribute>();
    complete.AddAttribute<VariablesTag, DashZonePositionAttribute>();
    EXPECT_NO_THROW(c.build(complete, unit.GetTransform()));
  }
}

}  // namespace
