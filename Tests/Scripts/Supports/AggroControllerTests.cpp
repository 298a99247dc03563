/*
 * Runs the burger's and the football girl's aggro controllers against enemies placed at chosen
 * distances in a scene that is stepped by hand. Each world struct builds one aggro source whose
 * attribute container supplies duration, radius, amount and cooldown, then attaches the controller
 * under test to it. Results are read from two sides: the effect attributes that land on an enemy's
 * container, and the controller's own list of held enemies or slots. The burger has to be
 * activated before it scans, while the football girl scans as soon as the scene steps and also
 * reacts to a change of the shared combat target attribute.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scripts/Combat/TargetWorld.h"
#include "Supports/Specifics/BurgerAggroController.h"
#include "Supports/Specifics/FootballAggroController.h"
#include "Supports/Specifics/FootballGirlCombatController.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace {

using namespace Implementations::Combat;
using Implementations::Equipments::CharacteristicsTag;
using Implementations::Gameplay::EffectsTag;
using Implementations::Gameplay::VariablesTag;
using Implementations::Supports::BurgerAggroController;
using Implementations::Supports::FootballAggroController;
using Implementations::Supports::FootballGirlCombatController;
using TestSupport::kTargetMask;
using TestSupport::TargetUnit;

using Handle = Engine::ComponentHandle<Engine::Component>;

// Effects are looked up by their tag and type together, so an attribute stored under another tag,
// such as the characteristics below, does not count as carried.
template <class Effect>
bool Carries(const TargetUnit& unit) {
  return unit.container->ContainAttribute<EffectsTag, Effect>();
}

// The attribute is dereferenced without a check, so the unit must already carry the effect; the
// tests expect the taunt to be present before they ask for its duration.
template <class Effect>
float DurationOf(const TargetUnit& unit) {
  return unit.container->GetAttribute<EffectsTag, Effect>()->Value().durationSeconds;
}

/// The aggro characteristics an ally reads from its container.
void GiveAggroValues(TestSupport::TestContainer& container, float durationSeconds, float radius, int amount,
                     float cooldownSeconds = 0.0f) {
  // Both worlds call this before their controller is attached, so the numbers are in the container
  // by the time the controller wakes.
  auto duration = std::make_shared<AggroDurationAttribute>();
  duration->SetValue(durationSeconds);
  auto reach = std::make_shared<AggroRadiusAttribute>();
  reach->SetValue(radius);
  auto maximum = std::make_shared<MaxAggroAmountAttribute>();
  // The ceiling is set before the amount and far above the one to three places the tests use, so
  // it does not decide any result here.
  maximum->SetMaxValue(100);
  maximum->SetValue(amount);
  auto cooldown = std::make_shared<AggroCooldownAttribute>();
  cooldown->SetValue(cooldownSeconds);
  container.AddAttribute<CharacteristicsTag, AggroDurationAttribute>(nullptr, duration);
  container.AddAttribute<CharacteristicsTag, AggroRadiusAttribute>(nullptr, reach);
  container.AddAttribute<CharacteristicsTag, MaxAggroAmountAttribute>(nullptr, maximum);
  container.AddAttribute<CharacteristicsTag, AggroCooldownAttribute>(nullptr, cooldown);
}

/// A burger at the origin (on no scanned layer) luring enemies within 10 m.
struct BurgerWorld : TestSupport::TargetWorld {
  TargetUnit burger;
  BurgerAggroController* controller = nullptr;

  // With the default scan rate of 0 a single step is enough for a scan; a positive rate is used
  // where the waiting itself is tested.
  explicit BurgerWorld(int amount, float scanRate = 0.0f) {
    burger.object = &scene.Make("Burger");
    burger.container = &burger.object->AddComponent<TestSupport::TestContainer>();
    burger.target = &burger.object->AddComponent<CombatTarget>();
    burger.target->SetAttributable(burger.container);
    burger.target->SetTransform(&burger.object->GetTransform());
    GiveAggroValues(*burger.container, 4.0f, 10.0f, amount);
    // The object is inactive while the controller is attached and configured, so the controller
    // first becomes active with its container, target, mask and scan rate already set.
    burger.object->SetActive(false);
    controller = &burger.object->AddComponent<BurgerAggroController>();
    controller->SetAttributable(burger.container);
    controller->SetOwnTarget(burger.target);
    controller->SetDetectionMask(kTargetMask);
    controller->SetScanRate(scanRate);
    burger.object->SetActive(true);
  }
  bool Lured(const TargetUnit& enemy) const { return Carries<BurgerAggroTargetEffectAttribute>(enemy); }
};

TEST(BurgerAggroControllerTest, FillsOnlyTheFreePlacesInQueryOrder) {
  BurgerWorld world(3);
  std::vector<TargetUnit> enemies;
  // The enemies stand at z = 2, 3.5, 5, 6.5 and 8, all within the 10 m radius, so the amount of 3
  // is what limits the lures, not the distance.
  for (int index = 0; index < 5; ++index)
    enemies.push_back(world.AddTarget("Enemy", {0, 0, 2.0f + 1.5f * static_cast<float>(index)}));
  world.controller->Activate();
  // Two held already: of five candidates only the nearest free one is taken.
  world.controller->FindTargets(1);
  world.controller->FindTargets(1);
  ASSERT_EQ(world.controller->Held().size(), 2u);
  EXPECT_TRUE(world.Lured(enemies[0]));
  EXPECT_TRUE(world.Lured(enemies[1]));
  world.scene.Step();
  EXPECT_EQ(world.controller->Held().size(), 3u);
  EXPECT_TRUE(world.Lured(enemies[2]));
  EXPECT_FALSE(world.Lured(enemies[3]));
  // The effect names its source and carries the burger's own duration: the 4 s given in
  // BurgerWorld must arrive on the enemy unchanged.
  const AggroTarget lure = enemies[2].container->GetAttribute<EffectsTag, BurgerAggroTargetEffectAttribute>()->Value();
  EXPECT_EQ(lure.source.Get(), world.burger.target);
  EXPECT_FLOAT_EQ(lure.durationSeconds, 4.0f);
}

// Every case gets a fresh world with three free places and one enemy 3 m away, so neither reach
// nor capacity can be the reason an enemy is left alone. The mark is put on before activation,
// because the first scan would otherwise lure the enemy first.
TEST(BurgerAggroControllerTest, SkipsImmuneAndAlreadyLuredEnemies) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the enemy
    // to mark as its argument.
    void (*mark)(const TargetUnit&);
    bool lured;
  };
  const Case cases[] = {
      {"immune to aggro", [](const TargetUnit& e) { e.container->AddAttribute<EffectsTag, ImmuneAggroAttribute>(); },
       false},
      {"taunted by the football girl",
       [](const TargetUnit& e) { e.container->AddAttribute<EffectsTag, FootballAggroTargetEffectAttribute>(); }, false},
      {"immune only to the football taunt",
       [](const TargetUnit& e) { e.container->AddAttribute<EffectsTag, ImmuneFootballAggroAttribute>(); }, true},
      {"unmarked", [](const TargetUnit&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BurgerWorld world(3);
    TargetUnit enemy = world.AddTarget("Enemy", {0, 0, 3});
    c.mark(enemy);
    world.controller->Activate();
    world.scene.Step();
    EXPECT_EQ(world.Lured(enemy), c.lured);
  }
}

// With one place, the second enemy at 4 m is in reach but stays free until the first dies. The
// single step after the kill must both drop the dead enemy and take the next one; filling before
// dropping would find no free place and leave the second enemy waiting for another scan.
TEST(BurgerAggroControllerTest, ADeadEnemyIsDroppedAndItsPlaceRefilledInTheSameScan) {
  BurgerWorld world(1);
  TargetUnit first = world.AddTarget("First", {0, 0, 2});
  TargetUnit second = world.AddTarget("Second", {0, 0, 4});
  world.controller->Activate();
  world.scene.Step();
  ASSERT_TRUE(world.Lured(first));
  ASSERT_FALSE(world.Lured(second));
  first.Kill();
  world.scene.Step();
  ASSERT_EQ(world.controller->Held().size(), 1u);
  EXPECT_EQ(world.controller->Held()[0], second.target);
}

// Both enemies are lured before one of them is marked as attacking, so the stop request after
// deactivation can depend on nothing but that mark. The checks follow without a step: lures and
// attacks are ended inside Deactivate itself.
TEST(BurgerAggroControllerTest, DeactivationEndsEveryLureAndStopsOnlyRunningAttacks) {
  BurgerWorld world(3);
  TargetUnit attacking = world.AddTarget("Attacking", {0, 0, 2});
  TargetUnit idle = world.AddTarget("Idle", {0, 0, 4});
  world.controller->Activate();
  world.scene.Step();
  attacking.container->AddAttribute<EffectsTag, AttackEffectAttribute>();
  world.controller->Deactivate();
  EXPECT_FALSE(world.Lured(attacking));
  EXPECT_FALSE(world.Lured(idle));
  EXPECT_TRUE(Carries<StopAttackAttribute>(attacking));
  EXPECT_FALSE(Carries<StopAttackAttribute>(idle));
  EXPECT_FALSE(world.controller->IsActive());
}

// Switching the object off has to release the enemies without a call to Deactivate and without
// another frame, since an inactive burger gets no later update in which to clean up.
TEST(BurgerAggroControllerTest, APooledBurgerLetsGoOfItsEnemies) {
  BurgerWorld world(2);
  TargetUnit enemy = world.AddTarget("Enemy", {0, 0, 2});
  world.controller->Activate();
  world.scene.Step();
  ASSERT_TRUE(world.Lured(enemy));
  world.burger.object->SetActive(false);
  EXPECT_FALSE(world.Lured(enemy));
}

// The idle second is twice the scan rate. If it were counted, the first active frame would already
// scan and the check after 30 frames would fail.
TEST(BurgerAggroControllerTest, TheFirstScanWaitsForTheScanRateOfActiveFrames) {
  BurgerWorld world(2, 0.5f);
  TargetUnit enemy = world.AddTarget("Enemy", {0, 0, 2});
  world.scene.StepSeconds(1.0f);  // inactive: no scan and no time counted
  EXPECT_FALSE(world.Lured(enemy));
  world.controller->Activate();
  world.scene.Step(30);  // 30 frames of 1/60 s: the watch reaches 0.5 s only after the 30th
  EXPECT_FALSE(world.Lured(enemy));
  world.scene.Step();
  EXPECT_TRUE(world.Lured(enemy));
}

/// The football girl at z = 4.5 with her patrol area ending at z = 5.
struct FootballWorld : TestSupport::TargetWorld {
  TargetUnit girl;
  // The container and this struct share the same attribute object, so a value written by Aim is
  // seen by the controller, and a target picked by the controller is seen by Aimed.
  std::shared_ptr<CombatTargetAttribute> slot = std::make_shared<CombatTargetAttribute>();
  FootballAggroController* controller = nullptr;
  FootballGirlCombatController* combat = nullptr;

  // The slot count is passed as the maximum aggro amount, and the cooldown is the time a slot
  // rests after losing its enemy.
  explicit FootballWorld(int slots, float cooldownSeconds = 2.0f) {
    girl.object = &scene.Make("Girl", {0, 0, 4.5f});
    girl.container = &girl.object->AddComponent<TestSupport::TestContainer>();
    girl.target = &girl.object->AddComponent<CombatTarget>();
    girl.target->SetAttributable(girl.container);
    girl.target->SetTransform(&girl.object->GetTransform());
    girl.container->AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, slot);
    GiveAggroValues(*girl.container, 3.0f, 10.0f, slots, cooldownSeconds);
    girl.object->SetActive(false);
    Engine::GameObject& fighter = scene.Make("Fighter");
    fighter.SetActive(false);  // only her patrol area is read here
    combat = &fighter.AddComponent<FootballGirlCombatController>();
    // The area spans -5 to 5 on both axes. For enemies at x = 0 the z value decides: 4 is inside,
    // 5.5 and 7 are beyond it.
    combat->SetPatrol({-5, -5}, {5, 5}, 2.0f, 1.0f, 0.2f);
    controller = &girl.object->AddComponent<FootballAggroController>();
    controller->SetAttributable(girl.container);
    controller->SetOwnTarget(girl.target);
    controller->SetCombatController(combat);
    controller->SetDetectionMask(kTargetMask);
    controller->SetScanRate(0.0f);
    girl.object->SetActive(true);
  }
  bool Taunted(const TargetUnit& enemy) const { return Carries<FootballAggroTargetEffectAttribute>(enemy); }
  // Gives null while she has no target, which the eviction test relies on.
  Engine::Component* Aimed() const { return slot->Value().Get(); }
  // The controller answers the changed value at once: the tests check the taunt right after this
  // call, with no step in between.
  void Aim(const TargetUnit& enemy) { slot->SetValue(Handle(enemy.target)); }
};

// Distances count from her z of 4.5. In the first round the inside enemy is 0.5 m away and the
// other 2.5 m; in the second the inside enemy is 2.5 m away and the other 1 m. In both rounds the
// inside enemy must become her target and take slot 0, so the area outranks the query order. Her
// target's taunt has a negative duration, the other's the 3 s from her characteristics.
TEST(FootballAggroControllerTest, AScanMakesTheFirstEnemyInsideHerAreaHerTargetAndTauntsTheOther) {
  for (bool insideFirst : {true, false}) {
    SCOPED_TRACE(insideFirst ? "inside first" : "beyond first");  // query order is nearest first
    FootballWorld world(2);
    TargetUnit inside = world.AddTarget("Inside", {0, 0, insideFirst ? 4.0f : 2.0f});
    TargetUnit beyond = world.AddTarget("Beyond", {0, 0, insideFirst ? 7.0f : 5.5f});
    world.scene.Step();
    EXPECT_EQ(world.Aimed(), inside.target);
    ASSERT_TRUE(world.Taunted(inside));
    ASSERT_TRUE(world.Taunted(beyond));
    EXPECT_LT(DurationOf<FootballAggroTargetEffectAttribute>(inside), 0.0f);
    EXPECT_FLOAT_EQ(DurationOf<FootballAggroTargetEffectAttribute>(beyond), 3.0f);
    const auto& slots = world.controller->Slots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].Target.Get(), inside.target);
    EXPECT_EQ(slots[1].Target.Get(), beyond.target);
  }
}

TEST(FootballAggroControllerTest, ScansSkipImmuneEnemiesButHerOwnTargetIsTauntedUnlessImmuneToAllAggro) {
  FootballWorld world(2);
  // These three stand within her 10 m radius but beyond z = 5, so the marks added below are what
  // keeps the scans from taunting them.
  TargetUnit footballImmune = world.AddTarget("FootballImmune", {0, 0, 8});
  TargetUnit immune = world.AddTarget("Immune", {0, 0, 9});
  TargetUnit lured = world.AddTarget("Lured", {1, 0, 8});
  footballImmune.container->AddAttribute<EffectsTag, ImmuneFootballAggroAttribute>();
  immune.container->AddAttribute<EffectsTag, ImmuneAggroAttribute>();
  lured.container->AddAttribute<EffectsTag, BurgerAggroTargetEffectAttribute>();
  world.scene.Step(3);
  EXPECT_FALSE(world.Taunted(footballImmune));
  EXPECT_FALSE(world.Taunted(immune));
  EXPECT_FALSE(world.Taunted(lured));
  // Immunity to the football taunt holds against scans but not against being her chosen target;
  // general aggro immunity, tried next, holds against both.
  world.Aim(footballImmune);
  EXPECT_TRUE(world.Taunted(footballImmune));
  EXPECT_LT(DurationOf<FootballAggroTargetEffectAttribute>(footballImmune), 0.0f);
  world.Aim(immune);
  EXPECT_FALSE(world.Taunted(immune));
}

TEST(FootballAggroControllerTest, ASlotRestsAfterLosingItsEnemyAndTakesNoneMeanwhile) {
  FootballWorld world(1, 1.0f);
  TargetUnit first = world.AddTarget("First", {0, 0, 8});
  world.scene.Step();
  ASSERT_TRUE(world.Taunted(first));
  // Taking the effect away by hand stands in for its expiry. The immunity added next keeps the
  // following scan from picking the same enemy again.
  first.container->RemoveAttribute<EffectsTag, FootballAggroTargetEffectAttribute>();  // the taunt ran out
  first.container->AddAttribute<EffectsTag, ImmuneFootballAggroAttribute>();
  world.scene.Step();
  ASSERT_FALSE(world.controller->Slots()[0].Holds());
  // The one slot is still resting for its 1 s, so aiming can taunt this enemy but has no slot to
  // put it in.
  TargetUnit next = world.AddTarget("Next", {0, 0, 3});
  world.Aim(next);
  EXPECT_TRUE(world.Taunted(next));  // taunted without a slot
  EXPECT_FALSE(world.controller->Slots()[0].Holds());
  // 1.1 s outlasts the 1 s cooldown. The slot is then free to fill, yet the first enemy is immune
  // and the second already taunted, so it stays empty.
  world.scene.StepSeconds(1.1f);
  // Rested: the next scan finds no free candidate, but her target is still unslotted.
  EXPECT_FALSE(world.controller->Slots()[0].Holds());
  EXPECT_LE(world.controller->Slots()[0].CooldownRemaining, 0.0f);
}

TEST(FootballAggroControllerTest, ANewTargetWhileEverySlotIsBusyEvictsTheFirstSlotsEnemy) {
  FootballWorld world(2);
  TargetUnit first = world.AddTarget("First", {0, 0, 7});
  TargetUnit second = world.AddTarget("Second", {0, 0, 8});
  world.scene.Step();
  ASSERT_TRUE(world.Taunted(first));
  ASSERT_TRUE(world.Taunted(second));
  ASSERT_EQ(world.Aimed(), nullptr);  // both beyond her area: none became her target
  // At 15.5 m from her this enemy lies outside the 10 m radius, so the taunt it gets can come from
  // Aim alone and not from a scan.
  TargetUnit newcomer = world.AddTarget("Newcomer", {0, 0, 20});
  world.Aim(newcomer);
  EXPECT_TRUE(world.Taunted(newcomer));
  EXPECT_FALSE(world.Taunted(first));
  EXPECT_TRUE(world.Taunted(second));
  EXPECT_EQ(world.controller->Slots()[0].Target.Get(), newcomer.target);
}

// Going from one slot to three discards the old slot's record of its enemy but not the effect on
// that enemy, unlike an eviction, which removes the taunt as well.
TEST(FootballAggroControllerTest, ChangingTheSlotCountRebuildsEmptySlotsAndKeepsTheTaunts) {
  FootballWorld world(1);
  TargetUnit first = world.AddTarget("First", {0, 0, 7});
  world.scene.Step();
  ASSERT_TRUE(world.Taunted(first));
  world.girl.container->GetAttribute<CharacteristicsTag, MaxAggroAmountAttribute>()->SetValue(3);
  world.controller->SetScanRate(100.0f);  // no scan refills the slots in this frame
  world.scene.Step();
  ASSERT_EQ(world.controller->Slots().size(), 3u);
  for (const auto& slot : world.controller->Slots()) EXPECT_FALSE(slot.Holds());
  EXPECT_TRUE(world.Taunted(first));
}

}  // namespace
