/*
 * Runs the initial target controller and the two skill pickers against a small physics scene.
 * InitialWorld puts a controller on a unit and reads its choice through a shared attribute slot,
 * while PickerWorld feeds one zone scanner to both pickers. Targets are placed first, the scene is
 * then stepped so that a scan can run, and the result is read last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Combat/Specifics/Controllers/InitialTargetController.h"
#include "Combat/Specifics/Controllers/SkillTargetController.h"
#include "Events/Specifics/GameEvents.h"
#include "Scripts/Combat/TargetWorld.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace {

using namespace Implementations::Combat;
using Implementations::Equipments::CharacteristicsTag;
using Implementations::Gameplay::EffectsTag;
using Implementations::Gameplay::VariablesTag;
using TestSupport::kObstacleMask;
using TestSupport::kTargetMask;
using TestSupport::TargetUnit;

struct InitialWorld : TestSupport::TargetWorld {
  TargetUnit unit = AddTarget("Unit", glm::vec3(0.0f));
  std::shared_ptr<CombatTargetAttribute> slot = std::make_shared<CombatTargetAttribute>();
  Implementations::Events::EventsManager events;
  InitialTargetController* controller = nullptr;

  InitialWorld() {
    // The container and the test share this one attribute object, so a target the controller
    // stores there shows up in Held without asking the controller.
    unit.container->AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, slot);
    controller = &unit.object->AddComponent<InitialTargetController>();
    controller->SetAttributable(unit.container);
    controller->SetOwnTarget(unit.target);
    controller->SetDetectionMask(kTargetMask);
    controller->SetObstaclesMask(kObstacleMask);
    controller->SetScanRate(0.1f);
    controller->SetDetectionRadius(10.0f);
    controller->Construct(events);
  }
  // Null when no target is held; otherwise the component compares directly with a unit's target
  // pointer.
  Engine::Component* Held() const { return slot->Value().Get(); }
};

TEST(InitialTargetControllerTest, KeepsItsFirstTargetUntilTheGameIsLost) {
  InitialWorld world;
  TargetUnit first = world.AddTarget("First", {6, 0, 0});
  // 0.2 s covers the scan rate of 0.1 s, so a scan is due before the check.
  world.scene.StepSeconds(0.2f);
  ASSERT_EQ(world.Held(), first.target);
  // At distance 1 against 6 and priority 3 against 0, this target would win on both counts if the
  // controller chose again.
  world.AddTarget("Nearer", {1, 0, 0}, 3);
  world.scene.StepSeconds(0.5f);
  EXPECT_EQ(world.Held(), first.target);
  EXPECT_FALSE(world.controller->Scan());
  // The slot is emptied during Fire itself, as no frame is stepped before the check.
  world.events.Fire(Implementations::Events::GameLostEvent{});
  EXPECT_EQ(world.Held(), nullptr);
}

TEST(InitialTargetControllerTest, ADeadFirstTargetIsDroppedAndTheNextOneTaken) {
  InitialWorld world;
  TargetUnit first = world.AddTarget("First", {2, 0, 0});
  world.scene.StepSeconds(0.2f);
  ASSERT_EQ(world.Held(), first.target);
  // Added while First is still held and farther away, 5 against 2, so only First's death can hand
  // the slot to it.
  TargetUnit next = world.AddTarget("Next", {5, 0, 0});
  first.Kill();
  world.scene.StepSeconds(0.3f);
  EXPECT_EQ(world.Held(), next.target);
}

/// A skills zone scanner over targets marked per case, and the two pickers on it.
struct PickerWorld : TestSupport::TargetWorld {
  // Members initialise in declaration order, so the holder has to come before the three components
  // created on it.
  Engine::GameObject& holder = scene.Make("Scanner");
  ZoneTargetScanner& scanner = holder.AddComponent<ZoneTargetScanner>();
  GroundTargetController& ground = holder.AddComponent<GroundTargetController>();
  BurgerTargetController& burger = holder.AddComponent<BurgerTargetController>();

  PickerWorld() {
    scanner.SetDetectionMask(kTargetMask);
    scanner.SetRadius(10.0f);
    // Both pickers read the same scanner, so a difference between their draws comes from their own
    // filtering.
    ground.SetZoneScanner(&scanner);
    burger.SetZoneScanner(&scanner);
  }
  TargetUnit Add(const char* name, float x, bool flying, bool immune, bool lured) {
    TargetUnit unit = AddTarget(name, {x, 0, 0});
    if (flying) unit.container->AddAttribute<CharacteristicsTag, FlyingAttribute>();
    if (immune) unit.container->AddAttribute<EffectsTag, ImmuneAggroAttribute>();
    if (lured) unit.container->AddAttribute<EffectsTag, FootballAggroTargetEffectAttribute>();
    return unit;
  }
  // Collects the distinct results of 40 random picks. With three equally likely candidates, one of
  // them is missed with a chance of (2/3)^40, about 1 in 10 million. A null pick would enter the
  // set as well and fail the comparison.
  std::set<ICombatTarget*> Draws(SkillTargetController& picker) {
    std::set<ICombatTarget*> seen;
    for (int i = 0; i < 40; ++i) seen.insert(picker.GetRandomTarget());
    return seen;
  }
};

TEST(SkillTargetControllerTest, PickersDrawGroundTargetsAndTheBurgerPrefersFreeOnes) {
  PickerWorld world;
  world.Add("Flying", 1, true, false, false);
  TargetUnit immune = world.Add("Immune", 2, false, true, false);
  TargetUnit lured = world.Add("Lured", 3, false, false, true);
  TargetUnit free = world.Add("Free", 4, false, false, false);
  world.scene.Step(1);
  EXPECT_EQ(world.Draws(world.ground), (std::set<ICombatTarget*>{immune.target, lured.target, free.target}));
  // Immune and Lured are passed over only because Free exists; the next test removes the free one.
  EXPECT_EQ(world.Draws(world.burger), (std::set<ICombatTarget*>{free.target}));
}

TEST(SkillTargetControllerTest, TheBurgerFallsBackToImmuneGroundTargetsButNeverFlyingOnes) {
  {
    PickerWorld world;
    TargetUnit immune = world.Add("Immune", 2, false, true, false);
    world.scene.Step(1);
    EXPECT_EQ(world.burger.GetRandomTarget(), immune.target);
  }
  {
    PickerWorld world;
    world.Add("Flying", 2, true, false, false);
    world.scene.Step(1);
    EXPECT_EQ(world.burger.GetRandomTarget(), nullptr);
    EXPECT_EQ(world.ground.GetRandomTarget(), nullptr);
  }
}

TEST(SkillTargetControllerTest, WithoutAPublishedScannerThereIsNoTarget) {
  PickerWorld world;
  world.Add("Free", 2, false, false, false);
  world.scene.Step(1);
  Implementations::Data::DataManager registry;
  // Construct replaces the scanner set by PickerWorld with what the registry holds, so an empty
  // registry leaves the picker without a source even though Free has already been scanned.
  world.ground.Construct(registry);
  EXPECT_EQ(world.ground.GetRandomTarget(), nullptr);
  registry.SetData<ZoneTargetScanner>("Skills Zone Scanner", &world.scanner);
  // Construct has to run again after publishing for this picker to get its scanner back.
  world.ground.Construct(registry);
  EXPECT_NE(world.ground.GetRandomTarget(), nullptr);
}

}  // namespace
