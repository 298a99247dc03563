/*
 * Drives the zone scanner and the football controller through stepped frames and checks what they
 * hold at each moment. The scanner refreshes a stored list on a timer, while the controller writes
 * its choice to a shared attribute slot and goes on watching it. Tests call FindTarget directly to
 * get a choice without waiting for the scan rate, and step the scene where the watch has to react.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Combat/Specifics/Controllers/FootballZoneTargetController.h"
#include "Combat/Specifics/Controllers/ZoneTargetScanner.h"
#include "Scripts/Combat/TargetWorld.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"

namespace {

using namespace Implementations::Combat;
using Implementations::Gameplay::EffectsTag;
using Implementations::Gameplay::VariablesTag;
using TestSupport::kTargetMask;
using TestSupport::TargetUnit;

struct ScannerWorld : TestSupport::TargetWorld {
  Engine::GameObject& holder = scene.Make("Scanner");
  ZoneTargetScanner& scanner = holder.AddComponent<ZoneTargetScanner>();

  explicit ScannerWorld(float scanRate) {
    scanner.SetDetectionMask(kTargetMask);
    scanner.SetRadius(10.0f);
    scanner.SetScanRate(scanRate);
  }
};

TEST(ZoneTargetScannerTest, ReportsNothingUntilTheFirstScanComesAtItsRate) {
  ScannerWorld world(2.0f);
  TargetUnit a = world.AddTarget("A", {3, 0, 0});
  // 1.9 s stays short of the 2 s rate, and the further 0.2 s brings the total to 2.1 s and passes
  // it.
  world.scene.StepSeconds(1.9f);
  EXPECT_TRUE(world.scanner.Targets().empty());
  world.scene.StepSeconds(0.2f);
  EXPECT_EQ(world.scanner.Targets(), (TargetList{a.target}));
}

TEST(ZoneTargetScannerTest, TargetsAtOrPastTheRadiusInZAreScannedButNotHandedOut) {
  // With a rate of 0 a single step is enough for a scan.
  ScannerWorld world(0.0f);
  TargetUnit low = world.AddTarget("Low", {0, 0, 9.5f});
  // With a radius of 0.5 the collider spans z 9.5 to 10.5 and overlaps the query, yet its centre
  // is not below the limit of 10, so the list leaves it out.
  world.AddTarget("AtTheLimit", {0, 0, 10.0f});  // its collider reaches into the sphere
  world.scene.Step(1);
  EXPECT_EQ(world.scanner.Targets(), (TargetList{low.target}));
}

TEST(ZoneTargetScannerTest, TheListIsASnapshotUntilTheNextScanAndFrozenWhileOff) {
  ScannerWorld world(1.0f);
  TargetUnit a = world.AddTarget("A", {2, 0, 0});
  TargetUnit b = world.AddTarget("B", {4, 0, 0});
  world.scene.StepSeconds(1.1f);
  ASSERT_EQ(world.scanner.Targets().size(), 2u);
  a.Kill();
  EXPECT_EQ(world.scanner.Targets().size(), 2u) << "a death shows at the next scan";
  world.scene.StepSeconds(1.0f);
  EXPECT_EQ(world.scanner.Targets(), (TargetList{b.target}));
  // Switching scans off keeps the last list instead of clearing it, so a reader can still be
  // handed B after its death.
  world.scanner.SetScan(false);
  b.Kill();
  world.scene.StepSeconds(2.0f);
  EXPECT_EQ(world.scanner.Targets(), (TargetList{b.target}));
}

/// A support at the origin whose zone spans x -5..5 and z 0..10.
struct FootballWorld : TestSupport::TargetWorld {
  TargetUnit support = AddTarget("Support", glm::vec3(0.0f));
  std::shared_ptr<CombatTargetAttribute> slot = std::make_shared<CombatTargetAttribute>();
  FootballZoneTargetController* controller = nullptr;

  explicit FootballWorld(float maxDistance = 20.0f) {
    support.container->AddAttribute<VariablesTag, CombatTargetAttribute>(nullptr, slot);
    controller = &support.object->AddComponent<FootballZoneTargetController>();
    controller->SetAttributable(support.container);
    controller->SetDetectionMask(kTargetMask);
    controller->SetScanRate(0.5f);
    controller->SetZone({-5.0f, 0.0f}, {5.0f, 10.0f});
    controller->SetMaxDistance(maxDistance);
  }
  // The slot stores a component, so the cast gets back to the target interface; an empty slot
  // stays null.
  ICombatTarget* Held() const { return dynamic_cast<ICombatTarget*>(slot->Value().Get()); }
};

TEST(FootballZoneTargetControllerTest, PrefersUnmarkedTargetsAndFallsBackToTheNearestMarkedOne) {
  FootballWorld world;
  TargetUnit marked = world.AddTarget("Marked", {0, 1, 2});
  TargetUnit farMarked = world.AddTarget("FarMarked", {0, 1, 6});
  // Farthest of the three, so it can win only because the other two are marked.
  TargetUnit plain = world.AddTarget("Plain", {0, 1, 8});
  marked.container->AddAttribute<EffectsTag, IgnoredByFootballSupportAttribute>();
  farMarked.container->AddAttribute<EffectsTag, IgnoredByFootballSupportAttribute>();
  world.controller->FindTarget();
  EXPECT_EQ(world.Held(), plain.target);
  plain.Kill();
  // Two frames leave room for dropping the dead target and for the new search, which then takes
  // the nearer marked one, at z = 2 rather than 6.
  world.scene.Step(2);
  EXPECT_EQ(world.Held(), marked.target);
}

TEST(FootballZoneTargetControllerTest, TheFarEdgeBoundsTheCandidatesAndDropsALeavingTarget) {
  FootballWorld world;
  // Its distance is about 10.05 against 10.56 for Inside, so it would be chosen if z = 10 counted
  // as part of the zone.
  world.AddTarget("OnTheEdge", {0, 1, 10.0f});  // nearer than the one inside
  TargetUnit inside = world.AddTarget("Inside", {4.5f, 1, 9.5f});
  world.controller->FindTarget();
  ASSERT_EQ(world.Held(), inside.target);
  // Past the far edge at z = 10. The slot then stays empty, since OnTheEdge is no candidate
  // either.
  world.Move(inside, {4.5f, 1, 10.2f});
  world.scene.Step(1);
  EXPECT_EQ(world.Held(), nullptr);
}

TEST(FootballZoneTargetControllerTest, ACandidateMustBeStrictlyNearerThanTheMaximumDistance) {
  for (const float maxDistance : {4.0f, 4.01f}) {
    SCOPED_TRACE(maxDistance);
    FootballWorld world(maxDistance);
    // Exactly 4 away from the support: 4 < 4 fails and 4 < 4.01 holds, so only the second limit
    // accepts it.
    TargetUnit target = world.AddTarget("Target", {0, 0, 4});
    world.controller->FindTarget();
    EXPECT_EQ(world.Held(), maxDistance > 4.0f ? target.target : nullptr);
  }
}

TEST(FootballZoneTargetControllerTest, ADeadTargetIsDroppedAndTheNextFrameRescans) {
  FootballWorld world;
  TargetUnit first = world.AddTarget("First", {0, 1, 2});
  TargetUnit second = world.AddTarget("Second", {0, 1, 5});
  world.controller->FindTarget();
  ASSERT_EQ(world.Held(), first.target);
  world.scene.Step(1);  // the watch is mid-interval
  first.Kill();
  // Two frames are enough although the scan rate is 0.5 s, so the replacement does not wait for a
  // full interval.
  world.scene.Step(2);
  EXPECT_EQ(world.Held(), second.target);
}

}  // namespace
