/*
 * Checks when turrets and skill units put the shoot marker on themselves, by building a small
 * scene, stepping it and looking at the unit's attributes. The controllers take their input from
 * attributes on the unit, such as the target and the reach, and answer by adding marker
 * attributes; no projectile is involved. A run must be active for anything to be added, so the
 * tests start and end it through the gameplay manager. Each setup makes the unit inactive, adds
 * attributes and wires the controller, and only then activates it. After any change a step is
 * needed before the result can be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "Combat/Specifics/Controllers/SkillTargetController.h"
#include "CompanionWorld.h"
#include "Turrets/Specifics/SkillCombatController.h"
#include "Turrets/Specifics/TurretCombatController.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

using namespace Implementations;
using namespace TurretTests;
using Gameplay::EffectsTag;

namespace {

/// A turret at the origin whose head looks along +Z, the player and a target placed per case.
struct FireWorld {
  // The order of these members matters: they are initialised from top to bottom, and the objects
  // below are made by `world` and the components by their objects.
  TestSupport::SceneWorld world;
  Gameplay::GameplayManager gameplay;
  Engine::GameObject& playerObject = world.Make("Player");
  Engine::GameObject& targetObject = world.Make("Target");
  Dummy& target = targetObject.AddComponent<Dummy>();
  // Made inactive so that the components do not run before the constructor has given them their
  // attributes and links.
  Engine::GameObject& turretObject = world.Make("Turret", nullptr, false);
  Engine::GameObject& head = world.Make("Head", &turretObject);
  Turrets::Turret& turret = turretObject.AddComponent<Turrets::Turret>();
  Turrets::TurretCombatController& controller = turretObject.AddComponent<Turrets::TurretCombatController>();

  // Supplies the attributes the range and facing rules read: the player's transform, the target
  // and the reach. The final step runs with the objects still where Make put them, so a test that
  // moves them must step again before it reads Shooting.
  explicit FireWorld(float attackDistance) {
    auto link = std::make_shared<Combat::PlayerTransformAttribute>();
    link->SetValue(Engine::ComponentHandle<Engine::Transform>(&playerObject.GetTransform()));
    turret.AddAttribute<Gameplay::ParametersTag, Combat::PlayerTransformAttribute>(nullptr, link);
    auto aim = std::make_shared<Combat::CombatTargetAttribute>();
    aim->SetValue(Engine::ComponentHandle<Engine::Component>(&target));
    turret.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(nullptr, aim);
    auto reach = std::make_shared<Combat::AttackDistanceAttribute>();
    reach->SetMaxValue(attackDistance);
    reach->SetValue(attackDistance);
    turret.AddAttribute<Equipments::CharacteristicsTag, Combat::AttackDistanceAttribute>(nullptr, reach);
    controller.Construct(gameplay);
    controller.Set(&turret, &head.GetTransform());
    gameplay.StartGameplay();
    turretObject.SetActive(true);
    world.Step();
  }

  bool Shooting() const { return turret.ContainAttribute<EffectsTag, Combat::ShootEffectAttribute>(); }
};

}  // namespace

TEST(TurretFire, RangeIsMeasuredFromThePlayer) {
  struct Case {
    glm::vec3 player;
    float radius;
    bool fires;
  };
  // The target stands 10 units ahead of the turret; the reach is 6.
  const std::vector<Case> cases = {
      {{0.0f, 0.0f, 5.0f}, 0.0f, true}, {{0.0f, 0.0f, 3.0f}, 0.0f, false}, {{0.0f, 0.0f, 3.0f}, 1.0f, true}};
  // With the target at z = 10, the player at 5 is 5 away and in reach of 6. At 3 the distance is
  // 7, too far, but a target radius of 1 makes up the difference, so the exact limit still counts
  // as in range. The turret itself is 10 away throughout, so measuring from it would fail the
  // first case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player.z);
    // A new world per case, since a marker left by an earlier case would still be present.
    FireWorld w(6.0f);
    w.targetObject.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    w.target.radius = c.radius;
    w.playerObject.GetTransform().SetPosition(c.player);
    w.world.Step();
    EXPECT_EQ(w.Shooting(), c.fires);
  }
}

TEST(TurretFire, TheHeadMustFaceTheTargetWithinTheFacingRule) {
  struct Case {
    float degrees;
    float height;
    bool fires;
  };
  // The facing limit lies between 30 and 35 degrees. In the third case the target is straight
  // ahead but far below, at (0, -10, 5), and must not be fired at.
  const std::vector<Case> cases = {{30.0f, 0.0f, true}, {35.0f, 0.0f, false}, {0.0f, -10.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    // A reach of 100 keeps the range rule out of the way, so the result depends on facing alone.
    FireWorld w(100.0f);
    const float r = glm::radians(c.degrees);
    const float distance = c.height == 0.0f ? 10.0f : 5.0f;
    w.targetObject.GetTransform().SetPosition({std::sin(r) * distance, c.height, std::cos(r) * distance});
    w.world.Step();
    EXPECT_EQ(w.Shooting(), c.fires);
  }
  // The two directions are identical and still do not count as facing. Normalised, (0, -10, 5) is
  // about (0, -0.89, 0.45); without the height 0.45 is left, and the dot product of two such
  // vectors is only 0.2.
  EXPECT_FALSE(Turrets::TurretCombatController::IsFacing({0, 0, 0}, {0, -10, 5}, {0, -10, 5}))
      << "both vectors lose their vertical part after normalising";
}

TEST(TurretFire, MarkersPaceTheFireAndAReloadIsRequested) {
  FireWorld w(100.0f);
  w.targetObject.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
  w.turret.AddAttribute<EffectsTag, Combat::ReloadRequiredAttribute>();
  // Counts additions, because checking for presence could not tell one lasting marker from one
  // that is replaced each frame.
  int shootAdds = 0;
  [[maybe_unused]] auto token = w.turret.OnAttributeAdded.Subscribe([&](const auto&, const auto& attribute) {
    if (attribute && Fundamentals::IsInstance<Combat::ShootEffectAttribute>(*attribute)) ++shootAdds;
  });
  for (int i = 0; i < 3; ++i) {
    // The refresh marker is taken away before each step, so finding it afterwards proves that this
    // step asked for the reload again.
    w.turret.RemoveAttribute<EffectsTag, Combat::RefreshEffectAttribute>();
    w.world.Step();
    EXPECT_TRUE((w.turret.ContainAttribute<EffectsTag, Combat::RefreshEffectAttribute>())) << "frame " << i;
  }
  EXPECT_EQ(shootAdds, 1) << "no new marker while one is present";

  // The old marker has to go first: it would otherwise still be present and hide whether a new one
  // was added.
  w.turret.RemoveAttribute<EffectsTag, Combat::ShootEffectAttribute>();
  w.gameplay.EndGameplay();
  w.world.Step();
  EXPECT_FALSE(w.Shooting()) << "nothing is added while no run is active";
}

namespace {

/// Hands out `next` (null for none) and counts the requests.
class FixedPicker : public Combat::SkillTargetController {
 public:
  // Requests are counted even when the answer is null, so the test can tell a pick that found
  // nothing from no pick at all.
  Combat::ICombatTarget* GetRandomTarget() override {
    ++requests;
    return next;
  }
  // Not owned; the test must keep the target alive while the picker can return it.
  Combat::ICombatTarget* next = nullptr;
  int requests = 0;
};

}  // namespace

TEST(SkillFire, EachVolleyTakesAFreshRandomTargetWithoutRangeOrFacing) {
  TestSupport::SceneWorld world;
  Gameplay::GameplayManager gameplay;
  Engine::GameObject& targetObject = world.Make("Far Target");
  targetObject.GetTransform().SetPosition({0.0f, 0.0f, -500.0f});  // behind and far away
  Dummy& target = targetObject.AddComponent<Dummy>();
  Engine::GameObject& unitObject = world.Make("Skill", nullptr, false);
  auto& unit = unitObject.AddComponent<Turrets::Turret>();
  auto& picker = unitObject.AddComponent<FixedPicker>();
  auto& controller = unitObject.AddComponent<Turrets::SkillCombatController>();
  // Starts without a target and is kept by the test, which later reads from it what the controller
  // has chosen. Neither a reach nor a player transform is added, so the skill has to fire without
  // them.
  auto aim = std::make_shared<Combat::CombatTargetAttribute>();
  unit.AddAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>(nullptr, aim);
  controller.Construct(gameplay);
  controller.Set(&unit, &picker);
  unitObject.SetActive(true);
  world.Step();

  // The run has not started yet, so this step must not even ask the picker.
  world.Step();
  EXPECT_EQ(picker.requests, 0) << "nothing while no run is active";
  gameplay.StartGameplay();
  world.Step();
  EXPECT_FALSE((unit.ContainAttribute<EffectsTag, Combat::ShootEffectAttribute>())) << "no target, no marker";
  picker.next = &target;
  world.Step();
  EXPECT_EQ(aim->Value().Get(), &target);
  EXPECT_TRUE((unit.ContainAttribute<EffectsTag, Combat::ShootEffectAttribute>()));
  // Remembered instead of written as a fixed number, since the step without a target may have made
  // requests too.
  const int requests = picker.requests;
  world.Step(3);
  EXPECT_EQ(picker.requests, requests) << "no new pick while the volley's marker is present";
}
