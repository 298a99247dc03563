/*
 * Drives the support, cheerleader and football girl combat controllers frame by frame and checks
 * what they ask of their unit. CompanionWorld adds a player and a running game to the unit-state
 * world, and each derived world attaches one controller to the shared unit. The controllers are
 * observed through use and refresh markers left on the unit or, for the football girl, through her
 * machine's active state. Her transition table is also tested alone, with a predicate in place of
 * a world. Death, revival and the end of a run are set from outside to see when the controllers
 * fall silent and resume.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>

#include "Gameplay/Basics/GameplayManager.h"
#include "Support/UnitStateWorld.h"
#include "Supports/Basics/FootballGirlTransitions.h"
#include "Supports/Specifics/CheerleaderController.h"
#include "Supports/Specifics/FootballGirlCombatController.h"
#include "Supports/Specifics/SupportCombatController.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace {

using namespace Implementations;
using namespace Implementations::Combat;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::VariablesTag;
using Supports::FootballGirlClause;
using Supports::FootballGirlState;

/// A unit of the unit-state world with the player standing 10 m behind it (z = -10).
struct CompanionWorld : TestSupport::UnitStateWorld {
  Engine::GameObject& player = world.Make("Player");
  Units::UnitsManager unitsManager;
  Gameplay::GameplayManager gameplay;

  // The player's transform goes onto the unit as a parameter, which is how a controller on that
  // unit can measure from the player. The run is started here, so a derived world begins with
  // gameplay already on.
  CompanionWorld() {
    player.GetTransform().SetPosition({0, 0, -10});
    auto playerTransform = std::make_shared<PlayerTransformAttribute>();
    playerTransform->SetValue(Engine::ComponentHandle<Engine::Transform>(&player.GetTransform()));
    unit.AddAttribute<ParametersTag, PlayerTransformAttribute>(nullptr, playerTransform);
    gameplay.StartGameplay();
  }
  // Members and bases are destroyed after this body, so the run ends while the gameplay manager
  // and the unit still exist.
  ~CompanionWorld() { gameplay.EndGameplay(); }

  // Death is no more than a marker on the unit, so Revive undoes it by removing the same attribute
  // and nothing has to be rebuilt.
  void Kill() { unit.AddAttribute<EffectsTag, DeathAttribute>(); }
  void Revive() { unit.RemoveAttribute<EffectsTag, DeathAttribute>(); }
  // Markers stay on the unit until removed. Clearing them before a step makes a marker found
  // afterwards proof of a new request in that step.
  void ClearMarkers() {
    unit.RemoveAttribute<EffectsTag, UseEffectAttribute>();
    unit.RemoveAttribute<EffectsTag, RefreshEffectAttribute>();
  }
};

struct SupportWorld : CompanionWorld {
  Supports::SupportCombatController* controller = nullptr;

  SupportWorld() {
    // The controller is attached, configured and constructed while the object is inactive, so it
    // wakes with its unit and managers in place. The worlds below keep the same order.
    object.SetActive(false);
    controller = &object.AddComponent<Supports::SupportCombatController>();
    controller->SetUnit(&unit);
    controller->SetTransform(&transform);
    controller->Construct(unitsManager, gameplay);
    object.SetActive(true);
  }
};

// The target at z = -2 is 8 m from the player at z = -10, and its radius of 1 brings that to 7 m.
// A distance of 7.0 therefore just reaches and 6.9 does not, although the support itself stands
// only 2 m from the target. The last case shows that a reload is asked for even when the target is
// out of reach.
TEST(SupportCombatControllerTest, UsesItsWeaponByTheTargetsDistanceFromThePlayerWithNoFacingTest) {
  struct Case {
    const char* name;
    float attackDistance;
    bool reloadRequired;
    bool used;
    bool refreshed;
  };
  const Case cases[] = {
      {"in reach of the player", 7.0f, false, true, false},
      {"just out of reach of the player", 6.9f, false, false, false},
      {"in reach and needing a reload", 7.0f, true, true, true},
      {"out of reach and needing a reload", 6.9f, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SupportWorld w;
    w.Arm();
    w.attackDistance->SetValue(c.attackDistance);
    // 2 m in front of the support, 8 m from the player, radius 1; the support looks away.
    w.transform.SetRotation(glm::quatLookAtLH(glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)));
    w.AimAt({0, 0, -2}, 1.0f);
    // The need for a reload is marked on the device, while the resulting refresh request appears
    // on the unit.
    if (c.reloadRequired) w.device.AddAttribute<EffectsTag, ReloadRequiredAttribute>();
    w.world.Step(1);
    EXPECT_EQ(w.Has<UseEffectAttribute>(), c.used);
    EXPECT_EQ(w.Has<RefreshEffectAttribute>(), c.refreshed);
    w.ClearMarkers();
    w.world.Step(1);  // the requests repeat every frame while they hold
    EXPECT_EQ(w.Has<UseEffectAttribute>(), c.used);
  }
}

TEST(SupportCombatControllerTest, ActsOnlyAliveInARunAndResumesWhenRevived) {
  SupportWorld w;
  w.Arm();
  // The target at z = 3 is 13 m from the player, well within 20, so reach cannot explain the
  // silence while the run is over or the support is dead.
  w.attackDistance->SetValue(20.0f);
  w.AimAt({0, 0, 3});
  w.gameplay.EndGameplay();
  w.world.Step(2);
  EXPECT_FALSE(w.Has<UseEffectAttribute>());
  w.gameplay.StartGameplay();
  w.Kill();
  w.world.Step(2);
  EXPECT_FALSE(w.Has<UseEffectAttribute>());
  // No marker has to be cleared first: the checks before this found none, so one found after the
  // next step is new.
  w.Revive();
  w.world.Step(1);
  EXPECT_TRUE(w.Has<UseEffectAttribute>());
}

TEST(SupportCombatControllerTest, WithoutATargetTurnsBackToWorldForward) {
  SupportWorld w;
  // She starts a quarter turn away, facing +x, where the dot product with world forward is 0. The
  // limit of 0.999 after 60 frames allows an error of about 2.6 degrees.
  w.transform.SetRotation(glm::quatLookAtLH(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)));
  w.ClearTarget();
  w.world.Step(60);
  const glm::vec3 forward = w.transform.Rotation() * glm::vec3(0, 0, 1);
  EXPECT_GT(glm::dot(forward, glm::vec3(0, 0, 1)), 0.999f);
  EXPECT_FALSE(w.Has<UseEffectAttribute>());
}

struct CheerleaderWorld : CompanionWorld {
  Supports::CheerleaderController* controller = nullptr;

  CheerleaderWorld() {
    object.SetActive(false);
    controller = &object.AddComponent<Supports::CheerleaderController>();
    controller->SetUnit(&unit);
    controller->Construct(unitsManager, gameplay);
    object.SetActive(true);
  }
};

// With the target cleared, a use request cannot depend on an enemy. The markers are removed before
// each of the three frames, so one request left over from an earlier frame cannot pass for three.
TEST(CheerleaderControllerTest, UsesHerDeviceEveryFrameOfARunWithNoEnemy) {
  CheerleaderWorld w;
  w.Arm();
  w.ClearTarget();
  w.world.Step(2);  // the device slot is found one frame after waking
  for (int frame = 0; frame < 3; ++frame) {
    w.ClearMarkers();
    w.world.Step(1);
    EXPECT_TRUE(w.Has<UseEffectAttribute>()) << "frame " << frame;
  }
  w.Kill();
  w.ClearMarkers();
  w.world.Step(1);
  EXPECT_FALSE(w.Has<UseEffectAttribute>());
  w.Revive();
  w.world.Step(1);
  EXPECT_TRUE(w.Has<UseEffectAttribute>());
}

// Every row of the football girl's table, and its order: each case sets the clauses
// that hold and names where she goes from the state.
TEST(FootballGirlTransitionsTest, FollowsTheFourteenRowsInOrder) {
  using enum FootballGirlClause;
  using S = FootballGirlState;
  // The clauses of both attacks hold here, so the cases built on this list also show that the main
  // attack is preferred when either is possible.
  const std::initializer_list<FootballGirlClause> attackMain{Target,      Facing10,  Facing15,   ReachMain,
                                                             ReachSecond, MainReady, SecondReady};
  const std::initializer_list<FootballGirlClause> attackSecond{Target, Facing15, ReachSecond, SecondReady};
  // Everything but the two facing clauses, to show that reach and readiness alone do not start an
  // attack.
  const std::initializer_list<FootballGirlClause> faceless{Target, ReachMain, ReachSecond, MainReady, SecondReady};
  struct Case {
    const char* name;
    S from;
    std::vector<FootballGirlClause> holding;
    // Empty means that no row applies and she stays in her state, which differs from row 3 or 7,
    // where the same state is entered again.
    std::optional<S> to;
  };
  auto with = [](std::initializer_list<FootballGirlClause> base, std::initializer_list<FootballGirlClause> extra) {
    std::vector<FootballGirlClause> all(base);
    all.insert(all.end(), extra);
    return all;
  };
  // Order matters where several rows fit. From Patrol with the second attack's clauses, Target
  // holds too, so row 9 would send her to Chase; row 8 stands before it and gives SecondAttack.
  const Case cases[] = {
      {"row 1: second attack done, main possible", S::SecondAttack, with(attackMain, {Done}), S::MainAttack},
      {"row 2: chase to main", S::Chase, attackMain, S::MainAttack},
      {"row 3: main again", S::MainAttack, with(attackMain, {Done}), S::MainAttack},
      {"row 4: patrol to main", S::Patrol, attackMain, S::MainAttack},
      {"row 5: chase to second", S::Chase, attackSecond, S::SecondAttack},
      {"row 6: main done, second possible", S::MainAttack, with(attackSecond, {Done}), S::SecondAttack},
      {"row 7: second again", S::SecondAttack, with(attackSecond, {Done}), S::SecondAttack},
      {"row 8: patrol to second", S::Patrol, attackSecond, S::SecondAttack},
      {"row 9: patrol to chase", S::Patrol, {Target}, S::Chase},
      {"row 10: second done, target beyond reach", S::SecondAttack, {Done, Target, OutOfSecondReach}, S::Chase},
      {"row 11: main done, target beyond reach", S::MainAttack, {Done, Target, OutOfSecondReach}, S::Chase},
      {"row 12: main done, no target", S::MainAttack, {Done, NoTarget}, S::Patrol},
      {"row 13: second done, no target", S::SecondAttack, {Done, NoTarget}, S::Patrol},
      {"row 14: chase loses the target", S::Chase, {NoTarget}, S::Patrol},
      {"main not unlocked: second instead", S::Patrol, with(attackSecond, {Facing10, ReachMain}), S::SecondAttack},
      {"attack not done: she stays", S::MainAttack, attackMain, std::nullopt},
      {"done, in reach but not faced: she stays", S::SecondAttack, with(faceless, {Done}), std::nullopt},
      {"done, faced but second device busy: she stays",
       S::MainAttack,
       {Done, Target, Facing15, ReachSecond},
       std::nullopt},
      {"chase with the target in reach but not faced", S::Chase, faceless, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table asks about one clause at a time, so a case lists just the clauses that are true
    // and any other counts as false.
    const auto holds = [&](FootballGirlClause clause) {
      return std::find(c.holding.begin(), c.holding.end(), clause) != c.holding.end();
    };
    EXPECT_EQ(Supports::FootballGirlTransitions::Next(c.from, holds), c.to);
  }
  // Guards the count: a row added to the table without a look at these cases fails here.
  EXPECT_EQ(Supports::FootballGirlTransitions::Table().size(), 14u);
}

struct FootballGirlWorld : CompanionWorld {
  // The second device sits on its own object; the reference below is taken from it, so this member
  // has to be declared first.
  Engine::GameObject& secondObject = world.Make("Second");
  TestSupport::RecordingDevice& second = secondObject.AddComponent<TestSupport::RecordingDevice>();
  std::shared_ptr<SecondDeviceAttribute> secondDevice = std::make_shared<SecondDeviceAttribute>();
  Supports::FootballGirlCombatController* controller = nullptr;

  FootballGirlWorld() {
    unit.AddAttribute<VariablesTag, SecondDeviceAttribute>(nullptr, secondDevice);
    // The second device reaches 3 m, so a target 1 m ahead is within it and one at 20 m is far
    // beyond.
    auto reach = std::make_shared<AttackDistanceAttribute>();
    reach->SetValue(3.0f);
    second.AddAttribute<Equipments::CharacteristicsTag, AttackDistanceAttribute>(nullptr, reach);
    object.SetActive(false);
    controller = &object.AddComponent<Supports::FootballGirlCombatController>();
    controller->SetUnit(&unit);
    controller->SetTransform(&transform);
    controller->SetPatrol({-5, -5}, {5, 5}, 2.0f, 0.5f, 0.2f);
    controller->Construct(gameplay);
    object.SetActive(true);
  }
  // Until this is called the second device slot is empty. Tests use that gap to look at the
  // controller before its machine can be built.
  void GiveDevices() {
    mainDevice->SetValue(DeviceAttribute::DeviceHandle(&device));
    secondDevice->SetValue(DeviceAttribute::DeviceHandle(&second));
  }
};

// Three frames with the main device alone must not build the machine; one frame with both does,
// and it starts in Patrol.
TEST(FootballGirlCombatControllerTest, BuildsHerMachineOnceBothDevicesAreThereAndPatrols) {
  FootballGirlWorld w;
  w.ClearTarget();
  w.mainDevice->SetValue(DeviceAttribute::DeviceHandle(&w.device));
  w.world.Step(3);
  EXPECT_FALSE(w.controller->HasMachine());
  w.GiveDevices();
  w.world.Step(1);
  ASSERT_TRUE(w.controller->HasMachine());
  EXPECT_EQ(w.controller->ActiveState(), FootballGirlState::Patrol);
}

// One step takes one transition: Patrol to Chase for the far target, then Chase to an attack for
// the near one. Both rounds use the same positions, so the unlock marker alone decides between the
// two attacks. It is added after the machine was built, so the condition has to be read live.
TEST(FootballGirlCombatControllerTest, ChasesAFarTargetAndPrefersTheUnlockedShieldAttack) {
  for (bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked ? "shield unlocked" : "shield locked");
    FootballGirlWorld w;
    w.ClearTarget();
    w.GiveDevices();
    w.world.Step(1);
    ASSERT_TRUE(w.controller->HasMachine());
    if (unlocked) w.unit.AddAttribute<EffectsTag, ShieldAttackUnlockedAttribute>();
    w.AimAt({0, 0, 20});
    w.world.Step(1);
    EXPECT_EQ(w.controller->ActiveState(), FootballGirlState::Chase);
    w.AimAt({0, 0, 1});  // straight ahead, within both reaches
    w.world.Step(1);
    EXPECT_EQ(w.controller->ActiveState(), unlocked ? FootballGirlState::MainAttack : FootballGirlState::SecondAttack);
  }
}

// The target appears only after her death, so the step that leaves her in Patrol would have
// started a chase had she been alive. The machine outlives the death, which is why one step after
// the revival is enough.
TEST(FootballGirlCombatControllerTest, ARevivedFootballGirlActsAgainAtOnce) {
  FootballGirlWorld w;
  w.ClearTarget();
  w.GiveDevices();
  w.world.Step(1);
  w.Kill();
  w.AimAt({0, 0, 20});
  w.world.Step(1);
  EXPECT_EQ(w.controller->ActiveState(), FootballGirlState::Patrol);
  w.Revive();
  w.world.Step(1);
  EXPECT_EQ(w.controller->ActiveState(), FootballGirlState::Chase);
}

// She is disabled before the first step, so the devices arrive unnoticed. Enabling must pick up
// devices that are already in their slots and not wait for another change to them.
TEST(FootballGirlCombatControllerTest, DisabledBeforeHerDevicesCameSheBuildsNothingUntilEnabledAgain) {
  FootballGirlWorld w;
  w.ClearTarget();
  w.controller->SetEnabled(false);
  w.GiveDevices();
  w.world.Step(2);
  EXPECT_FALSE(w.controller->HasMachine());
  w.controller->SetEnabled(true);
  w.world.Step(1);
  EXPECT_TRUE(w.controller->HasMachine());
}

}  // namespace
