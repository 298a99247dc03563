/*
 * Checks the damage side of explosions: who a blast reaches, how much it deals, what sets it off
 * and how a toxin burst spreads. Victims with real colliders stand in a physics scene and record
 * each hit, while attributes added to a unit trigger the handlers. The scene is stepped after
 * objects are placed and before a blast, so that the overlap query finds them. Reactions run
 * inside the AddAttribute call that causes them, so results are read straight after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Combat/Specifics/Explosions/ExplodeOnDeathEffectHandler.h"
#include "Combat/Specifics/Explosions/ExplodeOnHitEffectHandler.h"
#include "Combat/Specifics/Explosions/ExplosionEffectHandler.h"
#include "Combat/Specifics/Explosions/ToxinDeathExplosionAttributeHandler.h"
#include "Combat/Specifics/Providers/SimpleDamageProvider.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "DamageTestKit.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Core/Log.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Physics/SphereCollider.h"
#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Support/PhysicsScene.h"
#include "Units/Specifics/Components/Unit.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using namespace DamageTestKit;
using Equipments::CharacteristicsTag;
using Fundamentals::DynamicsTag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::VariablesTag;

namespace {

// A layer index, not a mask; queries take 1u << 4, which is 16.
constexpr int kEnemyLayer = 4;

/// Units with a sphere collider, 100 health, a receiver and a stand-in for the health
/// handler (death at 0 or below); every hit each one takes is recorded.
struct BlastWorld {
  TestSupport::PhysicsScene scene;
  // The raw pointers refer to objects owned by the scene, so a Victim is usable only while its
  // BlastWorld lives.
  struct Victim {
    Engine::GameObject* object;
    UnitContainer* unit;
    SimpleDamageReceiver* receiver;
    std::vector<std::shared_ptr<AttackData>> hits;
    float Health() const { return unit->GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>()->Value(); }
  };
  // Held by pointer so that a Victim keeps its address when the vector grows; tests keep
  // references to earlier victims and the hit callback captures the address.
  std::vector<std::unique_ptr<Victim>> victims;

  // Builds a victim that is ready to be hit. Extra colliders are for showing that a receiver is
  // hit once however many of its colliders are found.
  Victim& AddVictim(glm::vec3 position, float health = 100.0f, int colliders = 1) {
    auto victim = std::make_unique<Victim>();
    Engine::GameObject& body = scene.Make("Victim", position, kEnemyLayer);
    victim->object = &body;
    victim->unit = &body.AddComponent<UnitContainer>();
    auto healthAttribute = Number<Equipments::HealthAttribute>(health);
    victim->unit->AddAttribute<CharacteristicsTag, Equipments::HealthAttribute>(nullptr, healthAttribute);
    // Subscribed after the starting value is set, so only later changes count. Zero is already
    // death: 20 health less 24 damage gives -4 and adds the marker, while 100 less 24 does not.
    healthAttribute->OnValueChanged.Subscribe([unit = victim->unit](float value) {
      if (value <= 0.0f) unit->AddAttribute<EffectsTag, DeathAttribute>();
    });
    victim->unit->AddAttribute<ParametersTag, Fundamentals::TransformAttribute>(
        nullptr, std::make_shared<Fundamentals::TransformAttribute>(Engine::ComponentHandle<Engine::Transform>(&body.GetTransform())));
    for (int i = 0; i < colliders; ++i) {
      auto& collider = body.AddComponent<Engine::SphereCollider>();
      collider.SetRadius(0.4f);
      // Each further collider sits 0.3 along x from the one before; with a radius of 0.4 they
      // overlap but are still separate query results.
      collider.SetCenter({0.3f * static_cast<float>(i), 0, 0});
    }
    victim->receiver = &body.AddComponent<SimpleDamageReceiver>();
    victim->receiver->SetIncludeToDps(false);
    // The captured pointer stays valid after the move below, which hands over ownership and leaves
    // the Victim where it is on the heap.
    victim->receiver->OnDamageReceived().Subscribe(
        [v = victim.get()](const std::shared_ptr<AttackData>& hit) { v->hits.push_back(hit); });
    victims.push_back(std::move(victim));
    return *victims.back();
  }
};

/// A bomb: damage, explosion percent 50 and radius 3, a plain provider over itself and the blast handler.
struct Bomb {
  // The references are initialised in this order and the other three are made from object, so
  // object must stay first.
  Engine::GameObject& object;
  UnitContainer& unit;
  SimpleDamageProvider& provider;
  ExplosionEffectHandler& handler;

  Bomb(BlastWorld& w, float damage)
      : object(w.scene.Make("Bomb")),
        unit(object.AddComponent<UnitContainer>()),
        provider(object.AddComponent<SimpleDamageProvider>()),
        handler(object.AddComponent<ExplosionEffectHandler>()) {
    unit.AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr, Number<Equipments::DamageAttribute>(damage));
    unit.AddAttribute<CharacteristicsTag, Equipments::ExplosionDamagePercentAttribute>(
        nullptr, Number<Equipments::ExplosionDamagePercentAttribute>(50));
    unit.AddAttribute<CharacteristicsTag, Equipments::ExplosionRadiusAttribute>(
        nullptr, Number<Equipments::ExplosionRadiusAttribute>(3));
    unit.AddAttribute<CharacteristicsTag, Equipments::HealthAttribute>(nullptr, Number<Equipments::HealthAttribute>(10));
    // The object is already active, so the handler is switched off while it gets its container,
    // mask and provider, and switched on once it is complete.
    handler.SetEnabled(false);
    handler.SetAttributable(&unit);
    handler.Configure(1u << kEnemyLayer, &provider);
    handler.SetEnabled(true);
  }
  // Requests a blast the way the game does, by adding the effect attribute. The centre is set
  // first because the handler reacts as the attribute arrives.
  void Explode(glm::vec3 centre) {
    auto marker = std::make_shared<Equipments::ExplosionEffectAttribute>();
    marker->SetValue(centre);
    unit.AddAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>(nullptr, marker);
  }
};

}  // namespace

TEST(ExplosionEffectHandler, HitsEveryReceiverInTheSphereOnceWithTheRoundedShare) {
  struct Case {
    float damage;
    float each;
  };
  // Half of 5 is 2.5 and is expected as 2, half of 7 is 3.5 and is expected as 4: halves go to the
  // even number. Rounding halves up would fail the first case, cutting off the fraction the
  // second.
  for (const Case c : {Case{5, 2}, Case{7, 4}}) {
    SCOPED_TRACE(c.damage);
    BlastWorld w;
    auto& near = w.AddVictim({1, 0, 0});
    auto& twoColliders = w.AddVictim({0, 0, 2}, 100, 2);
    // Well inside the sphere of radius 3, so only the separate height limit can spare it; its
    // partner at 1.49 is just under that limit.
    auto& tooHigh = w.AddVictim({0, 1.6f, 0});
    auto& justLowEnough = w.AddVictim({0, 1.49f, -1});
    // With a collider radius of 0.4 its nearest point is still 5.6 from the centre, beyond the
    // radius of 3.
    auto& outside = w.AddVictim({0, 0, 6});
    Bomb bomb(w, c.damage);
    w.scene.Step();
    // Proves the setup first: one collider each for near, tooHigh and justLowEnough plus two for
    // twoColliders makes 5. Without this, the single hit below could just mean that one collider
    // was found.
    std::array<Engine::ColliderHandle, 30> found{};
    ASSERT_EQ(w.scene.physics.World().OverlapSphere({0, 0, 0}, 3.0f, 1u << kEnemyLayer, Engine::TriggerMode::Default, found),
              5)
        << "the sphere reaches both colliders of one receiver";
    bomb.Explode({0, 0, 0});

    for (auto* hit : {&near, &twoColliders, &justLowEnough}) {
      ASSERT_EQ(hit->hits.size(), 1u) << "each receiver once, however many colliders it has";
      EXPECT_FLOAT_EQ(hit->Health(), 100.0f - c.each);
      EXPECT_TRUE((hit->hits[0]->GetAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>()));
    }
    // The direction points from the centre of the blast to the victim.
    EXPECT_EQ((near.hits[0]->GetAttribute<VariablesTag, MoveDirectionAttribute>()->Value()), glm::vec3(1, 0, 0));
    EXPECT_TRUE(tooHigh.hits.empty()) << "1.6 above the centre is beyond the height of 1.5";
    EXPECT_TRUE(outside.hits.empty());
    // The bomb has no collider or receiver, and no health callback like a victim's, so the handler
    // itself must empty its health and mark it dead.
    EXPECT_FLOAT_EQ((bomb.unit.GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>()->Value()), 0.0f);
    EXPECT_TRUE((bomb.unit.ContainAttribute<EffectsTag, DeathAttribute>()));
    EXPECT_FALSE((bomb.unit.ContainAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>()))
        << "the request ends with the blast";
    EXPECT_FLOAT_EQ(bomb.handler.Radius(), 3.0f);
  }
}

TEST(ExplosionEffectHandler, TheBarricadeDistanceIsTheNearestOf41PathSamples) {
  // A straight path from (0,0,0) to (4,0,0) sampled every 0.1 m: a point 2 m to the side
  // of its middle is 2 m away, one beyond its end is measured to the end.
  BlastWorld w;
  Engine::GameObject& path = w.scene.Make("Path");
  auto& spline = path.AddComponent<Engine::SplinePathComponent>();
  spline.SetPath(Engine::SplinePath({{0, 0, 0}, {4, 0, 0}}));
  // The nearest point (2, 0, 0) and the path's end are themselves samples, so the tolerance only
  // has to cover float error.
  EXPECT_NEAR(ExplosionEffectHandler::GetDistanceToClosestPosition({2, 0, 2}, spline), 2.0f, 1e-3f);
  EXPECT_NEAR(ExplosionEffectHandler::GetDistanceToClosestPosition({7, 0, 0}, spline), 3.0f, 1e-3f);
}

TEST(ExplodeHandlers, ExplodeAtTheLiveTargetElseAtTheirTransformAndOnlyOnce) {
  BlastWorld w;
  Engine::GameObject& targetObject = w.scene.Make("Target", {5, 0, 5});
  auto& target = targetObject.AddComponent<CombatTarget>();
  target.SetTransform(&targetObject.GetTransform());
  // Differs from the target's position in each coordinate, so the recorded centre tells which of
  // the two was used.
  Engine::GameObject& point = w.scene.Make("Point", {1, 2, 3});

  // Each pass builds a new shot, because the handler explodes only once.
  for (const bool withTarget : {true, false}) {
    SCOPED_TRACE(withTarget);
    Engine::GameObject& shot = w.scene.Make("Shot", {}, 0);
    shot.SetActive(false);
    auto& unit = shot.AddComponent<UnitContainer>();
    auto& onDeath = shot.AddComponent<ExplodeOnDeathEffectHandler>();
    onDeath.SetAttributable(&unit);
    onDeath.SetExplosionTransform(&point.GetTransform());
    if (withTarget)
      unit.AddAttribute<VariablesTag, CombatTargetAttribute>(
          nullptr, std::make_shared<CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&target)));
    std::vector<glm::vec3> explosions;
    // Records each requested centre at the moment the request is added; no blast handler is on the
    // shot, so nothing is damaged here.
    unit.OnAttributeAdded.Subscribe([&](const auto&, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
      if (auto* e = dynamic_cast<Equipments::ExplosionEffectAttribute*>(attribute.get())) explosions.push_back(e->Value());
    });
    shot.SetActive(true);

    unit.AddAttribute<EffectsTag, DeathAttribute>();
    EXPECT_TRUE(explosions.empty()) << "without the explode-on-death marker nothing happens";
    // The handler reacts to death arriving, so the marker is taken off and added again. Arming
    // must come before the second death for the explosion to follow.
    unit.RemoveAttribute<EffectsTag, DeathAttribute>();
    unit.AddAttribute<EffectsTag, Equipments::ExplodeOnDeathAttribute>();
    unit.AddAttribute<EffectsTag, DeathAttribute>();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0], withTarget ? glm::vec3(5, 0, 5) : glm::vec3(1, 2, 3));
    // The arming marker is used up by the explosion.
    EXPECT_FALSE((unit.ContainAttribute<EffectsTag, Equipments::ExplodeOnDeathAttribute>()));
  }

  // Explode on hit: two delivered hits, one explosion.
  Engine::GameObject& shot = w.scene.Make("Hitting shot", {7, 0, 0});
  shot.SetActive(false);
  auto& unit = shot.AddComponent<UnitContainer>();
  auto& provider = shot.AddComponent<SimpleDamageProvider>();
  auto& onHit = shot.AddComponent<ExplodeOnHitEffectHandler>();
  onHit.SetAttributable(&unit);
  // The handler learns of hits from this provider, so a hit counts when the provider delivers it
  // and needs no collision.
  onHit.SetDamageProvider(&provider);
  unit.AddAttribute<EffectsTag, Equipments::ExplodeOnHitAttribute>();
  int explosions = 0;
  unit.OnAttributeAdded.Subscribe([&](const auto&, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
    if (Fundamentals::IsInstance<Equipments::ExplosionEffectAttribute>(*attribute)) ++explosions;
  });
  shot.SetActive(true);
  auto& victim = w.AddVictim({0, 0, 20});
  provider.TryProvideDamage(*victim.receiver, 1.0f);
  // Nothing on this object clears the request, so it is removed by hand. Left in place, it could
  // hide whether the second hit adds another.
  unit.RemoveAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
  unit.AddAttribute<EffectsTag, Equipments::ExplodeOnHitAttribute>();  // even armed again
  provider.TryProvideDamage(*victim.receiver, 1.0f);
  EXPECT_EQ(explosions, 1);
  // The count is backed by state: after the manual removal the second hit has not put the request
  // back.
  EXPECT_EQ((unit.GetAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>()), nullptr);
}

namespace {

// Arms a unit to burst on death and gives it the poison values the burst is worked out from: 4 of
// duration at a tick of 0.5 is 8 ticks, and 8 times 3 damage is 24.
void Poison(UnitContainer& unit, float radius) {
  unit.AddAttribute<EffectsTag, ToxinExplodeOnDeathAttribute>();
  unit.AddAttribute<EffectsTag, Status::ToxinDurationAttribute>(nullptr, Number<Status::ToxinDurationAttribute>(4));
  unit.AddAttribute<EffectsTag, Status::ToxinTickRateAttribute>(nullptr, Number<Status::ToxinTickRateAttribute>(0.5f));
  unit.AddAttribute<EffectsTag, Status::ToxinDamageAttribute>(nullptr, Number<Status::ToxinDamageAttribute>(3));
  unit.AddAttribute<EffectsTag, Status::ToxinExplosionRadiusAttribute>(
      nullptr, Number<Status::ToxinExplosionRadiusAttribute>(radius));
}

// Adds the burst handler with the object's own transform as centre. The object is inactive
// meanwhile, so the handler is enabled only after it has its container and layer mask.
ToxinDeathExplosionAttributeHandler& AddToxinBurst(Engine::GameObject& object, UnitContainer& unit) {
  object.SetActive(false);
  auto& handler = object.AddComponent<ToxinDeathExplosionAttributeHandler>();
  handler.SetAttributable(&unit);
  handler.Configure(1u << kEnemyLayer, &object.GetTransform());
  object.SetActive(true);
  return handler;
}

}  // namespace

TEST(ToxinDeathExplosion, PoisonsLiveNeighboursWithTheRemainingToxinDamageAndChains) {
  BlastWorld w;
  auto& origin = w.AddVictim({0, 0, 0});
  auto& weak = w.AddVictim({2, 0, 0}, 20);
  auto& far = w.AddVictim({4, 0, 0});  // 4 from the origin, 2 from the weak one
  // Radius 3 reaches the weak one at 2 but not the far one at 4, whose collider begins at 3.6. A
  // hit on the far one can therefore only come from the second burst.
  Poison(*origin.unit, 3);
  AddToxinBurst(*origin.object, *origin.unit);
  AddToxinBurst(*weak.object, *weak.unit);
  // The weak neighbour's poison values come from the statuses in the game; here by hand.
  weak.unit->AddAttribute<EffectsTag, Status::ToxinDurationAttribute>(nullptr, Number<Status::ToxinDurationAttribute>(4));
  weak.unit->AddAttribute<EffectsTag, Status::ToxinTickRateAttribute>(nullptr, Number<Status::ToxinTickRateAttribute>(0.5f));
  weak.unit->AddAttribute<EffectsTag, Status::ToxinDamageAttribute>(nullptr, Number<Status::ToxinDamageAttribute>(3));
  weak.unit->AddAttribute<EffectsTag, Status::ToxinExplosionRadiusAttribute>(
      nullptr, Number<Status::ToxinExplosionRadiusAttribute>(3));
  w.scene.Step();

  // The whole chain runs within this call: the origin bursts, the weak one dies of the hit and
  // bursts, and the far one is hit. No step follows before the checks.
  origin.unit->AddAttribute<EffectsTag, DeathAttribute>();

  ASSERT_EQ(weak.hits.size(), 1u);
  // 4 / 0.5 * 3 = 24, the full damage of the remaining poison in a single hit.
  EXPECT_FLOAT_EQ((weak.hits[0]->GetAttribute<DynamicsTag, Equipments::DamageAttribute>()->Value()), 24.0f);
  EXPECT_EQ((weak.hits[0]->GetAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>()->Value()),
            "Lethality Spec Skill");
  EXPECT_FALSE((weak.hits[0]->ContainAttribute<DynamicsTag, CombatTargetAttribute>()));
  EXPECT_TRUE((weak.unit->ContainAttribute<EffectsTag, DeathAttribute>())) << "24 kills the weak one";
  EXPECT_TRUE((weak.unit->ContainAttribute<EffectsTag, ToxinExplodeOnDeathAttribute>()));
  // The weak one burst in turn: the far one is hit by it, the dead origin is not hit again.
  ASSERT_EQ(far.hits.size(), 1u);
  // 100 - 24 = 76, so the second burst deals its damage once and the first adds nothing.
  EXPECT_FLOAT_EQ(far.Health(), 76.0f);
  // The origin lies 2 from the weak one, within its radius of 3, so it is spared for being dead
  // and not for distance. Its health is still 100 because its death was added by hand.
  EXPECT_TRUE(origin.hits.empty());
  EXPECT_FLOAT_EQ(origin.Health(), 100.0f);
}

TEST(ToxinDeathExplosion, PutsItsThreeStatusesOnUnitNeighboursInOrder) {
  BlastWorld w;
  auto& origin = w.AddVictim({0, 0, 0});
  Poison(*origin.unit, 3);
  auto& handler = AddToxinBurst(*origin.object, *origin.unit);
  handler.SetStatusIds("Toxin", "Toxin Slow", "Toxin Explosion");
  // A unit neighbour without a statuses controller reports each status it was given.
  Engine::GameObject& body = w.scene.Make("Neighbour", {1, 0, 0}, kEnemyLayer);
  body.SetActive(false);
  // A real Unit and not the plain container that AddVictim makes, since the statuses are meant for
  // unit neighbours.
  auto& unit = body.AddComponent<Units::Unit>();
  unit.AddAttribute<ParametersTag, Items::UniqueIdAttribute>();
  body.AddComponent<Engine::SphereCollider>().SetRadius(0.4f);
  body.AddComponent<SimpleDamageReceiver>().SetIncludeToDps(false);
  body.SetActive(true);
  w.scene.Step();

  // Opened just before the death so that lines logged during setup are not searched.
  Engine::LogCapture log;
  origin.unit->AddAttribute<EffectsTag, DeathAttribute>();
  std::vector<std::string> applied;
  // Walks the lines in the order they were logged, so applied keeps the order of the statuses. The
  // quotes are part of each search text: without them "Toxin" would also be found in the lines of
  // the two longer ids.
  for (const auto& line : log.Lines())
    for (const char* id : {"\"Toxin\"", "\"Toxin Slow\"", "\"Toxin Explosion\""})
      if (line.text.find(id) != std::string::npos) applied.push_back(id);
  EXPECT_EQ(applied, (std::vector<std::string>{"\"Toxin\"", "\"Toxin Slow\"", "\"Toxin Explosion\""}));
  // The marker is put on the neighbour as well as the three statuses, which is what lets a burst
  // pass from unit to unit.
  EXPECT_TRUE((unit.ContainAttribute<EffectsTag, ToxinExplodeOnDeathAttribute>()));
}
