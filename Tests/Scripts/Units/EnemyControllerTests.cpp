#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Attributes/AggroTargetEffectAttribute.h"
#include "Combat/Specifics/Attributes/DeathAttribute.h"
#include "Equipments/Specifics/Attributes/Characteristics/CharacteristicVectors.h"
#include "Support/UnitStateWorld.h"
#include "Units/Specifics/Controllers/MeleeEnemyController.h"

namespace {

using namespace Implementations;
using namespace Implementations::AI;
using namespace Implementations::Combat;
using Gameplay::EffectsTag;
using TestSupport::UnitStateWorld;

// The device's attack distance is 2 and the contact range 0.75: the reach R is 1.5 m.
constexpr float kNear = 1.0f;
constexpr float kFar = 10.0f;

/// An enemy at the origin facing +z with an armed controller of kind T, already in Idle.
template <class T>
struct EnemyWorld : UnitStateWorld {
  T& controller;
  int entries = 0;

  EnemyWorld() : controller(Add()) {
    controller.Graph().Machine().OnStateEnter.Subscribe([this](const std::shared_ptr<IState>&) { ++entries; });
  }

  T& Add() {
    object.SetActive(false);
    T& added = object.AddComponent<T>();
    added.Set(&unit, &transform);
    Arm();
    object.SetActive(true);
    return added;
  }

  void MoveTargetAt(float z) { moveTarget->SetValue(glm::vec3(0, 0, z)); }
  void TargetAt(float z) { AimAt({0, 0, z}); }
  void Kill() { unit.AddAttribute<EffectsTag, DeathAttribute>(); }
  void Taunt() { unit.AddAttribute<EffectsTag, BurgerAggroTargetEffectAttribute>(); }
  void Calm() { unit.RemoveAttribute<EffectsTag, BurgerAggroTargetEffectAttribute>(); }
  void Reload() { device.AddAttribute<EffectsTag, ReloadEffectAttribute>(); }
  /// Completes a running attack state in its next step.
  void StopAttack() { unit.AddAttribute<EffectsTag, StopAttackAttribute>(); }
};

/// One row of a transition table: with scripted conditions, the graph is put in a state;
/// one frame later it has entered `to` (or, with `to` empty, entered nothing). A state
/// entered without a combat target has completed its attack.
template <class T>
struct Row {
  const char* from;
  const char* conditions;
  std::function<void(EnemyWorld<T>&)> script;
  const char* to;
};

template <class T>
void CheckRows(const std::vector<Row<T>>& rows) {
  for (const Row<T>& row : rows) {
    SCOPED_TRACE(std::string(row.from) + " with " + row.conditions);
    EnemyWorld<T> w;
    ASSERT_EQ(w.controller.ActiveStateName(), "Idle");
    row.script(w);
    w.controller.Graph().ChangeState(row.from);
    w.entries = 0;
    w.world.Step(1);
    if (std::string(row.to).empty()) {
      EXPECT_EQ(w.entries, 0) << "entered " << w.controller.ActiveStateName();
      EXPECT_EQ(w.controller.ActiveStateName(), row.from);
    } else {
      EXPECT_EQ(w.entries, 1);
      EXPECT_EQ(w.controller.ActiveStateName(), row.to);
    }
  }
}

using Melee = EnemyWorld<MeleeEnemyController>;

TEST(EnemyControllers, MeleeGraphTakesEachRowOfItsTable) {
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
  w.transform.SetPosition({0, 0, 3});
  w.object.SetActive(false);
  EXPECT_EQ(w.controller.ActiveStateName(), "");
  EXPECT_EQ(w.movePosition->Value(), glm::vec3(0, 0, 3)) << "the active state was exited";
  w.world.Step(2);
  w.object.SetActive(true);
  EXPECT_EQ(w.controller.ActiveStateName(), "Idle");
}

TEST(EnemyControllers, AnUnarmedEnemyWaitsForItsDeviceAndADisabledOneStopsWaiting) {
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
  w.deviceAttribute->SetValue({});
  w.object.SetActive(true);
  w.object.SetActive(false);
  w.Arm();
  w.world.Step(2);
  EXPECT_EQ(controller.ActiveStateName(), "") << "a graph was built while disabled";
}

}  // namespace
