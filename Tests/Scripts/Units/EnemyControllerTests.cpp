/*
 * Checks the enemy controllers' state graphs, mostly through tables in which each row sets
 * conditions, forces a state and names the state expected one frame later. EnemyWorld supplies an
 * armed enemy already in Idle, and CheckRows builds a new one for each row so that no condition
 * leaks into the next. Further tests follow sequences over many frames, release and reuse of an
 * enemy, the boss's zone event and the ranged line of sight. The last two cover values drawn at
 * random each time the object is activated. Setup order matters throughout: controllers are
 * configured and armed before their object is activated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Basics/DataManager.h"
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/SceneTypes.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Support/PhysicsBuilders.h"
#include "Support/TestContent.h"
#include "Support/UnitStateWorld.h"
#include "Units/Specifics/Controllers/BalloonEnemyController.h"
#include "Units/Specifics/Controllers/BomberEnemyController.h"
#include "Units/Specifics/Controllers/BossEnemyController.h"
#include "Units/Specifics/Controllers/FootballEnemyController.h"
#include "Units/Specifics/Controllers/MeleeEnemyController.h"
#include "Units/Specifics/Controllers/RandomNavigationPriorityController.h"
#include "Units/Specifics/Controllers/RandomRunAnimController.h"
#include "Units/Specifics/Controllers/RangedEnemyController.h"
#include "Units/Specifics/Controllers/SkinController.h"
#include "Units/Specifics/Paths/DashTargetPositionController.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/DeathAttribute.h"

namespace {

using namespace Implementations;
using namespace Implementations::AI;
using namespace Implementations::Combat;
using Gameplay::EffectsTag;
using TestSupport::UnitStateWorld;

// The device's attack distance is 2 and the contact range 0.75: the reach R is 1.5 m.
constexpr float kNear = 1.0f;
// Beyond both the reach of 1.5 and the attack distance of 2, so it counts as far for every enemy
// kind here.
constexpr float kFar = 10.0f;

/// An enemy at the origin facing +z with an armed controller of kind T, already in Idle.
template <class T>
struct EnemyWorld : UnitStateWorld {
  T& controller;
  int entries = 0;

  // Add activates the object, so the graph has entered Idle before this subscription and that
  // entry is not counted. The callback captures this, so an EnemyWorld has to stay at the address
  // where it was built.
  explicit EnemyWorld(const std::function<void(T&)>& configure = {}) : controller(Add(configure)) {
    controller.Graph().Machine().OnStateEnter.Subscribe([this](const std::shared_ptr<IState>&) { ++entries; });
  }

  // The object is switched off first so that the references, the caller's configuration and the
  // device are all in place when the controller is enabled. Armed that early, it stands in Idle at
  // once; an unarmed one would have no active state until a device arrives.
  T& Add(const std::function<void(T&)>& configure) {
    object.SetActive(false);
    T& added = object.AddComponent<T>();
    added.Set(&unit, &transform);
    if (configure) configure(added);
    Arm();
    object.SetActive(true);
    return added;
  }

  // The move target and the combat target are separate inputs, and many rows set only one of them.
  // The enemy faces +z, so a negative z lies behind it.
  void MoveTargetAt(float z) { moveTarget->SetValue(glm::vec3(0, 0, z)); }
  void TargetAt(float z) { AimAt({0, 0, z}); }
  void Kill() { unit.AddAttribute<EffectsTag, DeathAttribute>(); }
  void Taunt() { unit.AddAttribute<EffectsTag, BurgerAggroTargetEffectAttribute>(); }
  void Calm() { unit.RemoveAttribute<EffectsTag, BurgerAggroTargetEffectAttribute>(); }
  // The reload effect goes on the device, while the other effects above go on the unit.
  void Reload() { device.AddAttribute<EffectsTag, ReloadEffectAttribute>(); }
  /// Completes a running attack state in its next step.
  void StopAttack() { unit.AddAttribute<EffectsTag, StopAttackAttribute>(); }
};

/// One row of a transition table: with scripted conditions, the graph is put in a state;
/// one frame later it has entered `to` (or, with `to` empty, entered nothing). A state
/// entered without a combat target has completed its attack.
template <class T>
struct Row {
  using Script = std::function<void(EnemyWorld<T>&)>;
  // The texts are kept as bare pointers, so callers must pass literals or strings that outlive the
  // row. A row without afterEntry holds an empty function, which CheckRows tests before calling.
  Row(const char* from, const char* conditions, Script script, const char* to, Script afterEntry = nullptr)
      : from(from), conditions(conditions), script(std::move(script)), to(to), afterEntry(std::move(afterEntry)) {}

  const char* from;
  const char* conditions;
  Script script;
  const char* to;
  Script afterEntry;  ///< scripted once the state is entered
};

// A failed ASSERT returns from this function, so the rows after it do not run, while a failed
// EXPECT lets the table go on.
template <class T>
void CheckRows(const std::vector<Row<T>>& rows) {
  for (const Row<T>& row : rows) {
    SCOPED_TRACE(std::string(row.from) + " with " + row.conditions);
    EnemyWorld<T> w;
    ASSERT_EQ(w.controller.ActiveStateName(), "Idle");
    row.script(w);
    // The script runs before the state is forced because entering a state already reads the
    // conditions: Attack entered without a combat target counts as completed, and with one it is
    // running.
    w.controller.Graph().ChangeState(row.from);
    if (row.afterEntry) row.afterEntry(w);
    // Drops the entry caused by the forced change, so that only transitions the graph takes by
    // itself in the next frame are counted.
    w.entries = 0;
    w.world.Step(1);
    // The count is needed as well as the name. A row from Attack to Attack must show one entry,
    // and a row that stays in Attack must show none, though both end with the same active state.
    if (std::string(row.to).empty()) {
      EXPECT_EQ(w.entries, 0) << "entered " << w.controller.ActiveStateName();
      EXPECT_EQ(w.controller.ActiveStateName(), row.from);
    } else {
      // Exactly one entry also rules out two transitions within the same frame.
      EXPECT_EQ(w.entries, 1);
      EXPECT_EQ(w.controller.ActiveStateName(), row.to);
    }
  }
}

using Melee = EnemyWorld<MeleeEnemyController>;

TEST(EnemyControllers, MeleeGraphTakesEachRowOfItsTable) {
  // Several rows set competing conditions to fix their order. In MoveToTarget, death wins over
  // aggro, and aggro wins over a near target that would otherwise lead to Attack. Death has no
  // effect in Idle or Aggro on the rows given here, so those expect no entry.
  CheckRows<MeleeEnemyController>({
      {"Idle", "move target", [](Melee& w) { w.MoveTargetAt(kFar); }, "MoveToTarget"},
      {"Idle", "dead, no move target", [](Melee& w) { w.Kill(); }, ""},
      {"MoveToTarget", "dead", [](Melee& w) { w.MoveTargetAt(kFar); w.Kill(); w.Taunt(); }, "Death"},
      {"MoveToTarget", "aggro", [](Melee& w) { w.MoveTargetAt(kNear); w.Taunt(); }, "Aggro"},
      {"MoveToTarget", "near move target, device idle", [](Melee& w) { w.MoveTargetAt(kNear); }, "Attack"},
      {"MoveToTarget", "near move target, device reloading", [](Melee& w) { w.MoveTargetAt(kNear); w.Reload(); }, ""},
      {"MoveToTarget", "no move target", [](Melee&) {}, "Idle"},
      {"Attack", "completed, far move target", [](Melee& w) { w.MoveTargetAt(kFar); }, "MoveToTarget"},
      {"Attack", "running, dead", [](Melee& w) { w.TargetAt(kNear); w.MoveTargetAt(kFar); w.Kill(); }, "Death"},
      {"Attack", "completed, far move target, aggro", [](Melee& w) { w.MoveTargetAt(kFar); w.Taunt(); }, "Aggro"},
      {"Attack", "completed, near move target, device idle", [](Melee& w) { w.MoveTargetAt(kNear); }, "Attack"},
      {"Attack", "completed, near move target, device reloading",
       [](Melee& w) { w.MoveTargetAt(kNear); w.Reload(); }, ""},
      {"Attack", "completed, no move target", [](Melee&) {}, "Idle"},
      {"Aggro", "far move target, no aggro", [](Melee& w) { w.MoveTargetAt(kFar); }, "MoveToTarget"},
      {"Aggro", "near move target, no aggro, target far", [](Melee& w) { w.MoveTargetAt(kNear); w.TargetAt(kFar); }, ""},
      {"Aggro", "target near, device idle", [](Melee& w) { w.MoveTargetAt(kNear); w.TargetAt(kNear); }, "AttackAggro"},
      {"Aggro", "dead", [](Melee& w) { w.MoveTargetAt(kNear); w.TargetAt(kFar); w.Kill(); }, ""},
      {"AttackAggro", "completed, move target, no aggro", [](Melee& w) { w.MoveTargetAt(kNear); }, "MoveToTarget"},
      {"AttackAggro", "running, dead", [](Melee& w) { w.TargetAt(kNear); w.Kill(); }, "Death"},
      {"AttackAggro", "completed, aggro, target near, device idle",
       [](Melee& w) { w.MoveTargetAt(kFar); w.TargetAt(kNear); w.Taunt(); w.StopAttack(); }, "AttackAggro"},
      {"AttackAggro", "completed, no move target, no aggro", [](Melee&) {}, "Idle"},
      {"Death", "move target, aggro", [](Melee& w) { w.MoveTargetAt(kNear); w.Taunt(); }, ""},
  });
}

TEST(EnemyControllers, AMeleeEnemyKilledInIdlePassesThroughMoveToTargetIntoDeathOnceItHasAMoveTarget) {
  Melee w;
  w.Kill();
  w.world.Step(3);
  EXPECT_EQ(w.controller.ActiveStateName(), "Idle");
  w.MoveTargetAt(kFar);
  // One transition is taken per step, so the way from Idle to Death needs two steps even though
  // the enemy was dead before it got its move target.
  w.world.Step(1);
  EXPECT_EQ(w.controller.ActiveStateName(), "MoveToTarget");
  w.world.Step(1);
  EXPECT_EQ(w.controller.ActiveStateName(), "Death");
}

TEST(EnemyControllers, AReleasedEnemyDropsItsGraphAndStartsItsNextLifeInIdle) {
  Melee w;
  w.MoveTargetAt(kFar);
  w.world.Step(1);
  ASSERT_EQ(w.controller.ActiveStateName(), "MoveToTarget");
  // Moved away from the origin so that the move position written on leaving the state can be told
  // from a starting value.
  w.transform.SetPosition({0, 0, 3});
  w.object.SetActive(false);
  EXPECT_EQ(w.controller.ActiveStateName(), "");
  EXPECT_EQ(w.movePosition->Value(), glm::vec3(0, 0, 3)) << "the active state was exited";
  w.world.Step(2);
  // The move target is still set, yet the check below runs without a step and so sees the new
  // graph before it can leave Idle.
  w.object.SetActive(true);
  EXPECT_EQ(w.controller.ActiveStateName(), "Idle");
}

TEST(EnemyControllers, AnUnarmedEnemyWaitsForItsDeviceAndADisabledOneStopsWaiting) {
  // The plain world is used because EnemyWorld would arm the enemy before activating it.
  UnitStateWorld w;
  w.object.SetActive(false);
  auto& controller = w.object.AddComponent<MeleeEnemyController>();
  controller.Set(&w.unit, &w.transform);
  w.object.SetActive(true);
  w.world.Step(3);
  EXPECT_EQ(controller.ActiveStateName(), "");
  w.Arm();
  w.world.Step(1);
  EXPECT_EQ(controller.ActiveStateName(), "Idle");

  w.object.SetActive(false);
  // The device is taken away, then a short on and off starts a wait and cancels it. Arming
  // afterwards must not build a graph, since the object is no longer active.
  w.deviceAttribute->SetValue({});
  w.object.SetActive(true);
  w.object.SetActive(false);
  w.Arm();
  w.world.Step(2);
  EXPECT_EQ(controller.ActiveStateName(), "") << "a graph was built while disabled";
}

using Balloon = EnemyWorld<BalloonEnemyController>;

TEST(EnemyControllers, BalloonGraphTakesEachRowOfItsTable) {
  // Reach is measured along z only: a move target at (8, 0, 1) is about 8.06 away in a straight
  // line but 1 along z, within the reach of 1.5, so the balloon attacks. Once attacking, it
  // repeats the attack even with a far move target, and with aggro but no move target it stays
  // where it is.
  CheckRows<BalloonEnemyController>({
      {"Idle", "move target", [](Balloon& w) { w.MoveTargetAt(kFar); }, "MoveToTarget"},
      {"MoveToTarget", "dead", [](Balloon& w) { w.MoveTargetAt(kNear); w.Kill(); }, "Death"},
      {"MoveToTarget", "move target within R along z only, device idle",
       [](Balloon& w) { w.moveTarget->SetValue(glm::vec3(8, 0, kNear)); }, "Attack"},
      {"MoveToTarget", "move target within R along z, device reloading",
       [](Balloon& w) { w.moveTarget->SetValue(glm::vec3(8, 0, kNear)); w.Reload(); }, ""},
      {"MoveToTarget", "no move target", [](Balloon&) {}, "Idle"},
      {"Attack", "running, dead", [](Balloon& w) { w.TargetAt(kNear); w.MoveTargetAt(kFar); w.Kill(); }, "Death"},
      {"Attack", "running, move target", [](Balloon& w) { w.TargetAt(kNear); w.MoveTargetAt(kFar); }, ""},
      {"Attack", "completed, move target, device idle", [](Balloon& w) { w.MoveTargetAt(kFar); }, "Attack"},
      {"Attack", "completed, no move target", [](Balloon&) {}, "Idle"},
      {"Attack", "completed, no move target, aggro", [](Balloon& w) { w.Taunt(); }, ""},
  });
}

using Bomber = EnemyWorld<BomberEnemyController>;

TEST(EnemyControllers, BomberGraphTakesEachRowOfItsTable) {
  // Being killed and coming within reach both lead to Explosion. Unlike the melee enemy, the
  // bomber stays in MoveToTarget when it loses its move target, and it does not leave Explosion
  // when killed there.
  CheckRows<BomberEnemyController>({
      {"Idle", "move target", [](Bomber& w) { w.MoveTargetAt(kFar); }, "MoveToTarget"},
      {"MoveToTarget", "dead", [](Bomber& w) { w.MoveTargetAt(kFar); w.Kill(); }, "Explosion"},
      {"MoveToTarget", "near move target, device idle", [](Bomber& w) { w.MoveTargetAt(kNear); }, "Explosion"},
      {"MoveToTarget", "near move target, device reloading", [](Bomber& w) { w.MoveTargetAt(kNear); w.Reload(); }, ""},
      {"MoveToTarget", "no move target", [](Bomber&) {}, ""},
      {"Explosion", "dead, near move target", [](Bomber& w) { w.MoveTargetAt(kNear); w.Kill(); }, ""},
  });
}

TEST(EnemyControllers, ABomberKilledWhileWalkingExplodesWhereItStandsTheNextFrame) {
  Bomber w;
  w.MoveTargetAt(kFar);
  w.world.Step(1);
  // A position off the origin shows that the explosion takes the enemy's current place.
  w.transform.SetPosition({2, 0, 4});
  w.Kill();
  w.world.Step(1);
  EXPECT_EQ(w.controller.ActiveStateName(), "Explosion");
  const auto explosion = w.unit.GetAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
  ASSERT_TRUE(explosion);
  EXPECT_EQ(explosion->Value(), glm::vec3(2, 0, 4));
}

using Football = EnemyWorld<FootballEnemyController>;

TEST(EnemyControllers, FootballGraphTakesEachRowOfItsTable) {
  // The enemy stands at z 0 and heads for z -10, so a zone line at z 5 is already behind it and
  // counts as entered. The row that moves the line to z -5 puts it ahead, and no dash starts.
  const auto inDashZone = [](Football& w, int dashes) {
    w.MoveTargetAt(-kFar);
    w.dashZone->SetValue(glm::vec3(0, 0, 5));
    w.dashesLeft->SetValue(dashes);
  };
  // The number of dashes is set before DashToTarget is forced: set to 1, a near target leads to
  // Attack, while set to 3 the same target changes nothing. Rows with afterEntry remove the
  // charging or waiting attribute once the state is entered, which stands for that phase having
  // ended. The scripts capture inDashZone by reference, which is valid because the rows are used
  // up within this call.
  CheckRows<FootballEnemyController>({
      {"Idle", "move target", [](Football& w) { w.MoveTargetAt(kFar); }, "MoveToTarget"},
      {"MoveToTarget", "dead", [&](Football& w) { inDashZone(w, 1); w.Kill(); }, "Death"},
      {"MoveToTarget", "near move target, device idle", [](Football& w) { w.MoveTargetAt(kNear); }, "Attack"},
      {"MoveToTarget", "in the dash zone, a dash left", [&](Football& w) { inDashZone(w, 1); }, "DashToTarget"},
      {"MoveToTarget", "in the dash zone, no dash left", [&](Football& w) { inDashZone(w, 0); }, ""},
      {"MoveToTarget", "before the dash zone, a dash left",
       [&](Football& w) { inDashZone(w, 1); w.dashZone->SetValue(glm::vec3(0, 0, -5)); }, ""},
      {"Attack", "running, dead", [](Football& w) { w.TargetAt(kNear); w.MoveTargetAt(kNear); w.Kill(); }, "Death"},
      {"Attack", "completed, near move target, device idle", [](Football& w) { w.MoveTargetAt(kNear); }, "Attack"},
      {"Attack", "completed, near move target, device reloading",
       [](Football& w) { w.MoveTargetAt(kNear); w.Reload(); }, "MoveToTarget"},
      {"Attack", "completed, far move target", [](Football& w) { w.MoveTargetAt(kFar); }, "MoveToTarget"},
      {"DashToTarget", "dead", [&](Football& w) { inDashZone(w, 2); w.Kill(); }, "Death"},
      {"DashToTarget", "near move target, device idle, its last dash",
       [&](Football& w) { inDashZone(w, 1); w.MoveTargetAt(kNear); }, "Attack"},
      {"DashToTarget", "near move target, dashes left", [&](Football& w) { inDashZone(w, 3); w.MoveTargetAt(kNear); },
       ""},
      {"DashToTarget", "dashes left, done charging and dashing", [&](Football& w) { inDashZone(w, 2); }, "Waiting",
       [](Football& w) { w.unit.RemoveAttribute<EffectsTag, DashChargingAttribute>(); }},
      {"Waiting", "dead", [](Football& w) { w.Kill(); }, "Death"},
      {"Waiting", "still waiting", [](Football&) {}, ""},
      {"Waiting", "done waiting", [](Football&) {}, "DashToTarget",
       [](Football& w) { w.unit.RemoveAttribute<EffectsTag, WaitingAttribute>(); }},
  });
}

TEST(EnemyControllers, AFootballEnemyWithTwoDashesDashesWaitsDashesAndWalksOn) {
  Football w([](FootballEnemyController& c) { c.SetDurations(0.25f, 0.5f); });
  w.dashesLeft->SetValue(2);
  w.dashZone->SetValue(glm::vec3(0, 0, 5));
  w.dashTarget->SetValue(glm::vec3(0, 0, -1));  // within reach: each dash ends as its run starts
  std::vector<std::string> visited;
  // This relies on the controller already reporting the new state's name when the enter event is
  // raised.
  w.controller.Graph().Machine().OnStateEnter.Subscribe(
      [&](const std::shared_ptr<IState>&) { visited.emplace_back(w.controller.ActiveStateName()); });
  w.MoveTargetAt(-kFar);
  w.world.Step(240);
  EXPECT_EQ(visited, (std::vector<std::string>{"MoveToTarget", "DashToTarget", "Waiting", "DashToTarget",
                                               "MoveToTarget"}));
  EXPECT_EQ(w.dashesLeft->Value(), 0);
  EXPECT_FLOAT_EQ(w.movementSpeed->Value(), 3.5f) << "walks on at its own speed";
}

// Injected, the football enemy asks the level's dash target controller, published in the
// registry, where each dash ends; a level without one leaves the dash target as it was.
TEST(EnemyControllers, AnInjectedFootballEnemyDashesWhereTheLevelsDashTargetControllerSays) {
  struct Case {
    const char* name;
    bool published;
    glm::vec3 dashTarget;
  };
  // The enemy stands at x 2 and the barricade runs along z -4, so its nearest point is (2, 0, -4).
  // Without a published controller the target stays at the (0, 0, -3) set below, which differs
  // from that point, so the two cases cannot be confused.
  for (const Case c : {Case{"published", true, {2, 0, -4}}, Case{"none published", false, {0, 0, -3}}}) {
    SCOPED_TRACE(c.name);
    Data::DataManager data;
    // The callback runs inside the world's construction, before the enemy is activated. The data
    // manager is declared first so that it outlives the controller that was given it.
    Football w([&](FootballEnemyController& football) { football.Construct(data); });
    auto& barricade = w.world.Make("Barricade").AddComponent<Engine::SplinePathComponent>();
    barricade.SetPath(Engine::SplinePath({{-10, 0, -4}, {10, 0, -4}}));
    auto& picker = w.world.Make("Level").AddComponent<Units::DashTargetPositionController>();
    picker.SetBarricadePath(&barricade);
    if (c.published)
      data.SetData<Units::DashTargetPositionController>(Units::DashTargetPositionController::kRegistryId, &picker);
    w.transform.SetPosition({2, 0, 0});
    w.dashesLeft->SetValue(1);
    w.dashZone->SetValue(glm::vec3(0, 0, 5));
    w.dashTarget->SetValue(glm::vec3(0, 0, -3));
    w.MoveTargetAt(-kFar);
    w.world.Step(3);
    EXPECT_EQ(w.controller.ActiveStateName(), "DashToTarget");
    ASSERT_TRUE(w.dashTarget->Value());
    EXPECT_LT(glm::distance(*w.dashTarget->Value(), c.dashTarget), 1e-4f)
        << "the barricade point at the enemy's x, within one dash";
  }
}

TEST(EnemyControllers, TheBossAnnouncesItsAttackZoneOncePerEnabling) {
  Data::DataManager data;
  Events::EventsManager events;
  std::vector<float> firedAtZ;
  // The handler needs the world's position, but the world can only be built once the events
  // manager exists. The pointer breaks that circle and must be set before the first event is
  // raised, since the handler does not check it.
  UnitStateWorld* world = nullptr;
  events.Subscribe<Events::BossInAttackZoneEvent>(
      [&](Events::BossInAttackZoneEvent&) { firedAtZ.push_back(world->transform.Position().z); });
  EnemyWorld<BossEnemyController> w([&](BossEnemyController& boss) {
    boss.Construct(data, events);
  });
  world = &w;
  auto& path = w.world.Make("Attack Zone Path").AddComponent<Engine::SplinePathComponent>();
  path.SetPath(Engine::SplinePath({{-10, 0, 5}, {10, 0, 5}}));
  data.SetData<Engine::SplinePathComponent>("Attack Zone Path", &path);
  // The constructor enabled the boss before the path was published, so it has to be enabled again
  // to find it.
  w.object.SetActive(false);
  w.object.SetActive(true);  // takes the path at its enabling

  // The boss moves from z 10 down to z 0 one unit per frame. The event comes at z 5, exactly on
  // the path, so touching the line is enough, and the frames from z 4 to z 0 add nothing.
  for (int z = 10; z >= 0; --z) {
    w.transform.SetPosition({1.0f, 0.0f, static_cast<float>(z)});
    w.world.Step(1);
  }
  EXPECT_EQ(firedAtZ, std::vector<float>{5.0f});
  EXPECT_TRUE(w.controller.IsInAttackZone());

  w.object.SetActive(false);
  w.object.SetActive(true);
  w.world.Step(3);
  // The second enabling finds the boss already past the line at z 0, so it announces once more
  // without a new crossing, and only once over three steps.
  EXPECT_EQ(firedAtZ, (std::vector<float>{5.0f, 0.0f}));
}

using Ranged = EnemyWorld<RangedEnemyController>;

TEST(EnemyControllers, RangedGraphTakesEachRowOfItsTable) {
  // The attack distance A is 2; with no physics world every line is clear.
  constexpr float kInRange = 1.8f;  // beyond R, within A
  // Shots start from Idle only: a chasing enemy whose target comes into range with a clear line
  // goes to Idle first, and Shooting returns there when it completes.
  CheckRows<RangedEnemyController>({
      {"Idle", "target out of range", [](Ranged& w) { w.TargetAt(kFar); }, "Chasing"},
      {"Idle", "target in range, faced, device idle", [](Ranged& w) { w.TargetAt(kInRange); }, "Shooting"},
      {"Idle", "target in range, faced, device shooting",
       [](Ranged& w) { w.TargetAt(kInRange); w.device.AddAttribute<EffectsTag, ShootEffectAttribute>(); }, ""},
      {"Idle", "target in range, behind, turning slowly",
       [](Ranged& w) {
         // At this rotation speed the enemy cannot turn around within the single frame of the row,
         // so a target in range but not faced starts no shot.
         w.rotationSpeed->SetValue(1.0f);
         w.TargetAt(-kInRange);
       },
       ""},
      {"Idle", "no target", [](Ranged&) {}, ""},
      {"Chasing", "no target", [](Ranged&) {}, "Idle"},
      {"Chasing", "target in range, clear line", [](Ranged& w) { w.TargetAt(kInRange); }, "Idle"},
      {"Chasing", "target out of range", [](Ranged& w) { w.TargetAt(kFar); }, ""},
      {"Shooting", "completed", [](Ranged&) {}, "Idle"},
      {"Shooting", "running", [](Ranged& w) { w.TargetAt(kInRange); }, ""},
  });
}

TEST(EnemyControllers, ARangedEnemyChasesATargetInRangeBehindAWallAndIdlesOnceTheLineIsClear) {
  // Bit 3 of the mask matches the 3 passed for the wall below; with a different bit the wall would
  // not block the line.
  Ranged w([](RangedEnemyController& c) { c.SetObstaclesMask(1u << 3); });
  Engine::PhysicsSystem physics(w.world.loop);
  // The wall stands at z 0.9, halfway between the enemy at the origin and its target at z 1.8.
  const auto wall = TestSupport::AddBox(physics.World(), {0, 1, 0.9f}, {2, 2, 0.1f}, glm::quat(1, 0, 0, 0), 3);
  w.TargetAt(1.8f);  // within the attack distance of 2, beyond the reach
  w.world.Step(1);
  EXPECT_EQ(w.controller.ActiveStateName(), "Chasing");
  w.world.Step(3);
  EXPECT_EQ(w.controller.ActiveStateName(), "Chasing");
  // With the wall gone the enemy needs one step to reach Idle and another to start shooting.
  physics.World().DestroyCollider(wall);
  w.world.Step(1);
  EXPECT_EQ(w.controller.ActiveStateName(), "Idle");
  w.world.Step(1);
  EXPECT_EQ(w.controller.ActiveStateName(), "Shooting");
}

TEST(EnemyControllers, AFootballEnemyReleasedDuringItsChargeNeverDashesAndStartsAgainInIdle) {
  Football w([](FootballEnemyController& c) { c.SetDurations(0.25f, 0.5f); });
  w.dashesLeft->SetValue(2);
  w.dashZone->SetValue(glm::vec3(0, 0, 5));
  // Well beyond the reach of 1.5, so a dash that did start would not end at once and would show up
  // in the checks.
  w.dashTarget->SetValue(glm::vec3(0, 0, -8));
  w.MoveTargetAt(-kFar);
  // The first step leaves Idle for MoveToTarget, the second starts the charge.
  w.world.Step(2);
  ASSERT_EQ(w.controller.ActiveStateName(), "DashToTarget");
  ASSERT_TRUE(w.Has<DashChargingAttribute>());
  w.object.SetActive(false);  // released to its pool mid-charge
  EXPECT_FALSE(w.Has<DashChargingAttribute>());
  // Time goes on while the enemy is inactive, so a charge that had outlived the release would have
  // the chance to turn into a dash.
  w.world.Step(30);
  EXPECT_FALSE(w.Has<DashAttribute>());
  EXPECT_FLOAT_EQ(w.movementSpeed->Value(), 3.5f);
  // With no dashes left, a dash attribute seen after the restart could only come from the earlier
  // charge.
  w.dashesLeft->SetValue(0);  // a next life that will not dash
  w.object.SetActive(true);
  EXPECT_EQ(w.controller.ActiveStateName(), "Idle");
  w.world.Step(30);
  EXPECT_EQ(w.controller.ActiveStateName(), "MoveToTarget");
  EXPECT_FALSE(w.Has<DashAttribute>()) << "the previous life's charge went on";
}

TEST(EnemyControllers, DefaultAvoidancePrioritiesCoverOneTo99) {
  // A fixed seed makes the draws the same on every run, so the exact bounds expected below are
  // repeatable.
  Engine::Random::InitState(3);
  UnitStateWorld w;
  w.object.SetActive(false);
  auto& agent = w.object.AddComponent<Engine::NavMeshAgent>();
  w.object.AddComponent<RandomNavigationPriorityController>().SetAgent(&agent);
  // Both starting values lie outside the range, so the first draw replaces them.
  int lowest = 1000;
  int highest = -1;
  // With an even draw, 2000 lives give each of the 99 priorities about 20 hits, enough for both
  // ends to turn up.
  for (int life = 0; life < 2000; ++life) {
    w.object.SetActive(true);
    lowest = std::min(lowest, agent.AvoidancePriority());
    highest = std::max(highest, agent.AvoidancePriority());
    w.object.SetActive(false);
  }
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 99);
}


TEST(EnemyControllers, EachLifeDrawsARunVariantAndASkinOfTheTemplatesOwn) {
  Engine::Random::InitState(5);
  UnitStateWorld w;
  w.object.SetActive(false);
  // The shipped test controller, with the float that run blends read.
  Engine::TypeRegistry registry;
  Engine::RegisterSceneTypes(registry);
  Engine::RegisterAnimationTypes(registry);
  Engine::Json json = TestSupport::ReadContentJson("Animation/Dummy.controller.json");
  // The parameter has to be in the JSON before the controller is read from it, because the test
  // reads the drawn variant back by this name.
  json["_parameters"].push_back({{"_name", "MoveVariant"}, {"_type", "Float"}});
  std::shared_ptr<Engine::AnimatorController> controller;
  Engine::FromJson(json, controller, "Dummy.controller.json", registry);
  auto& animator = w.object.AddComponent<Engine::Animator>();
  animator.SetController(controller);
  // The 2 is the upper end of the variant range, matched by the bound of 2.0 checked after the
  // loop.
  w.object.AddComponent<RandomRunAnimController>().Configure(&animator, 2);

  auto& renderer = w.object.AddComponent<Engine::SkinnedMeshRenderer>();
  std::vector<SkinController::Skin> skins(3);
  // Kept in the same order as the skins, so the position of a worn mesh in this list is also the
  // index of its skin.
  std::vector<std::shared_ptr<Engine::Mesh>> meshes;
  for (SkinController::Skin& skin : skins) {
    meshes.push_back(std::make_shared<Engine::Mesh>());
    skin.mesh = Engine::AssetPtr<Engine::Mesh>(meshes.back());
    skin.materials = {Engine::AssetPtr<Engine::Material>(std::make_shared<Engine::Material>())};
  }
  auto& skinController = w.object.AddComponent<SkinController>();
  skinController.SetRenderer(&renderer);
  skinController.SetSkins(skins);

  float lowest = 10.0f, highest = -1.0f;
  std::vector<int> worn(skins.size(), 0);
  for (int life = 0; life < 300; ++life) {
    w.object.SetActive(true);
    const float variant = animator.GetFloat("MoveVariant");
    lowest = std::min(lowest, variant);
    highest = std::max(highest, variant);
    // Meshes are compared by pointer; all three are empty, so their identity is what tells the
    // skins apart.
    const auto mesh = std::find(meshes.begin(), meshes.end(), renderer.SharedMesh());
    ASSERT_NE(mesh, meshes.end()) << "the renderer wears one of the skins";
    const std::size_t index = static_cast<std::size_t>(mesh - meshes.begin());
    ASSERT_EQ(renderer.MaterialCount(), 1u);
    EXPECT_EQ(renderer.Materials()[0], skins[index].materials[0].Shared()) << "with that skin's materials";
    ++worn[index];
    w.object.SetActive(false);
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LE(highest, 2.0f);
  EXPECT_GT(highest - lowest, 1.5f) << "the variants spread over the range";
  // An even draw over 300 lives gives each of the three skins about 100, so a bound of 50 leaves
  // wide room for chance.
  for (int count : worn) EXPECT_GT(count, 50) << "every skin is worn";
}

}  // namespace
