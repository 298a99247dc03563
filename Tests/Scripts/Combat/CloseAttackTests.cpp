/*
 * Exercises three ways of finding whom a close attack hurts: the target held by the attacker, a
 * sphere overlap and a switched-on trigger collider. For the direct hit, AutohitWorld sets a
 * target, adds the attack marker and raises an animation event by hand; the handler then delivers
 * damage through the provider to a recording receiver and announces the strike on the bus. The
 * other two tests build colliders in a physics scene and check layers, distance and the number of
 * results or hits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Attacks/UnitAutohitAttackAttributeHandler.h"
#include "Combat/Specifics/Projectiles/OverlapSphereDetector.h"
#include "Combat/Specifics/Providers/ColliderDamageProvider.h"
#include "Combat/Specifics/Providers/SimpleDamageProvider.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "DamageTestKit.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/SphereCollider.h"
#include "Events/Basics/EventsManager.h"
#include "Events/Specifics/GameEvents.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Support/PhysicsScene.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using namespace DamageTestKit;
using Equipments::CharacteristicsTag;
using Fundamentals::DynamicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

namespace {

/// An enemy with damage 8, an animator, a plain provider over itself and the direct-hit
/// handler; two targets, each a unit with a recording receiver behind a combat target.
struct AutohitWorld {
  TestSupport::SceneWorld world;
  // Inactive until the constructor has wired the handler. Members initialize in order, so the
  // scene comes before everything made in it.
  Engine::GameObject& object = world.Make("Enemy", nullptr, false);
  UnitContainer& unit = object.AddComponent<UnitContainer>();
  Engine::Animator& animator = object.AddComponent<Engine::Animator>();
  SimpleDamageProvider& provider = object.AddComponent<SimpleDamageProvider>();
  UnitAutohitAttackAttributeHandler& handler = object.AddComponent<UnitAutohitAttackAttributeHandler>();
  struct Target {
    // The scene owns all three, so the pointers must not be read once the object is destroyed.
    UnitContainer* unit;
    RecordingReceiver* receiver;
    CombatTarget* target;
  };
  Target first = MakeTarget("First");
  Target second = MakeTarget("Second");
  Events::EventsManager bus;
  std::vector<Events::MeleeStrikeEvent> strikes;
  // The callback captures this, so the world must stay where it was built and not be copied or
  // moved.
  Engine::SubscriptionToken strikesToken =
      bus.Subscribe<Events::MeleeStrikeEvent>([this](auto& strike) { strikes.push_back(strike); });

  AutohitWorld() {
    handler.Construct(bus);
    // Held under CharacteristicsTag here; the hit carries the number under DynamicsTag.
    unit.AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr, Number<Equipments::DamageAttribute>(8));
    handler.SetAttributable(&unit);
    handler.SetAnimator(&animator);
    handler.SetDamageProvider(&provider);
    object.SetActive(true);
  }
  Target MakeTarget(const std::string& name) {
    Engine::GameObject& body = world.Make(name);
    auto& targetUnit = body.AddComponent<UnitContainer>();
    auto& receiver = body.AddComponent<RecordingReceiver>();
    auto& target = body.AddComponent<CombatTarget>();
    target.SetAttributable(&targetUnit);
    target.SetTransform(&body.GetTransform());
    target.SetDamageReceiver(&receiver);
    return {&targetUnit, &receiver, &target};
  }
  void Aim(const Target& target) {
    unit.AddAttribute<VariablesTag, CombatTargetAttribute>(
        nullptr, std::make_shared<CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(target.target)));
  }
  // Raises the event directly, so no clip has to play.
  void Event(const std::string& name) {
    Engine::AnimationEventInfo info;
    info.name = name;
    animator.OnAnimationEvent.Raise(info);
  }
};

}  // namespace

TEST(UnitAutohitAttack, TheAttackEventHitsTheTargetTakenWhenTheAttackStarted) {
  AutohitWorld w;
  w.Aim(w.first);
  // Adding the marker starts the attack and fixes its target, so the first Aim has to come before
  // it and the second after.
  w.unit.AddAttribute<EffectsTag, AttackEffectAttribute>();
  w.Aim(w.second);  // a later change of target does not redirect the pending hit
  w.Event("Footstep");
  EXPECT_TRUE(w.first.receiver->hits.empty()) << "only the attack event lands the hit";
  w.Event("Attack");
  ASSERT_EQ(w.first.receiver->hits.size(), 1u);
  EXPECT_FLOAT_EQ((w.first.receiver->hits[0]->GetAttribute<DynamicsTag, Equipments::DamageAttribute>()->Value()), 8.0f);
  EXPECT_TRUE(w.second.receiver->hits.empty());
  EXPECT_TRUE((w.unit.ContainAttribute<EffectsTag, AttackEffectAttribute>())) << "the marker is left to the timers";
  ASSERT_EQ(w.strikes.size(), 1u) << "each hit dealt is announced once";
  EXPECT_EQ(w.strikes[0].Attacker, "Enemy");
  EXPECT_EQ(w.strikes[0].Target, "First");
}

TEST(UnitAutohitAttack, ADeadOrVanishedTargetTakesNothing) {
  struct Case {
    const char* name;
    bool destroy;
  };
  for (const Case c : {Case{"dead", false}, Case{"destroyed", true}}) {
    SCOPED_TRACE(c.name);
    AutohitWorld w;
    w.Aim(w.first);
    w.unit.AddAttribute<EffectsTag, AttackEffectAttribute>();
    if (c.destroy) {
      w.first.target->GetGameObject().Destroy();
      // The step completes the destruction. From here on only the second target is read.
      w.world.Step();
    } else {
      w.first.unit->AddAttribute<EffectsTag, DeathAttribute>();
      // A dead target still exists and can be inspected, so this case checks its receiver before
      // the event is raised a second time below.
      w.Event("Attack");
      EXPECT_TRUE(w.first.receiver->hits.empty());
    }
    w.Event("Attack");
    EXPECT_TRUE(w.second.receiver->hits.empty());
    EXPECT_TRUE(w.strikes.empty()) << "no hit, no announcement";
    w.handler.SetEnabled(false);
    EXPECT_FALSE((w.unit.ContainAttribute<EffectsTag, AttackEffectAttribute>())) << "disabling ends the attack";
  }
}

// With 35 bodies in reach 30 slots are filled and the surplus is dropped; with 3, the slots from
// index 3 on stay empty.
TEST(OverlapSphereDetector, FillsTheFirstSlotsAndLeavesTheRestEmpty) {
  struct Case {
    int bodies;
    int found;
  };
  for (const Case c : {Case{3, 3}, Case{35, 30}}) {
    SCOPED_TRACE(c.bodies);
    TestSupport::PhysicsScene scene;
    for (int i = 0; i < c.bodies; ++i) {
      // Spaced by 0.05, the last of 35 bodies sits at x = 1.7, well inside the radius of 3.
      Engine::GameObject& body = scene.Make("Body", {0.05f * static_cast<float>(i), 0, 0}, 4);
      body.AddComponent<Engine::SphereCollider>().SetRadius(0.2f);
    }
    // On the same layer but 50 away, so it may not add a fourth result to the three expected.
    scene.Make("Far", {0, 0, 50}, 4).AddComponent<Engine::SphereCollider>().SetRadius(0.2f);
    auto& detector = scene.Make("Splash").AddComponent<OverlapSphereDetector>();
    detector.SetPhysics(&scene.physics);
    // 1u << 4 is the mask of layer 4, the layer given to the bodies above.
    detector.Configure(1u << 4, Engine::TriggerMode::Ignore);
    const auto& results = detector.DetectCollision(3.0f);
    // Both references name one buffer, so results have to be used before the next detection
    // overwrites them.
    const auto& again = detector.DetectCollision(3.0f);
    EXPECT_EQ(&results, &again) << "the one buffer, allocated once";
    for (int i = 0; i < OverlapSphereDetector::kCapacity; ++i)
      EXPECT_EQ(static_cast<bool>(results[static_cast<std::size_t>(i)]), i < c.found) << i;
  }
}

TEST(ColliderDamageProvider, AHitboxSwitchedOnHitsTheReceiversOnItsLayersItTouches) {
  TestSupport::PhysicsScene scene;
  auto addBody = [&](const char* name, glm::vec3 position, int layer) -> RecordingReceiver& {
    Engine::GameObject& body = scene.Make(name, position, layer);
    body.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
    return body.AddComponent<RecordingReceiver>();
  };
  // Both bodies lie 0.5 from the hitbox, less than the summed radii of 1, so the layer alone
  // decides who is hit.
  RecordingReceiver& enemy = addBody("Enemy", {0, 0, 0.5f}, 4);
  RecordingReceiver& wall = addBody("Wall", {0.5f, 0, 0}, 2);
  Engine::GameObject& hitbox = scene.Make("Hitbox", {0, 0, 0}, 6);
  // Built while inactive and stepped once in that state, so contact begins with the activation
  // below.
  hitbox.SetActive(false);
  auto& source = hitbox.AddComponent<UnitContainer>();
  source.AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr, Number<Equipments::DamageAttribute>(6));
  auto& trigger = hitbox.AddComponent<Engine::SphereCollider>();
  trigger.SetRadius(0.5f);
  trigger.SetIsTrigger(true);
  hitbox.AddComponent<ColliderDamageProvider>().SetDamagablesMask(1u << 4);
  scene.Step();
  hitbox.SetActive(true);
  scene.Step(2);
  // One hit after two steps: a lasting contact does not deal damage on each step.
  ASSERT_EQ(enemy.hits.size(), 1u);
  EXPECT_FLOAT_EQ((enemy.hits[0]->GetAttribute<DynamicsTag, Equipments::DamageAttribute>()->Value()), 6.0f);
  EXPECT_TRUE(wall.hits.empty()) << "a layer outside the mask takes nothing";
}
