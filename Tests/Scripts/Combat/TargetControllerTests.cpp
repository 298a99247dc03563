/*
 * Checks when a combat target controller takes, keeps, swaps and drops its target. ControllerWorld
 * builds a unit at the origin with the controller inactive; a test adds targets, calls Start for
 * the first search, then causes deaths, hits, moves or settings changes and reads the unit's
 * target slot through Held. Searches run at an interval, while other reactions follow an event at
 * once or a check in the next frames. The tests separate the two by the interval they choose and
 * by whether they step the scene before looking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Controllers/CombatTargetController.h"
#include "Engine/Core/TypeRegistry.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Scripts/Combat/TargetWorld.h"
#include "Units/Installers/UnitsTypes.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/UnitMarkers.h"

namespace {

using namespace Implementations::Combat;
using Implementations::Fundamentals::AttributableContainer;
using Implementations::Gameplay::EffectsTag;
using Implementations::Gameplay::ParametersTag;
using Implementations::Gameplay::VariablesTag;
using TestSupport::kObstacleMask;
using TestSupport::kTargetMask;
using TestSupport::TargetUnit;

// The defaults shared by the tests, so that each one names only what it depends on.
struct ControllerOptions {
  // Seconds between two searches, not searches per second. Tests set 100 to keep periodic searches
  // out of their run, so that any change must come from an event or from the check made between
  // searches.
  float scanRate = 0.5f;
  // Measured to the target's edge when a held target is checked: its own radius is added to this.
  float detectionRadius = 10.0f;
  float delayBeforeFindSeconds = -1.0f;  // negative: the unit has no delay attribute
  bool reactToAttacker = false;
  bool keepTargetUntilDie = false;
  bool keepTargetOutRange = false;
  bool ignorePriority = true;
};

/// A unit at the origin with its target slot, last-attack slot and a combat target
/// controller; targets are added around it.
struct ControllerWorld : TestSupport::TargetWorld {
  TargetUnit unit = AddTarget("Unit", glm::vec3(0.0f));
  std::shared_ptr<CombatTargetAttribute> slot = std::make_shared<CombatTargetAttribute>();
  std::shared_ptr<LastAttackAttribute> lastAttack = std::make_shared<LastAttackAttribute>();
  CombatTargetController* controller = nullptr;

  explicit ControllerWorld(const ControllerOptions& options = {}) {
    Implementations::Units::RegisterUnitsTypes(Engine::TypeRegistry::Instance());
    unit.container->AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, slot);
    unit.container->AddAttribute<VariablesTag, LastAttackAttribute>(nullptr, lastAttack);
    // Zero still adds the attribute, with no delay in it; only a negative value leaves the unit
    // without one.
    if (options.delayBeforeFindSeconds >= 0.0f) {
      auto delay = std::make_shared<DelayBeforeFindTargetAttribute>();
      delay->SetValue(options.delayBeforeFindSeconds);
      unit.container->AddAttribute<ParametersTag, DelayBeforeFindTargetAttribute>(nullptr, delay);
    }
    unit.object->SetActive(false);
    controller = &unit.object->AddComponent<CombatTargetController>();
    controller->SetAttributable(unit.container);
    // The unit was made with AddTarget like its enemies and stands at distance zero, so the
    // controller has to know which target is its own. A test with no one else around expects an
    // empty slot.
    controller->SetOwnTarget(unit.target);
    controller->SetDetectionMask(kTargetMask);
    controller->SetObstaclesMask(kObstacleMask);
    controller->SetScanRate(options.scanRate);
    controller->SetDetectionRadius(options.detectionRadius);
    controller->SetReactToAttacker(options.reactToAttacker);
    controller->SetKeepTargetUntilDie(options.keepTargetUntilDie);
    controller->SetKeepTargetOutRange(options.keepTargetOutRange);
    controller->SetIgnorePriority(options.ignorePriority);
  }

  // Targets added before this call are there for the first search; those added later are seen only
  // by a later search or through an event.
  void Start() {
    unit.object->SetActive(true);
    scene.Step(3);  // the first search waits one physics step
  }
  // The slot holds a component handle, so the interface is reached by a cross-cast. An empty slot
  // gives null, as casting a null pointer does.
  ICombatTarget* Held() const { return dynamic_cast<ICombatTarget*>(slot->Value().Get()); }
  // Plays a hit without any weapon: an attack container that names its attacker is put in the
  // unit's last-attack slot, and that change of value is all the controller gets to react to.
  void HitBy(const TargetUnit& attacker) {
    auto attack = std::make_shared<AttributableContainer>();
    auto who = std::make_shared<AttackerAttribute>();
    who->SetValue(Engine::ComponentHandle<Engine::Component>(attacker.target));
    attack->AddAttribute<Implementations::Fundamentals::DynamicsTag, AttackerAttribute>(nullptr, who);
    lastAttack->SetValue(attack);
  }
};

TEST(CombatTargetControllerTest, AFreshUnitAimsAfterOnePhysicsStepAndThenSearchesAtItsScanRate) {
  ControllerWorld world({.scanRate = 1.0f});
  TargetUnit far = world.AddTarget("Far", {6, 0, 0});
  world.Start();
  EXPECT_EQ(world.Held(), far.target);
  TargetUnit nearer = world.AddTarget("Near", {2, 0, 0});
  // Half of the one-second interval, so the nearer target is not yet noticed; the 0.6 s below
  // bring the total to 1.1 s.
  world.scene.StepSeconds(0.5f);
  EXPECT_EQ(world.Held(), far.target) << "no search before the scan rate has passed";
  world.scene.StepSeconds(0.6f);
  EXPECT_EQ(world.Held(), nearer.target);
}

// The slot empties within the Kill call. At a scan rate of 0.1 several searches would fall into
// the next 0.4 s, so the empty slot shows that the 0.5 s pause holds them back; at 0.6 s in total
// the next target is found.
TEST(CombatTargetControllerTest, ADeathPausesTheSearchForTheDelayThenFindsTheNext) {
  ControllerWorld world({.scanRate = 0.1f, .delayBeforeFindSeconds = 0.5f});
  TargetUnit first = world.AddTarget("First", {2, 0, 0});
  TargetUnit next = world.AddTarget("Next", {5, 0, 0});
  world.Start();
  ASSERT_EQ(world.Held(), first.target);
  first.Kill();
  EXPECT_EQ(world.Held(), nullptr);
  world.scene.StepSeconds(0.4f);
  EXPECT_EQ(world.Held(), nullptr) << "no search while the pause runs";
  EXPECT_TRUE(world.controller->IsDelayBeforeFindActive());
  world.scene.StepSeconds(0.2f);
  EXPECT_EQ(world.Held(), next.target);
}

// No step runs between the death and the check, and the next periodic search is 100 s away, so the
// search must happen inside the Kill call.
TEST(CombatTargetControllerTest, WithoutADelayTheNextTargetIsFoundAtTheDeath) {
  ControllerWorld world({.scanRate = 100.0f});
  TargetUnit first = world.AddTarget("First", {2, 0, 0});
  TargetUnit next = world.AddTarget("Next", {5, 0, 0});
  world.Start();
  first.Kill();
  EXPECT_EQ(world.Held(), next.target);
}

// The attacker at 30 is taken although the radius is 10. By the end 0.7 s have passed since the
// death, longer than the 0.5 s pause: a search still waiting for its end would have taken "Other"
// at 3, so the empty slot proves that it was cancelled.
TEST(CombatTargetControllerTest, AnAttackerHitDuringThePauseBecomesTheTargetAndEndsThePause) {
  ControllerWorld world({.scanRate = 100.0f, .delayBeforeFindSeconds = 0.5f, .reactToAttacker = true});
  TargetUnit first = world.AddTarget("First", {2, 0, 0});
  world.AddTarget("Other", {3, 0, 0});                            // what a pending search would take
  TargetUnit attacker = world.AddTarget("Attacker", {0, 0, 30});  // out of range: no test is made
  world.Start();
  first.Kill();
  world.scene.StepSeconds(0.2f);
  world.HitBy(attacker);
  EXPECT_EQ(world.Held(), attacker.target);
  EXPECT_FALSE(world.controller->IsDelayBeforeFindActive());
  world.scene.StepSeconds(0.5f);
  EXPECT_EQ(world.Held(), nullptr) << "the far attacker is dropped by the range check, and no search is left";
}

// Both attackers appear after the first search and the next is 100 s away, so only the hits can
// make them targets. The wide radius keeps them in range. The second hit changes nothing because a
// target is already held.
TEST(CombatTargetControllerTest, AHitTurnsAnIdleUnitOnItsAttackerButNotABusyOne) {
  ControllerWorld world({.scanRate = 100.0f, .detectionRadius = 50.0f, .reactToAttacker = true});
  world.Start();
  ASSERT_EQ(world.Held(), nullptr);
  TargetUnit attacker = world.AddTarget("Attacker", {0, 0, 8});
  TargetUnit second = world.AddTarget("Second", {0, 0, 9});
  world.HitBy(attacker);
  EXPECT_EQ(world.Held(), attacker.target);
  world.HitBy(second);
  EXPECT_EQ(world.Held(), attacker.target);
}

TEST(CombatTargetControllerTest, KeepUntilDieIgnoresBetterTargetsWhileTheHeldOneLives) {
  ControllerWorld world({.scanRate = 0.1f, .keepTargetUntilDie = true, .ignorePriority = false});
  TargetUnit held = world.AddTarget("Held", {6, 0, 0});
  world.Start();
  ASSERT_EQ(world.Held(), held.target);
  // Better on both counts, with priority 5 against 0 and distance 1 against 6, and about ten
  // searches pass without a switch.
  TargetUnit better = world.AddTarget("Better", {1, 0, 0}, 5);
  world.scene.StepSeconds(1.0f);
  EXPECT_EQ(world.Held(), held.target);
  held.Kill();
  world.scene.Step(2);
  EXPECT_EQ(world.Held(), better.target);
}

struct SwitchCase {
  const char* label;
  int candidatePriority;
  glm::vec3 candidatePosition;
  bool switches;
};

// The held target has priority 0 and stands at 4. Priority decides first, so 1 at distance 9 wins
// and -1 at distance 1 loses. Distance decides between equals, and it must be strictly smaller:
// another target at exactly 4 does not displace the held one.
TEST(CombatTargetControllerTest, ByPriorityABetterTargetReplacesTheHeldOneAtTheNextSearch) {
  const std::vector<SwitchCase> cases = {
      {"higher priority, farther", 1, {0, 0, 9}, true},
      {"equal priority, nearer", 0, {0, 0, 2}, true},
      {"equal priority, as near", 0, {0, 0, 4}, false},
      {"lower priority, nearer", -1, {0, 0, 1}, false},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.label);
    ControllerWorld world({.scanRate = 0.2f, .ignorePriority = false});
    TargetUnit held = world.AddTarget("Held", {4, 0, 0});
    world.Start();
    ASSERT_EQ(world.Held(), held.target);
    TargetUnit candidate = world.AddTarget("Candidate", c.candidatePosition, c.candidatePriority);
    world.scene.StepSeconds(0.4f);
    EXPECT_EQ(world.Held(), c.switches ? candidate.target : held.target);
  }
}

TEST(CombatTargetControllerTest, ByDistanceAHeldTargetBehindAWallIsDroppedAtTheNextSearch) {
  ControllerWorld world({.scanRate = 0.2f});
  TargetUnit held = world.AddTarget("Held", {4, 0, 0});
  world.Start();
  ASSERT_EQ(world.Held(), held.target);
  // Halfway on the line from the unit to the target, so it blocks the view while the target stays
  // within range.
  world.AddWall({2, 0, 0}, {0.1f, 2, 2});
  world.scene.StepSeconds(0.4f);
  EXPECT_EQ(world.Held(), nullptr);
}

// The limit is the radius plus the target's own, 5 + 0.5 = 5.5, and the target moves to 5.6. With
// searches 100 s apart, the drop after a single step comes from the check made between them.
TEST(CombatTargetControllerTest, ATargetJustBeyondTheRangeIsDroppedNextFrameUnlessKept) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept out of range" : "dropped");
    ControllerWorld world({.scanRate = 100.0f, .detectionRadius = 5.0f, .keepTargetOutRange = keep});
    TargetUnit held = world.AddTarget("Held", {4, 0, 0}, 0, 0.5f);
    world.Start();
    ASSERT_EQ(world.Held(), held.target);
    world.Move(held, {5.6f, 0, 0});  // 0.1 beyond the radius plus the target's own
    world.scene.Step(1);
    EXPECT_EQ(world.Held(), keep ? held.target : nullptr);
  }
}

TEST(CombatTargetControllerTest, APooledTargetIsDroppedAndASearchFollowsAtOnce) {
  ControllerWorld world({.scanRate = 100.0f});
  TargetUnit held = world.AddTarget("Held", {2, 0, 0});
  TargetUnit next = world.AddTarget("Next", {5, 0, 0});
  world.Start();
  ASSERT_EQ(world.Held(), held.target);
  // The target leaves by being switched off, with no death raised, so the controller has to notice
  // it by itself within the next two frames.
  held.object->SetActive(false);
  world.scene.Step(2);
  EXPECT_EQ(world.Held(), next.target);
}

TEST(CombatTargetControllerTest, SwitchingAutomaticAimOffKeepsOnlyATappedTarget) {
  for (const bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "tapped" : "chosen automatically");
    ControllerWorld world({.scanRate = 0.1f});
    TargetUnit held = world.AddTarget("Held", {2, 0, 0});
    world.AddTarget("Other", {4, 0, 0});  // what a search would take
    world.Start();
    // The selected effect on the target is what marks it as tapped; the controller is told nothing
    // else.
    if (tapped) held.container->AddAttribute<EffectsTag, Implementations::Units::SelectedEffectAttribute>();
    // The untapped target is let go inside this call, before any step.
    world.controller->SetScan(false);
    EXPECT_EQ(world.Held(), tapped ? held.target : nullptr);
    world.scene.StepSeconds(0.5f);
    EXPECT_EQ(world.Held(), tapped ? held.target : nullptr) << "no search while scanning is off";
    // Without a tap the slot is already empty here. With one, the death empties it and "Other" is
    // not taken, although it is in range, because scanning stays off.
    held.Kill();  // a cleared target's death does not disturb the controller
    world.scene.Step(2);
    EXPECT_EQ(world.Held(), nullptr);
    EXPECT_FALSE(world.controller->Scan());
  }
}

// Each real change passes through an empty slot. Setting B raises null and then B, setting B again
// raises nothing, and clearing raises null twice, which makes the four values expected below.
TEST(CombatTargetControllerTest, SwitchingTargetsRaisesTheEventsTwiceFirstWithNone) {
  ControllerWorld world({.scanRate = 100.0f});
  TargetUnit a = world.AddTarget("A", {2, 0, 0});
  TargetUnit b = world.AddTarget("B", {4, 0, 0});
  world.Start();
  ASSERT_EQ(world.Held(), a.target);
  std::vector<Engine::Component*> seen;
  const Engine::SubscriptionToken token = world.slot->OnValueChanged.Subscribe(
      [&seen](const Engine::ComponentHandle<Engine::Component>& value) { seen.push_back(value.Get()); });
  world.controller->SetTarget(b.target);
  world.controller->SetTarget(b.target);
  world.controller->SetTarget(nullptr);
  EXPECT_EQ(seen, (std::vector<Engine::Component*>{nullptr, b.target, nullptr, nullptr}));
  // The callback writes to a local vector that is destroyed before the world, so it must be
  // removed before the test ends.
  world.slot->OnValueChanged.Unsubscribe(token);
}

// The unit has no delay, so an enabled controller would take B at 3 as soon as A dies. The slot
// staying empty shows that the death is no longer heard.
TEST(CombatTargetControllerTest, ADisabledControllerLetsGoAndHearsNoMoreDeaths) {
  ControllerWorld world({.scanRate = 100.0f});
  TargetUnit a = world.AddTarget("A", {2, 0, 0});
  world.Start();
  ASSERT_EQ(world.Held(), a.target);
  world.controller->SetEnabled(false);
  EXPECT_EQ(world.Held(), nullptr);
  world.AddTarget("B", {3, 0, 0});
  a.Kill();
  EXPECT_EQ(world.Held(), nullptr);
}

}  // namespace
