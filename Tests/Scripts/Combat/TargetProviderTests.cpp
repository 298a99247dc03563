/*
 * Checks the target queries over a physics scene: which colliders become candidates, which are
 * filtered out and which target is finally chosen. Asker places the caller on the target layer
 * too, so the queries have to leave it out. Most tests pin one stage, and the last one chains the
 * stages by hand and compares them with the single-call search on random worlds. AddTarget and
 * AddWall sync the physics transforms themselves, but a collider added by hand needs its own sync
 * before a query.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Targets/TargetProvider.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Combat/TargetWorld.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace {

using namespace Implementations::Combat;
using Implementations::Equipments::CharacteristicsTag;
using Implementations::Equipments::ExplodeOnDeathAttribute;
using Implementations::Equipments::InstantKillAttribute;
using TestSupport::kObstacleMask;
using TestSupport::kTargetMask;
using TestSupport::TargetUnit;
using TestSupport::TargetWorld;

/// The unit asking, at the origin, with its own collider and target on the target layer.
struct Asker : TargetWorld {
  TargetUnit self = AddTarget("Self", glm::vec3(0.0f));
  // Bound to the transform of self, which therefore has to be declared first.
  Engine::Transform& origin = self.Transform();

  // The default radius of 20 is what puts the table's target at x = 25 out of range.
  ICombatTarget* Visible(bool ignorePriority, float radius = 20.0f) {
    return TargetProvider::GetVisibleTarget(origin, self.target, radius, kTargetMask, kObstacleMask, ignorePriority);
  }
};

struct PlacedTarget {
  std::string name;
  glm::vec3 position;
  int priority;
};

// One world and its two expected answers, since each row is queried both with and without
// priorities.
struct ChoiceCase {
  const char* label;
  std::vector<PlacedTarget> targets;
  bool wallInFrontOfNearest;  // a wall across +x at x = 2
  std::string withPriority;   // expected, "" for none
  std::string ignoringPriority;
};

TEST(TargetProviderTest, ChoosesTheNearestVisibleTargetOfTheHighestPriority) {
  // In the first row the distances are A 3, B 5 and C 9. Only C has priority 2, so it wins
  // although it is farthest; without priorities the nearest, A, wins.
  const std::vector<ChoiceCase> cases = {
      {"the farthest wins on priority",
       {{"A", {3, 0, 0}, 1}, {"B", {0, 0, 5}, 1}, {"C", {-9, 0, 0}, 2}},
       false,
       "C",
       "A"},
      {"equal priorities pick the nearest", {{"A", {6, 0, 0}, 1}, {"B", {0, 0, -4}, 1}}, false, "B", "B"},
      {"a hidden target is never chosen", {{"A", {4, 0, 0}, 3}, {"B", {0, 0, 8}, 1}}, true, "B", "B"},
      {"everything hidden gives none", {{"A", {4, 0, 0}, 1}}, true, "", ""},
      {"out of range gives none", {{"A", {25, 0, 0}, 1}}, false, "", ""},
      {"a target at the origin is seen", {{"A", {0, 0, 0}, 0}, {"B", {5, 0, 0}, 0}}, true, "A", "A"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh world per row keeps targets and walls of one case out of the next.
    Asker world;
    std::vector<TargetUnit> placed;
    for (const PlacedTarget& t : c.targets) placed.push_back(world.AddTarget(t.name, t.position, t.priority));
    // The wall covers x 1.9 to 2.1 and z -2 to 2, so it hides a target at x = 4 on the axis but
    // leaves the line to z = 8 open.
    if (c.wallInFrontOfNearest) world.AddWall({2, 0, 0}, {0.1f, 2, 2});
    // Comparing names instead of pointers lets the table be written before the units exist and
    // makes a failure readable.
    auto nameOf = [](ICombatTarget* target) {
      return target ? target->Transform()->GetGameObject().Name() : std::string();
    };
    EXPECT_EQ(nameOf(world.Visible(false)), c.withPriority);
    EXPECT_EQ(nameOf(world.Visible(true)), c.ignoringPriority);
  }
}

TEST(TargetProviderTest, TheCallerNeverFindsItselfEvenWhenItsTargetSitsElsewhere) {
  TargetWorld world;
  // The collider's object asks; its combat target is a separate object nearby.
  TargetUnit body = world.AddTarget("Body", {0, 0, 0});
  // Nearest to the asking object at 0.5 against 6, so it would be chosen if the search did not
  // exclude it.
  TargetUnit own = world.AddTarget("OwnTarget", {0.5f, 0, 0});
  TargetUnit enemy = world.AddTarget("Enemy", {6, 0, 0});
  const TargetList all = TargetProvider::GetTargets(body.Transform(), 10.0f, kTargetMask);
  ASSERT_EQ(all.size(), 2u);  // its own collider is skipped
  // The collider skip does not cover OwnTarget, which sits on another object; it drops out because
  // it is passed as the caller's target.
  EXPECT_EQ(TargetProvider::GetVisibleTarget(body.Transform(), own.target, 10.0f, kTargetMask, kObstacleMask, true),
            enemy.target);
}

TEST(TargetProviderTest, DeadAndPooledTargetsAreNoCandidates) {
  Asker world;
  TargetUnit dead = world.AddTarget("Dead", {1, 0, 0});
  TargetUnit pooled = world.AddTarget("Pooled", {2, 0, 0});
  TargetUnit live = world.AddTarget("Live", {7, 0, 0});
  // Both rejected units are nearer than Live. Kill only adds the death attribute and leaves the
  // object active, while the pooled unit is inactive but not dead, so the two reasons are tested
  // apart.
  dead.Kill();
  pooled.object->SetActive(false);
  EXPECT_EQ(TargetProvider::GetTargets(world.origin, 20.0f, kTargetMask), (TargetList{live.target}));
}

TEST(TargetProviderTest, TiesKeepTheTargetReportedFirst) {
  Asker world;
  TargetUnit first = world.AddTarget("First", {4, 0, 0});
  TargetUnit second = world.AddTarget("Second", {-4, 0, 0});
  const TargetList found = TargetProvider::GetTargets(world.origin, 20.0f, kTargetMask);
  ASSERT_EQ(found.size(), 2u);
  // Both targets are 4 away. The order in which the physics query reports them is not assumed, so
  // the expectation is the front of the list.
  EXPECT_EQ(TargetProvider::GetClosestTarget(found, world.origin), found.front());
  // A list written by hand fixes the order, which shows that the earlier entry wins a tie whatever
  // the order of creation.
  EXPECT_EQ(TargetProvider::GetClosestTarget({second.target, first.target}, world.origin), second.target);
  EXPECT_EQ(TargetProvider::GetClosestTarget({}, world.origin), nullptr);
}

TEST(TargetProviderTest, ATargetWithTwoCollidersIsListedOnceAfterExclusion) {
  Asker world;
  TargetUnit twice = world.AddTarget("Twice", {3, 0, 0});
  twice.object->AddComponent<Engine::SphereCollider>().SetRadius(1.0f);
  // The second collider was added after AddTarget had synced, so the scene is synced again before
  // the query.
  world.scene.physics.SyncTransforms();
  const TargetList found = TargetProvider::GetTargets(world.origin, 10.0f, kTargetMask);
  // The raw query yields one entry per collider, so callers that count targets must remove
  // duplicates first.
  EXPECT_EQ(found, (TargetList{twice.target, twice.target}));
  // Excluding only null matches no target, which leaves the removal of duplicates as the sole
  // effect: two entries become one.
  const ICombatTarget* none[] = {nullptr};
  EXPECT_EQ(TargetProvider::ExcludeCombatTargets(found, none), (TargetList{twice.target}));
}

TEST(TargetProviderTest, IgnoredAttributesRejectExactlyTheirClassUnderCharacteristics) {
  Asker world;
  TargetUnit marked = world.AddTarget("Marked", {2, 0, 0});
  TargetUnit other = world.AddTarget("OtherMark", {3, 0, 0});
  TargetUnit elsewhere = world.AddTarget("MarkedAsEffect", {4, 0, 0});
  marked.container->AddAttribute<CharacteristicsTag, InstantKillAttribute>();
  other.container->AddAttribute<CharacteristicsTag, ExplodeOnDeathAttribute>();
  // The same class under another tag must not count, so this target stays in the result.
  elsewhere.container->AddAttribute<Implementations::Gameplay::EffectsTag, InstantKillAttribute>();

  // The instance here is not the one on the container, so a match has to go by class and not by
  // identity.
  const std::vector<std::shared_ptr<Implementations::Fundamentals::IAttribute>> ignored = {
      std::make_shared<InstantKillAttribute>()};
  EXPECT_EQ(TargetProvider::GetTargets(world.origin, 10.0f, kTargetMask, ignored),
            (TargetList{other.target, elsewhere.target}));
  EXPECT_EQ(TargetProvider::GetTargets(world.origin, 10.0f, kTargetMask, {}).size(), 3u);
}

TEST(TargetProviderTest, PriorityKeepsEveryTargetOfTheHighestInOrder) {
  Asker world;
  TargetUnit a = world.AddTarget("A", {1, 0, 0}, 1);
  TargetUnit b = world.AddTarget("B", {2, 0, 0}, 2);
  TargetUnit c = world.AddTarget("C", {3, 0, 0}, 0);
  TargetUnit d = world.AddTarget("D", {4, 0, 0}, 2);
  // The highest priority present is 2, so A with 1 and C with 0 drop out, while B and D keep their
  // relative order.
  EXPECT_EQ(TargetProvider::GetPrioritedTargets({a.target, b.target, c.target, d.target}),
            (TargetList{b.target, d.target}));
  EXPECT_TRUE(TargetProvider::GetPrioritedTargets({}).empty());
}

TEST(TargetProviderTest, TheZoneQueryUsesAWorldAlignedBoxOfTheGivenSize) {
  Asker world;
  TargetUnit inside = world.AddTarget("Inside", {0, 0, 4}, 0);
  world.AddTarget("Beyond", {0, 0, 7}, 5);
  world.AddTarget("High", {0, 5, 4}, 5);
  // The offset is the box centre and the last vector its full size, giving y 0 to 2 and z 2 to 6.
  // Beyond starts at z 6.5 and High at y 4.5 with their 0.5 radius, so both miss it. Taken as half
  // extents, the box would reach z = 8 and catch Beyond.
  const TargetList found = TargetProvider::GetTargetsInZone(world.origin, {0, 1, 4}, {4, 2, 4}, kTargetMask);
  EXPECT_EQ(found, (TargetList{inside.target}));
  // The two targets outside have priority 5 against 0, so they would win here if the box let them
  // in.
  EXPECT_EQ(TargetProvider::GetTargetInZone(world.origin, world.self.target, {0, 1, 4}, {4, 2, 4}, kTargetMask),
            inside.target);
}

}  // namespace

namespace {

TEST(TargetProviderTest, TheCompositeSearchAgreesWithItsStepsOnACrowdedWorld) {
  // Fixed seeds make a failing layout repeatable, and the trace names the seed.
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    Asker world;
    Engine::RandomGenerator random(seed);
    // Coordinates reach 12 while the search radius is 10, so targets can fall out of range. The
    // cast truncates the priority to 0, 1 or 2, so 40 targets share few levels and distance has to
    // decide among them.
    for (int i = 0; i < 40; ++i)
      world.AddTarget("T" + std::to_string(i), {random.Range(-12.0f, 12.0f), 0, random.Range(-12.0f, 12.0f)},
                      static_cast<int>(random.Range(0.0f, 2.99f)));
    for (int i = 0; i < 6; ++i)
      world.AddWall({random.Range(-8.0f, 8.0f), 0, random.Range(-8.0f, 8.0f)}, {0.2f, 2, 1.5f});
    for (const bool ignorePriority : {false, true}) {
      const ICombatTarget* self[] = {world.self.target};
      TargetList steps =
          TargetProvider::ExcludeCombatTargets(TargetProvider::GetTargets(world.origin, 10.0f, kTargetMask), self);
      steps = TargetProvider::GetVisibleTargets(steps, world.origin, kObstacleMask);
      // Priority is applied after visibility. The other way round, a hidden target of high
      // priority would first push out the visible lower ones and then be dropped itself, leaving
      // none.
      if (!ignorePriority) steps = TargetProvider::GetPrioritedTargets(steps);
      EXPECT_EQ(world.Visible(ignorePriority, 10.0f), TargetProvider::GetClosestTarget(steps, world.origin));
    }
  }
}

}  // namespace
