/*
 * Tests the path of a hit from the attributes on a weapon or projectile, through a damage provider
 * that builds an AttackData from them, to the receiver. Two fixtures carry the tests:
 * ProviderWorld calls a provider directly and reads the recorded hit, while ShotWorld sets up a
 * projectile in a physics scene and reads the health left on its enemies. Where a test switches
 * the weapon or shot off, it sets the attributes before switching it on again, so they are in
 * place when the object comes alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileRaycastCollisionDetector.h"
#include "Combat/Specifics/Providers/DisposableProjectileDamageProvider.h"
#include "Combat/Specifics/Providers/DisposablePushProjectileDamageProvider.h"
#include "Combat/Specifics/Providers/ExplosiveProjectileDamageProvider.h"
#include "Combat/Specifics/Providers/MeleeDamageProvider.h"
#include "Combat/Specifics/Providers/ProjectileDamageProvider.h"
#include "Combat/Specifics/Providers/SimpleDamageProvider.h"
#include "Combat/Specifics/Providers/StatusProjectileDamageProvider.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Combat/Specifics/Targets/CombatTarget.h"
#include "DamageTestKit.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/SphereCollider.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/NavigationAgentAttribute.h"
#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Support/PhysicsScene.h"
#include "Support/SceneBuilders.h"
#include "Vocabulary/Attributes/CharacteristicMarkers.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatReferences.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayMarkers.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Attributes/StatusMarkers.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using namespace DamageTestKit;
using Equipments::CharacteristicsTag;
using Fundamentals::DynamicsTag;
using Gameplay::EffectsTag;
using Gameplay::ParametersTag;
using Gameplay::StatusesTag;
using Gameplay::VariablesTag;

namespace {

/// A source container with a plain provider and a receiver that records the hits built.
struct ProviderWorld {
  // The world has to stay the first member: the references below are initialised in declaration
  // order from objects it makes, and it is destroyed after them.
  TestSupport::SceneWorld world;
  Engine::GameObject& object = world.Make("Weapon");
  UnitContainer& source = object.AddComponent<UnitContainer>();
  SimpleDamageProvider& provider = object.AddComponent<SimpleDamageProvider>();
  RecordingReceiver& receiver = world.Make("Enemy").AddComponent<RecordingReceiver>();

  explicit ProviderWorld(float damage) {
    source.AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr,
                                                                         Number<Equipments::DamageAttribute>(damage));
  }
  // Fires the plain provider once and returns the newest recorded hit, or null if none was
  // recorded, so callers check the pointer before they read it. Hits pile up in the receiver,
  // which is why a second call still returns its own hit.
  std::shared_ptr<AttackData> Hit(float multiplier = 1.0f) {
    EXPECT_TRUE(provider.TryProvideDamage(receiver, multiplier));
    return receiver.hits.empty() ? nullptr : receiver.hits.back();
  }
};

// Gives -1 when the hit carries no damage attribute. No case expects a negative damage, so a lost
// attribute fails the comparison instead of crashing the test.
float DamageOf(const AttackData& hit) {
  const auto damage = hit.GetAttribute<DynamicsTag, Equipments::DamageAttribute>();
  return damage ? damage->Value() : -1.0f;
}

}  // namespace

TEST(DamageProvider, BuildsTheHitDamageFromTheSourceWithItsChancesAndTheExplosionRounding) {
  struct Case {
    const char* name;
    float damage;
    float multiplier;
    std::optional<float> doubleChance;
    std::optional<float> percent;  // with the explosion marker on the source
    bool explosionMarker;
    std::optional<float> instantChance;
    float expected;
    bool instantKill;
  };
  // The chances are 0 or 100, so no row depends on the random sequence. The doubled row fixes the
  // order: 10 doubled is 20, and 25 percent of that is 5. Rounding first would give 2 and then 4.
  const Case cases[] = {
      {"plain", 10, 1, {}, {}, false, {}, 10, false},
      {"multiplier", 10, 1.5f, {}, {}, false, {}, 15, false},
      {"outside an explosion nothing is rounded", 3.3f, 1, {}, {}, false, {}, 3.3f, false},
      {"a percent without the marker does nothing", 10, 1, {}, 25.0f, false, {}, 10, false},
      {"2.5 rounds to the even 2", 10, 1, {}, 25.0f, true, {}, 2, false},
      {"doubled first, then 5", 10, 1, 100.0f, 25.0f, true, {}, 5, false},
      {"3.5 rounds to 4", 7, 1, {}, 50.0f, true, {}, 4, false},
      {"area blast of 5 at half", 5, 1, {}, 50.0f, true, {}, 2, false},
      {"double chance 0 never doubles", 10, 1, 0.0f, {}, false, {}, 10, false},
      {"instant kill at 100", 10, 1, {}, {}, false, 100.0f, 10, true},
      {"instant kill at 0", 10, 1, {}, {}, false, 0.0f, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProviderWorld w(c.damage);
    if (c.doubleChance)
      w.source.AddAttribute<VariablesTag, Equipments::DoubleDamageChanceAttribute>(
          nullptr, Number<Equipments::DoubleDamageChanceAttribute>(*c.doubleChance));
    if (c.instantChance)
      w.source.AddAttribute<VariablesTag, Equipments::InstantKillChanceAttribute>(
          nullptr, Number<Equipments::InstantKillChanceAttribute>(*c.instantChance));
    if (c.percent)
      w.source.AddAttribute<CharacteristicsTag, Equipments::ExplosionDamagePercentAttribute>(
          nullptr, Number<Equipments::ExplosionDamagePercentAttribute>(*c.percent));
    // The percent and the marker are set independently, because the percent counts just when the
    // marker is on the source too.
    if (c.explosionMarker) w.source.AddAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
    const auto hit = w.Hit(c.multiplier);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(DamageOf(*hit), c.expected);
    // The maximum has to follow the computed value, not the weapon's own damage: with a multiplier
    // of 1.5 both are 15.
    EXPECT_FLOAT_EQ((hit->GetAttribute<DynamicsTag, Equipments::DamageAttribute>()->MaxValue()), c.expected);
    // An instant kill is just a marker on the hit here. The damage stays 10, and turning the
    // marker into a lethal amount is left to the receiving side.
    EXPECT_EQ((hit->ContainAttribute<EffectsTag, Equipments::InstantKillAttribute>()), c.instantKill);
  }
}

// Counts random draws without a hook in the generator. The hit runs from a known seed, and the
// next number drawn afterwards must be the one that follows the expected count of draws from the
// same seed.
TEST(DamageProvider, AChanceOfZeroOrNoneDrawsNothingAndEachRollDrawsOnce) {
  // Reseeds the shared generator, throws away the given number of draws and returns the next one.
  // With two skipped it returns the third number of the sequence.
  auto nextDraw = [](std::uint32_t seed, int skipped) {
    Engine::Random::InitState(seed);
    for (int i = 0; i < skipped; ++i) Engine::Random::Range(0, 100);
    return Engine::Random::Range(0, 100);
  };
  struct Case {
    std::optional<float> doubleChance;
    std::optional<float> instantChance;
    int draws;
  };
  // A negative chance behaves like zero and draws nothing. With both chances at 50 there are two
  // draws, whether or not either roll succeeds.
  for (const Case c : {Case{{}, {}, 0}, Case{0.0f, -5.0f, 0}, Case{50.0f, {}, 1}, Case{50.0f, 50.0f, 2}}) {
    SCOPED_TRACE(c.draws);
    ProviderWorld w(10);
    if (c.doubleChance)
      w.source.AddAttribute<VariablesTag, Equipments::DoubleDamageChanceAttribute>(
          nullptr, Number<Equipments::DoubleDamageChanceAttribute>(*c.doubleChance));
    if (c.instantChance)
      w.source.AddAttribute<VariablesTag, Equipments::InstantKillChanceAttribute>(
          nullptr, Number<Equipments::InstantKillChanceAttribute>(*c.instantChance));
    // Seeded right before the hit, so that nothing drawn while the world was set up shifts the
    // sequence.
    Engine::Random::InitState(77);
    w.Hit();
    // Drawn before nextDraw is called, since that reseeds the same generator and would wipe out
    // the state the hit left behind.
    const int after = Engine::Random::Range(0, 100);
    EXPECT_EQ(after, nextDraw(77, c.draws));
  }
}

TEST(DamageProvider, CarriesTheAttackerTargetLabelAndOwnCopiesOfTheStatuses) {
  ProviderWorld w(10);
  Engine::Component& attacker = w.world.Make("Player").AddComponent<RecordingReceiver>();
  Engine::Component& aimed = w.world.Make("Aimed").AddComponent<RecordingReceiver>();
  auto attackerAttribute = std::make_shared<AttackerAttribute>();
  attackerAttribute->SetValue(Engine::ComponentHandle<Engine::Component>(&attacker));
  // The attacker and the combat target sit under VariablesTag on the source but are read under
  // DynamicsTag on the hit, so the provider moves them to another tag as it builds the hit.
  w.source.AddAttribute<VariablesTag, AttackerAttribute>(nullptr, attackerAttribute);
  w.source.AddAttribute<VariablesTag, CombatTargetAttribute>(
      nullptr, std::make_shared<CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(&aimed)));
  auto label = std::make_shared<DpsManager::DamageSourceAttribute>();
  label->SetValue("Weapon Pistol");
  w.source.AddAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>(nullptr, label);
  auto imposed = std::make_shared<Status::ImposedStatusesAttribute>();
  imposed->SetValue({"Burn"});
  w.source.AddAttribute<StatusesTag, Status::ImposedStatusesAttribute>(nullptr, imposed);
  w.source.AddAttribute<StatusesTag, Status::BurnDamageAttribute>(nullptr, Number<Status::BurnDamageAttribute>(3));

  const auto hit = w.Hit();
  ASSERT_TRUE(hit);
  const auto hitAttacker = hit->GetAttribute<DynamicsTag, AttackerAttribute>();
  ASSERT_TRUE(hitAttacker);
  EXPECT_EQ(hitAttacker->Value().Get(), &attacker);
  EXPECT_NE(hitAttacker, attackerAttribute) << "a pooled projectile's next attacker must not rewrite this hit";
  EXPECT_EQ((hit->GetAttribute<DynamicsTag, CombatTargetAttribute>()->Value().Get()), &aimed);
  EXPECT_EQ((hit->GetAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>()->Value()), "Weapon Pistol");
  const auto hitImposed = hit->GetAttribute<StatusesTag, Status::ImposedStatusesAttribute>();
  ASSERT_TRUE(hitImposed);
  // A different pointer with equal contents shows that the list was copied. A later change to the
  // weapon's statuses can't reach a hit already built.
  EXPECT_NE(hitImposed, imposed);
  EXPECT_EQ(hitImposed->Value(), std::vector<std::string>{"Burn"});
  const auto burn = hit->GetAttribute<StatusesTag, Status::BurnDamageAttribute>();
  ASSERT_TRUE(burn);
  EXPECT_FLOAT_EQ(burn->Value(), 3.0f);

  w.provider.SetIncludeToDps(false);
  // The burn damage stays on the source and just the list of imposed statuses goes. The second hit
  // must then drop the burn as well, because the list decides whether status values are carried at
  // all.
  w.source.RemoveAttribute<StatusesTag, Status::ImposedStatusesAttribute>();
  const auto second = w.Hit();
  EXPECT_FALSE((second->ContainAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>()));
  EXPECT_FALSE((second->ContainAttribute<StatusesTag, Status::BurnDamageAttribute>()))
      << "without imposed statuses no status is carried";
}

TEST(DamageProvider, TheMeleeProviderLabelsItsSourceAndHitsFromTheSourcesPosition) {
  ProviderWorld w(10);
  auto& melee = w.object.AddComponent<MeleeDamageProvider>();
  // Three different coordinates, so that a swapped axis or a position left at the origin would
  // show up in the hit position.
  w.object.GetTransform().SetPosition({1, 2, 3});
  auto transform = std::make_shared<Fundamentals::TransformAttribute>(
      Engine::ComponentHandle<Engine::Transform>(&w.object.GetTransform()));
  w.source.AddAttribute<ParametersTag, Fundamentals::TransformAttribute>(nullptr, transform);
  melee.TryProvideDamage(w.receiver, 1.0f);
  ASSERT_EQ(w.receiver.hits.size(), 1u);
  const auto& hit = *w.receiver.hits[0];
  // The source has no id, item or unit here, so the expected label is the name the object was made
  // with.
  EXPECT_EQ((hit.GetAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>()->Value()), "Weapon");
  EXPECT_EQ((hit.GetAttribute<VariablesTag, HitPositionAttribute>()->Value()), glm::vec3(1, 2, 3));
}

// Each row takes away the strongest name still present, so the next one in line has to win: the
// id, then the item id, then the unit id.
TEST(DamageProvider, TheMeleeLabelTakesTheFirstOfTheIdTheItemIdAndTheUnitId) {
  const struct {
    const char* id;
    const char* item;
    const char* unit;
    const char* label;
  } cases[] = {
      {"Bat", "Weapon Bat", "Slugger", "Bat"},
      {nullptr, "Weapon Bat", "Slugger", "Weapon Bat"},
      {nullptr, nullptr, "Slugger", "Slugger"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ProviderWorld w(10);
    auto& melee = w.object.AddComponent<MeleeDamageProvider>();
    if (c.id)
      w.source.AddAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>(
          nullptr, std::make_shared<Fundamentals::IdAttribute>(c.id));
    if (c.item)
      w.source.AddAttribute<ParametersTag, Items::ItemAttribute>(nullptr, std::make_shared<Items::ItemAttribute>(c.item));
    // The unit is set in every row, even where a stronger name should hide it. That way the first
    // two rows test the precedence and not just the presence of a name.
    auto unit = std::make_shared<Units::UnitAttribute>();
    unit->SetValue(c.unit);
    w.source.AddAttribute<ParametersTag, Units::UnitAttribute>(nullptr, unit);
    melee.TryProvideDamage(w.receiver, 1.0f);
    ASSERT_EQ(w.receiver.hits.size(), 1u);
    EXPECT_EQ((w.receiver.hits[0]->GetAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>()->Value()), c.label);
  }
}

// The memory is kept per receiver: a second call on the same one is refused while another receiver
// can still be hit. Disabling and enabling the provider starts a new life, in which the first
// receiver counts as fresh.
TEST(DamageProvider, ADisposableProviderDamagesAReceiverOncePerLife) {
  ProviderWorld w(10);
  auto& disposable = w.object.AddComponent<DisposableProjectileDamageProvider>();
  RecordingReceiver& other = w.world.Make("Other").AddComponent<RecordingReceiver>();
  EXPECT_TRUE(disposable.TryProvideDamage(w.receiver, 1.0f));
  EXPECT_FALSE(disposable.TryProvideDamage(w.receiver, 1.0f));
  EXPECT_TRUE(disposable.TryProvideDamage(other, 1.0f));
  // The refused call must not reach the receiver either, so one hit is recorded and not two.
  EXPECT_EQ(w.receiver.hits.size(), 1u);
  disposable.SetEnabled(false);  // back to the pool
  disposable.SetEnabled(true);
  EXPECT_TRUE(disposable.TryProvideDamage(w.receiver, 1.0f));
  EXPECT_EQ(w.receiver.hits.size(), 2u);
}

namespace {

// The shot's detector builds its mask from this as 1u << 4, which is 16. An enemy placed on
// another layer would be outside that mask.
constexpr int kEnemyLayer = 4;

/// A shot flying along +Z from the origin with a projectile provider; enemies are units
/// with a sphere collider, a receiver with 100 health and a combat target on one object.
struct ShotWorld {
  TestSupport::PhysicsScene scene;
  Engine::GameObject& object = scene.Make("Shot", {0, 1, 0});
  Projectile& projectile = object.AddComponent<Projectile>();
  // Null until Fire has run. It then points to the provider Fire added, which has to be a
  // ProjectileDamageProvider or derive from it.
  ProjectileDamageProvider* provider = nullptr;
  // Plain pointers to components on a body made by the scene. They own nothing and must not be
  // used after the scene is gone.
  struct Enemy {
    UnitContainer* unit;
    CombatTarget* target;
    SimpleDamageReceiver* receiver;
    float Health() const { return unit->GetAttribute<CharacteristicsTag, Equipments::HealthAttribute>()->Value(); }
  };
  std::vector<Enemy> enemies;

  // Arms the shot and switches it on, but moves nothing: the caller steps the scene. The target is
  // an index into enemies, so that enemy has to be added first, and -1 leaves the shot without a
  // combat target.
  template <class P = ProjectileDamageProvider>
  P& Fire(glm::vec3 direction, int penetrations, bool damageJustTarget, int target = -1) {
    // Kept off while the attributes and components go on, so none of them comes alive before its
    // speed, direction or physics is set.
    object.SetActive(false);
    projectile.AddAttribute<CharacteristicsTag, MovementSpeedAttribute>(nullptr, Number<MovementSpeedAttribute>(20));
    projectile.AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr,
                                                                             Number<Equipments::DamageAttribute>(10));
    auto moveDirection = std::make_shared<MoveDirectionAttribute>();
    moveDirection->SetValue(direction);
    projectile.AddAttribute<VariablesTag, MoveDirectionAttribute>(nullptr, moveDirection);
    auto start = std::make_shared<StartPositionAttribute>();
    start->SetValue({0, 1, 0});
    projectile.AddAttribute<VariablesTag, StartPositionAttribute>(nullptr, start);
    auto count = std::make_shared<PenetrationAmountAttribute>();
    // The tests pass 0 to 3 penetrations, all within this maximum of 5.
    count->SetMaxValue(5);
    count->SetValue(penetrations);
    projectile.AddAttribute<VariablesTag, PenetrationAmountAttribute>(nullptr, count);
    if (target >= 0)
      projectile.AddAttribute<VariablesTag, CombatTargetAttribute>(
          nullptr, std::make_shared<CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(enemies[target].target)));
    // At speed 20 the longest run here, 1.5 seconds, covers 30 units. The limit of 40 therefore
    // never ends a flight before its hits are checked.
    object.AddComponent<ProjectileMovementController>().SetMaxDistance(40.0f, false);
    auto& detector = object.AddComponent<ProjectileRaycastCollisionDetector>();
    detector.SetPhysics(&scene.physics);
    detector.Configure(1u << kEnemyLayer, Engine::TriggerMode::Ignore, 0.1f);
    P& p = object.AddComponent<P>();
    p.Configure(true, false, damageJustTarget);
    provider = &p;
    object.SetActive(true);
    return p;
  }

  // Adds an enemy that both sides can find: the collider on the enemy layer for the detector, and
  // the combat target, tied by hand to the unit, transform and receiver, for shots that aim at it.
  // The order of the calls gives the index that Fire takes.
  void AddEnemy(glm::vec3 position) {
    Engine::GameObject& body = scene.Make("Enemy", position, kEnemyLayer);
    auto& unit = body.AddComponent<UnitContainer>();
    unit.AddAttribute<CharacteristicsTag, Equipments::HealthAttribute>(nullptr, Number<Equipments::HealthAttribute>(100));
    body.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
    auto& receiver = body.AddComponent<SimpleDamageReceiver>();
    receiver.SetIncludeToDps(false);
    auto& target = body.AddComponent<CombatTarget>();
    target.SetAttributable(&unit);
    target.SetTransform(&body.GetTransform());
    target.SetDamageReceiver(&receiver);
    enemies.push_back({&unit, &target, &receiver});
  }
  bool Dead() const { return projectile.ContainAttribute<EffectsTag, DeathAttribute>(); }
  // Reads the attribute without a null check, so it may be called just after Fire has added it.
  int Penetrations() const { return projectile.GetAttribute<VariablesTag, PenetrationAmountAttribute>()->Value(); }
};

}  // namespace

TEST(ProjectileDamageProvider, AHitDamagesThenPenetratesOrDestroysTheProjectile) {
  struct Case {
    const char* name;
    int penetrations;
    std::vector<float> healths;  // of the enemies at z 5 and 10
    bool dead;
  };
  // Each hit that passes through uses up one penetration, and a hit that finds none left destroys
  // the shot. With one penetration, the first enemy takes the count from 1 to 0 and the second
  // ends the flight. With two, the count is also 0 at the end, yet the shot lives on.
  const Case cases[] = {
      {"destroyed on the first hit", 0, {90, 100}, true},
      {"one penetration: through the first, destroyed on the second", 1, {90, 90}, true},
      {"two penetrations: both hit, flies on", 2, {90, 90}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShotWorld w;
    w.AddEnemy({0, 1, 5});
    w.AddEnemy({0, 1, 10});
    w.Fire({0, 0, 1}, c.penetrations, false);
    // One second at speed 20 is 20 units, well past the second enemy at z 10.
    w.scene.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(w.enemies[0].Health(), c.healths[0]);
    EXPECT_FLOAT_EQ(w.enemies[1].Health(), c.healths[1]);
    EXPECT_EQ(w.Dead(), c.dead);
  }
}

// The vertical part of the direction is dropped and the rest stretched to the old length. {0, -3,
// 4} has length 5, so it becomes {0, 0, 5} and not {0, 0, 4}, which would slow the shot down.
TEST(ProjectileDamageProvider, APenetratingHitFlattensTheFlightKeepingItsSpeed) {
  ShotWorld w;
  w.AddEnemy({0, 1, 5});
  w.Fire({0, -3, 4}, 1, false);
  // The hit is reported by the detector; deliver one by hand at the enemy's collider.
  w.scene.Step();
  // This is the projectile's own attribute and not a copy, so the value set below is what the
  // provider reads and the checks afterwards see what it wrote.
  const auto direction = w.projectile.GetAttribute<VariablesTag, MoveDirectionAttribute>();
  Engine::CastHit hit;
  hit.collider = w.enemies[0].unit->GetGameObject().GetComponent<Engine::SphereCollider>()->PhysicsHandle();
  // The near side of the sphere: centre at z 5 minus the radius of 0.5. The same point has to turn
  // up in the attack data as the hit position.
  hit.point = {0, 1, 4.5f};
  direction->SetValue({0, -3, 4});
  w.object.GetComponent<ProjectileRaycastCollisionDetector>()->OnCollisionDetected().Raise(hit);
  // The last penetration is spent, but this hit was still allowed through. Just the next one would
  // destroy the shot.
  EXPECT_EQ(w.Penetrations(), 0);
  EXPECT_FALSE(w.Dead());
  EXPECT_NEAR(direction->Value().x, 0.0f, 1e-5f);
  EXPECT_NEAR(direction->Value().y, 0.0f, 1e-5f);
  EXPECT_NEAR(direction->Value().z, 5.0f, 1e-5f);
  ASSERT_TRUE(w.enemies[0].receiver->LastAttackData());
  EXPECT_EQ((w.enemies[0].receiver->LastAttackData()->GetAttribute<VariablesTag, HitPositionAttribute>()->Value()),
            glm::vec3(0, 1, 4.5f));
}

TEST(ProjectileDamageProvider, AJustTargetShotSparesBystandersUntilItsTargetIsHit) {
  ShotWorld w;
  w.AddEnemy({0, 1, 4});   // bystander
  w.AddEnemy({0, 1, 8});   // the target
  w.AddEnemy({0, 1, 12});  // a bystander after the target
  // With three penetrations the shot can't run out before the last enemy, so the first one keeps
  // its health because of the just-target rule alone. Once the target at z 8 is hit the rule is
  // lifted, and the enemy at z 12 takes damage too.
  w.Fire({0, 0, 1}, 3, true, 1);
  w.scene.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(w.enemies[0].Health(), 100.0f);
  EXPECT_FLOAT_EQ(w.enemies[1].Health(), 90.0f);
  EXPECT_FLOAT_EQ(w.enemies[2].Health(), 90.0f);
}

TEST(ExplosiveProjectileDamageProvider, ExplodesAtItsLiveTargetElseAtTheHitPoint) {
  for (const bool withTarget : {true, false}) {
    SCOPED_TRACE(withTarget);
    ShotWorld w;
    w.AddEnemy({0, 1, 5});      // the wall it hits
    w.AddEnemy({3, 0, 20});     // its target, off the line
    // The explosive provider is added before Fire is called, so the shot has to be off already or
    // the provider would come alive without the shot's attributes.
    w.object.SetActive(false);
    if (withTarget)
      w.projectile.AddAttribute<VariablesTag, CombatTargetAttribute>(
          nullptr, std::make_shared<CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(w.enemies[1].target)));
    w.object.AddComponent<ExplosiveProjectileDamageProvider>();
    w.Fire({0, 0, 1}, 0, false);
    w.provider->SetEnabled(false);  // only the explosive provider reacts
    // Half a second at speed 20 covers 10 units, enough to reach the near side of the first enemy
    // at z 4.5.
    w.scene.StepSeconds(0.5f);
    const auto explosion = w.projectile.GetAttribute<EffectsTag, Equipments::ExplosionEffectAttribute>();
    ASSERT_TRUE(explosion);
    if (withTarget) {
      // The enemy that was hit stands at z 5, far from this point, so the explosion must have
      // taken its place from the target and not from the collision.
      EXPECT_EQ(explosion->Value(), glm::vec3(3, 0, 20));
    } else {
      // The surface lies at 5 - 0.5 = 4.5. The tolerance leaves room for the way the detector
      // sweeps the path.
      EXPECT_NEAR(explosion->Value().z, 4.5f, 0.2f);
    }
    EXPECT_FLOAT_EQ(w.enemies[0].Health(), 100.0f) << "the explosive provider deals no damage itself";
  }
}

TEST(DisposablePushProjectileDamageProvider, PushesBackByTheResistancesShareOverItsShareOfTheTime) {
  struct Case {
    float resistance;
    float expectedZ;  // after the push ended
    float halfwayZ;   // after 0.25 s
  };
  // The push is 2 units over 0.5 seconds, and resistance cuts both distance and time. At 0.5 it
  // becomes 1 unit in 0.25 seconds, so the body already rests at z 11 at the halfway check. At 0
  // it is passing z 11 on its way to 12, and at 1 it stays at 10.
  for (const Case c : {Case{0.0f, 12.0f, 11.0f}, Case{0.5f, 11.0f, 11.0f}, Case{1.0f, 10.0f, 10.0f}}) {
    SCOPED_TRACE(c.resistance);
    ProviderWorld w(10);
    auto& push = w.object.AddComponent<DisposablePushProjectileDamageProvider>();
    w.object.SetActive(false);
    auto offset = std::make_shared<Equipments::HitOffsetVectorAttribute>();
    offset->SetValue({0, 0, 2});
    w.source.AddAttribute<CharacteristicsTag, Equipments::HitOffsetVectorAttribute>(nullptr, offset);
    w.source.AddAttribute<CharacteristicsTag, Equipments::HitDurationAttribute>(
        nullptr, Number<Equipments::HitDurationAttribute>(0.5f));
    w.source.AddAttribute<EffectsTag, PushBackEffectAttribute>();
    w.object.SetActive(true);

    Engine::GameObject& body = w.world.Make("Pushed");
    body.GetTransform().SetPosition({0, 0, 10});
    auto& unit = body.AddComponent<UnitContainer>();
    auto resistance = std::make_shared<PushBackResistanceAttribute>();
    resistance->SetValue(c.resistance);
    unit.AddAttribute<CharacteristicsTag, PushBackResistanceAttribute>(nullptr, resistance);
    auto transform = std::make_shared<Fundamentals::TransformAttribute>(
        Engine::ComponentHandle<Engine::Transform>(&body.GetTransform()));
    unit.AddAttribute<ParametersTag, Fundamentals::TransformAttribute>(nullptr, transform);
    auto agent = std::make_shared<Fundamentals::NavigationAgentAttribute>();
    agent->SetValue(Engine::ComponentHandle<Engine::Component>(&unit));  // no navigation here: no agent to stop
    unit.AddAttribute<ParametersTag, Fundamentals::NavigationAgentAttribute>(nullptr, agent);
    auto& receiver = body.AddComponent<SimpleDamageReceiver>();
    receiver.SetIncludeToDps(false);

    EXPECT_TRUE(push.TryProvideDamage(receiver, 1.0f));
    w.world.Step(15);  // 0.25 s
    // The full push takes 30 steps of about 0.067 units each, so this tolerance allows the body to
    // be one step early or late.
    EXPECT_NEAR(body.GetTransform().Position().z, c.halfwayZ, 0.07f);
    // Together with the first 15 steps this makes 0.75 seconds, longer than the longest push of
    // 0.5, so the end position can be checked tightly.
    w.world.Step(30);
    EXPECT_NEAR(body.GetTransform().Position().z, c.expectedZ, 1e-4f);
  }
}

TEST(DisposablePushProjectileDamageProvider, SkipsDeadTargets) {
  ProviderWorld w(10);
  auto& push = w.object.AddComponent<DisposablePushProjectileDamageProvider>();
  Engine::GameObject& body = w.world.Make("Dead");
  auto& unit = body.AddComponent<UnitContainer>();
  auto& receiver = body.AddComponent<SimpleDamageReceiver>();
  // The death marker goes on the unit, so the receiver has to point to that unit for the provider
  // to find it.
  receiver.SetTarget(&unit);
  unit.AddAttribute<EffectsTag, DeathAttribute>();
  int received = 0;
  receiver.OnDamageReceived().Subscribe([&](const auto&) { ++received; });
  // Checks both sides of the refusal: the provider reports that nothing was hit, and the receiver
  // raises no damage event.
  EXPECT_FALSE(push.TryProvideDamage(receiver, 1.0f));
  EXPECT_EQ(received, 0);
}

TEST(StatusProjectileDamageProvider, HitsEveryNonTriggerReceiverAlongThePathAndSparesTheProjectile) {
  ShotWorld w;
  w.AddEnemy({0, 1, 5});
  w.AddEnemy({0, 1, 8});
  // The second enemy differs from the first just in its position and this flag, so the flag
  // explains why its health stays full.
  w.enemies[1].unit->GetGameObject().GetComponent<Engine::SphereCollider>()->SetIsTrigger(true);
  w.object.SetActive(false);
  // Fire isn't used here: the shot gets no movement, direction or penetration count, because the
  // hits are raised by hand below.
  auto& detector = w.object.AddComponent<ProjectileRaycastCollisionDetector>();
  detector.SetPhysics(&w.scene.physics);
  w.object.AddComponent<StatusProjectileDamageProvider>();
  w.projectile.AddAttribute<CharacteristicsTag, Equipments::DamageAttribute>(nullptr, Number<Equipments::DamageAttribute>(4));
  w.object.SetActive(true);
  w.scene.Step();
  for (const auto& enemy : w.enemies) {
    Engine::CastHit hit;
    hit.collider = enemy.unit->GetGameObject().GetComponent<Engine::SphereCollider>()->PhysicsHandle();
    // Raised for the trigger collider as well, bypassing the detector's own search. This shows
    // that the provider itself leaves triggers out.
    detector.OnCollisionDetected().Raise(hit);
  }
  EXPECT_FLOAT_EQ(w.enemies[0].Health(), 96.0f);
  EXPECT_FLOAT_EQ(w.enemies[1].Health(), 100.0f) << "trigger volumes are passed by";
  // The shot survives a damaging hit although it has no penetrations set, unlike with
  // ProjectileDamageProvider, where a hit with none left destroys it.
  EXPECT_FALSE(w.Dead());
}
