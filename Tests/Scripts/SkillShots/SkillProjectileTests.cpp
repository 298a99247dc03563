/*
 * Lands skill projectiles in a small scene and checks when they explode, lure, burn and die. A
 * shared base world makes the projectile and counts its explosion requests; the derived worlds add
 * the surroundings each controller needs. The order matters: characteristics first, then the
 * controller on an inactive object, then its references, then activation. After that a test marks
 * the projectile as landed and steps the scene's time past the moments of interest.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/OverlapSphereDetector.h"
#include "Combat/Specifics/Providers/SimpleDamageProvider.h"
#include "Combat/Specifics/Receivers/SimpleDamageReceiver.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/UI/Interactable.h"
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"
#include "Scripts/Combat/TargetWorld.h"
#include "Skills/Specifics/Projectiles/BurgerController.h"
#include "Skills/Specifics/Projectiles/MineController.h"
#include "Skills/Specifics/Projectiles/MolotovController.h"
#include "Supports/Specifics/BurgerAggroController.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/CharacteristicVectors.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"

namespace {

using namespace Implementations;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;

// Sets the maximum and the value to the same number, so the characteristic starts full. It is
// filed under the characteristics tag, apart from the effects that come and go during play.
template <class T>
void Give(Fundamentals::IAttributable& container, float value) {
  auto attribute = std::make_shared<T>();
  attribute->SetMaxValue(value);
  attribute->SetValue(value);
  container.AddAttribute<CharacteristicsTag, T>(nullptr, attribute);
}

/// A projectile on the ground at the origin with a landing controller of kind C; it
/// counts the explosion requests it gets.
template <class C>
struct LandingWorld : TestSupport::TargetWorld {
  // Members are initialised in the order they are declared, so the object must stay above the
  // projectile that is added to it.
  Engine::GameObject& object = scene.Make("Projectile");
  Combat::Projectile& projectile = object.AddComponent<Combat::Projectile>();
  int explosions = 0;
  C* controller = nullptr;

  // Subscribes before a controller exists, so no request is missed. The callback captures this, so
  // a world must stay where it was built and not be copied or moved.
  LandingWorld() {
    projectile.OnAttributeAdded.Subscribe([this](const auto&, const auto& attribute) {
      if (Fundamentals::IsInstance<Equipments::ExplosionEffectAttribute>(*attribute)) ++explosions;
    });
  }
  // Leaves the object inactive so that the controller does not wake before it has its references.
  // The caller sets these and then activates the object.
  void Attach() {
    object.SetActive(false);
    controller = &object.AddComponent<C>();
  }
  // Stands in for the flight: adding the target-reached effect is what tells the controller that
  // the projectile is down.
  void Land() { projectile.AddAttribute<EffectsTag, Equipments::TargetReachedAttribute>(); }
  bool Dead() const { return projectile.ContainAttribute<EffectsTag, Combat::DeathAttribute>(); }
};

TEST(MineControllerTest, ExplodesOnceAfterItsDelayUnlessPooledFirst) {
  for (bool pooled : {false, true}) {
    SCOPED_TRACE(pooled ? "pooled before the delay" : "left in play");
    LandingWorld<Skills::MineController> w;
    // A delay of 1 s puts the checks on both sides of it: nothing at 0.9 s, one explosion at 1.1
    // s, and still one at 2.1 s.
    Give<Equipments::ExplosionDelayAttribute>(w.projectile, 1.0f);
    w.Attach();
    w.object.SetActive(true);
    w.Land();
    // The controller takes the landing mark off again within the same call, before any time has
    // passed.
    EXPECT_FALSE((w.projectile.ContainAttribute<EffectsTag, Equipments::TargetReachedAttribute>()));
    w.scene.StepSeconds(0.9f);
    EXPECT_EQ(w.explosions, 0);
    // Deactivating at 0.9 s drops the pending explosion, so both later counts stay at 0.
    if (pooled) w.object.SetActive(false);
    w.scene.StepSeconds(0.2f);
    EXPECT_EQ(w.explosions, pooled ? 0 : 1);
    w.scene.StepSeconds(1.0f);
    EXPECT_EQ(w.explosions, pooled ? 0 : 1);
  }
}

/// A burger with its aggro controller, a receiver standing for the player-only one and
/// one enemy in reach.
struct BurgerWorld : LandingWorld<Skills::BurgerController> {
  TestSupport::TestContainer& container = object.AddComponent<TestSupport::TestContainer>();
  Combat::CombatTarget& ownTarget = object.AddComponent<Combat::CombatTarget>();
  Supports::BurgerAggroController* aggro = nullptr;
  Combat::SimpleDamageReceiver* receiver = nullptr;
  TestSupport::TargetUnit enemy = AddTarget("Enemy", {0, 0, 3});

  BurgerWorld() {
    // The projectile and the container are separate attribute holders. The aggro controller is
    // pointed at the container, so the duration is given to both.
    Give<Combat::AggroDurationAttribute>(projectile, 5.0f);
    Give<Combat::AggroDurationAttribute>(container, 5.0f);
    Give<Combat::AggroRadiusAttribute>(container, 10.0f);
    // Follows the same steps as Give, but with whole numbers where Give passes floats.
    auto amount = std::make_shared<Combat::MaxAggroAmountAttribute>();
    amount->SetMaxValue(5);
    amount->SetValue(5);
    container.AddAttribute<CharacteristicsTag, Combat::MaxAggroAmountAttribute>(nullptr, amount);
    ownTarget.SetAttributable(&container);
    ownTarget.SetTransform(&object.GetTransform());
    // Comes after the characteristics and before the remaining components, which are thus added
    // and wired while the object is inactive.
    Attach();
    aggro = &object.AddComponent<Supports::BurgerAggroController>();
    aggro->SetAttributable(&container);
    aggro->SetOwnTarget(&ownTarget);
    aggro->SetDetectionMask(TestSupport::kTargetMask);
    receiver = &object.AddComponent<Combat::SimpleDamageReceiver>();
    receiver->SetTarget(&container);
    receiver->SetIncludeToDps(false);
    controller->SetAggroController(aggro);
    controller->SetDamageReceiver(receiver);
    object.SetActive(true);
  }
  // Read from the enemy's own container, since the lure is an effect placed on the target and not
  // a state of the burger.
  bool Lured() const {
    return enemy.container->ContainAttribute<EffectsTag, Combat::BurgerAggroTargetEffectAttribute>();
  }
};

TEST(BurgerControllerTest, LuresUntilItsTimeIsUpThenExplodesAndLetsGo) {
  BurgerWorld w;
  w.Land();
  w.scene.Step();
  EXPECT_TRUE(w.Lured());
  // Just past the 5 s duration: the end of the lure and the explosion belong to the same moment.
  w.scene.StepSeconds(5.1f);
  EXPECT_EQ(w.explosions, 1);
  EXPECT_FALSE(w.Lured());
}

TEST(BurgerControllerTest, AHitExplodesItAtOnceAndOnlyOnce) {
  BurgerWorld w;
  w.Land();
  w.scene.Step();
  ASSERT_TRUE(w.Lured());
  w.receiver->ReceiveDamage(std::make_shared<Combat::AttackData>());
  EXPECT_EQ(w.explosions, 1);
  EXPECT_FALSE(w.Lured());  // enemies do not keep aiming at the spent burger
  // Runs past the 5 s at which the burger would have exploded by itself, to show that the hit
  // cancelled that second explosion.
  w.scene.StepSeconds(6.0f);
  EXPECT_EQ(w.explosions, 1);
}

TEST(BurgerControllerTest, OnlyALandedBurgerCanBeTappedAndEachBurgerHasItsOwnId) {
  LandingWorld<Skills::BurgerController> w;
  auto id = std::make_shared<Items::UniqueIdAttribute>();
  w.projectile.AddAttribute<Gameplay::ParametersTag, Items::UniqueIdAttribute>(nullptr, id);
  Give<Combat::AggroDurationAttribute>(w.projectile, 5.0f);
  Engine::GameObject& tap = w.scene.Make("Tap", {0, 0, 0}, 0, &w.object);
  // Starts inactive, so its later activation can be put down to the landing.
  tap.SetActive(false);
  auto& interaction = tap.AddComponent<Engine::Interactable>();
  w.Attach();
  w.controller->SetSelectInteraction(&interaction);
  // Taken before activation, because waking replaces the value inside this same attribute object.
  const std::string before = id->Value();
  w.object.SetActive(true);
  EXPECT_NE(id->Value(), before) << "a new id when the burger wakes";
  EXPECT_FALSE(id->Value().empty());
  EXPECT_FALSE(tap.ActiveSelf()) << "no tap target in flight";
  w.Land();
  EXPECT_TRUE(tap.ActiveSelf()) << "the landed burger can be tapped";
  w.object.SetActive(false);
  EXPECT_FALSE(tap.ActiveSelf()) << "the pooled burger cannot";
}

/// A molotov bottle on the ground with an enemy of two colliders 1 m above it, 2 m away.
struct MolotovWorld : LandingWorld<Skills::MolotovController> {
  Combat::OverlapSphereDetector* detector = nullptr;
  Combat::SimpleDamageProvider* provider = nullptr;
  // The centre is at a distance of sqrt(2 x 2 + 1 x 1), about 2.24 m, and so lies inside the 2.5 m
  // burn radius; whether it is hit then depends on the height limit.
  Engine::GameObject& enemy = scene.Make("Enemy", {2, 1, 0}, TestSupport::kTargetLayer);
  TestSupport::TestContainer& enemyContainer = enemy.AddComponent<TestSupport::TestContainer>();
  Combat::SimpleDamageReceiver& enemyReceiver = enemy.AddComponent<Combat::SimpleDamageReceiver>();
  int hits = 0;

  MolotovWorld(float durationSeconds, float tickSeconds, float height) {
    // Two colliders on one receiver make the detector report the enemy twice, which is what the
    // one-hit-per-tick check needs.
    enemy.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
    enemy.AddComponent<Engine::SphereCollider>().SetRadius(0.4f);
    enemyReceiver.SetTarget(&enemyContainer);
    enemyReceiver.OnDamageReceived().Subscribe([this](const auto&) { ++hits; });
    // Brings the enemy's position into the physics scene before the detector's first query.
    scene.physics.SyncTransforms();
    Give<Equipments::RadiusAttribute>(projectile, 2.5f);
    Give<Equipments::DurationAttribute>(projectile, durationSeconds);
    Give<Equipments::TickRateAttribute>(projectile, tickSeconds);
    Attach();
    detector = &object.AddComponent<Combat::OverlapSphereDetector>();
    detector->SetPhysics(&scene.physics);
    detector->Configure(TestSupport::kTargetMask, Engine::TriggerMode::Default);
    provider = &object.AddComponent<Combat::SimpleDamageProvider>();
    controller->SetDetector(detector);
    controller->SetDamageProvider(provider);
    controller->SetHeight(height);
    provider->SetIncludeToDps(false);
    enemyReceiver.SetIncludeToDps(false);
    object.SetActive(true);
  }
  /// Colliders the bottle's detector finds within the burn radius.
  int CollidersInReach() {
    int found = 0;
    for (const Engine::ColliderHandle handle : detector->DetectCollision(2.5f))
      if (handle) ++found;
    return found;
  }
};

TEST(MolotovControllerTest, BurnsOncePerTickAndReceiverForItsDuration) {
  struct Case {
    const char* name;
    float duration;
    float tick;
    float height;
    int ticks;
    int hits;
  };
  // Ticks fall at 0, 0.5 and 1.0 s, so 1.2 s holds three and 0.3 s just the first. The enemy is 1
  // m up: a limit of 2 m lets it be hit, a limit of exactly 1 m does not, though the ticks still
  // run.
  const Case cases[] = {
      {"no duration: no tick", 0.0f, 0.5f, 2.0f, 0, 0},
      {"shorter than one tick: one tick", 0.3f, 0.5f, 2.0f, 1, 1},
      {"a tick at once and every 0.5 s", 1.2f, 0.5f, 2.0f, 3, 3},
      {"1 m higher with a 1 m height limit: no hit", 1.2f, 0.5f, 1.0f, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MolotovWorld w(c.duration, c.tick, c.height);
    // Makes sure both colliders are in reach; otherwise a single hit per tick would prove nothing
    // about duplicates.
    ASSERT_EQ(w.CollidersInReach(), 2);
    w.Land();
    // Outlasts the longest duration in the table, 1.2 s, so each row can expect a dead bottle.
    w.scene.StepSeconds(2.0f);
    EXPECT_EQ(w.controller->Ticks(), c.ticks);
    EXPECT_EQ(w.hits, c.hits);  // two colliders, one hit per tick
    EXPECT_TRUE(w.Dead());
    EXPECT_FLOAT_EQ(w.controller->Radius(), 2.5f);
  }
}

TEST(MolotovControllerTest, APooledBottleStillEndsItsBurning) {
  MolotovWorld w(5.0f, 0.5f, 2.0f);
  w.Land();
  // Covers the ticks at 0 and 0.5 s, hence two hits, and leaves 4.3 s of burning.
  w.scene.StepSeconds(0.7f);
  ASSERT_EQ(w.hits, 2);
  w.object.SetActive(false);
  // Two frames are enough: the pooled bottle dies without waiting out the remaining time, and no
  // further tick hits the enemy.
  w.scene.Step(2);
  EXPECT_TRUE(w.Dead());
  EXPECT_EQ(w.hits, 2);
}

}  // namespace
