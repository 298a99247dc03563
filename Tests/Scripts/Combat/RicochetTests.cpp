/*
 * Flies a projectile through a physics scene and checks which enemies it strikes and which target
 * it holds afterwards. RicochetWorld gives the shot its speed, direction, target, ricochet count
 * and reach as attributes, adds the movement, collision and ricochet components, and activates it
 * last. Each enemy is entered as a component, as a scanner entry and as a physics sphere, so the
 * ricochet can choose it and the detector can strike it. The tests step two seconds and compare
 * the recorded hits with the spheres by index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileRaycastCollisionDetector.h"
#include "Combat/Specifics/Projectiles/RicochetController.h"
#include "Engine/Scene/Transform.h"
#include "Support/PhysicsBuilders.h"
#include "Support/PhysicsScene.h"
#include "Vocabulary/Attributes/CombatNumbers.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Interfaces/ITargetsScanner.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::CharacteristicsTag;
using Gameplay::VariablesTag;

namespace {

constexpr int kEnemyLayer = 4;

/// An enemy: a combat target on its object, its body a sphere on the enemy layer.
class Enemy : public Engine::Component, public ICombatTarget {
 public:
  Engine::Transform* Transform() const override { return &GetGameObject().GetTransform(); }
  glm::vec3 CenterPosition() const override { return GetGameObject().GetTransform().Position(); }
  float Radius() const override { return 0.5f; }
};

// Hands out a list filled by the test, in the order the enemies were added. That order is what
// settles ties between equally near targets.
class Scanner : public Engine::Component, public ITargetsScanner {
 public:
  const std::vector<Engine::ComponentHandle<Engine::Component>>& Targets() const override { return targets; }
  std::vector<Engine::ComponentHandle<Engine::Component>> targets;
};

/// A shot with `ricochets` bounces of reach 5 fired along +Z at the enemy 10 units ahead,
/// with further enemies where given; hits do not kill it.
struct RicochetWorld {
  TestSupport::PhysicsScene scene;
  Scanner& scanner = scene.Make("Global Zone Scanner").AddComponent<Scanner>();
  Engine::GameObject& object = scene.Make("Shot");
  Projectile& projectile = object.AddComponent<Projectile>();
  std::vector<Engine::ColliderHandle> hits;
  // `bodies` and `enemies` share their indexes: entry i of both is the same enemy, and entry 0 is
  // the one straight ahead. `hits` is in order of impact instead.
  std::vector<Engine::ColliderHandle> bodies;
  std::vector<Enemy*> enemies;

  RicochetWorld(int ricochets, const std::vector<glm::vec3>& others) {
    // Added before the others so that it gets index 0, which the target attribute below relies on.
    for (glm::vec3 position : std::vector<glm::vec3>{{0, 0, 10}}) AddEnemy(position);
    for (glm::vec3 position : others) AddEnemy(position);
    // Inactive until the attributes and components are in place, so the shot does not start half
    // configured.
    object.SetActive(false);
    auto speed = std::make_shared<MovementSpeedAttribute>();
    speed->SetMaxValue(20.0f);
    speed->SetValue(20.0f);
    projectile.AddAttribute<CharacteristicsTag, MovementSpeedAttribute>(nullptr, speed);
    auto direction = std::make_shared<MoveDirectionAttribute>();
    direction->SetValue({0, 0, 10});
    projectile.AddAttribute<VariablesTag, MoveDirectionAttribute>(nullptr, direction);
    projectile.AddAttribute<VariablesTag, CombatTargetAttribute>(
        nullptr, std::make_shared<CombatTargetAttribute>(Engine::ComponentHandle<Engine::Component>(enemies[0])));
    auto count = std::make_shared<RicochetAmountAttribute>();
    count->SetMaxValue(5);
    count->SetValue(ricochets);
    projectile.AddAttribute<VariablesTag, RicochetAmountAttribute>(nullptr, count);
    auto reach = std::make_shared<RicochetDistanceAttribute>();
    reach->SetMaxValue(5.0f);
    reach->SetValue(5.0f);
    projectile.AddAttribute<VariablesTag, RicochetDistanceAttribute>(nullptr, reach);
    object.AddComponent<ProjectileMovementController>().SetMaxDistance(40.0f, false);
    auto& detector = object.AddComponent<ProjectileRaycastCollisionDetector>();
    detector.SetPhysics(&scene.physics);
    detector.Configure(1u << kEnemyLayer, Engine::TriggerMode::Ignore, 0.1f);
    object.AddComponent<RicochetController>().SetZoneScanner(&scanner);
    // Subscribed before the shot is activated, so the first impact cannot be missed.
    detector.OnCollisionDetected().Subscribe([this](const Engine::CastHit& hit) { hits.push_back(hit.collider); });
    object.SetActive(true);
  }

  void AddEnemy(glm::vec3 position) {
    Enemy& enemy = scene.Make("Enemy", position).AddComponent<Enemy>();
    enemies.push_back(&enemy);
    scanner.targets.emplace_back(&enemy);
    // The sphere goes straight into the physics world at this position and is not given the enemy
    // object. Its radius must agree with Enemy::Radius, and it must be on the layer the detector
    // is configured for.
    bodies.push_back(TestSupport::AddSphere(scene.physics.World(), position, 0.5f, kEnemyLayer));
  }
  int Ricochets() const { return projectile.GetAttribute<VariablesTag, RicochetAmountAttribute>()->Value(); }
};

}  // namespace

// The second enemy stands to the side of the first, off the line of flight, so only a turn of the
// shot can reach it. With a reach of 5, the one 3 units away is hit and the one 6 units away is
// not.
TEST(Ricochet, ASecondEnemyWithinReachIsHitTooOneFartherIsNot) {
  struct Case {
    float apart;
    std::size_t hits;
  };
  for (const Case c : {Case{3.0f, 2u}, Case{6.0f, 1u}}) {
    SCOPED_TRACE(c.apart);
    RicochetWorld w(1, {{c.apart, 0, 10}});
    w.scene.StepSeconds(2.0f);
    ASSERT_EQ(w.hits.size(), c.hits);
    EXPECT_EQ(w.hits[0], w.bodies[0]);
    if (c.hits == 2) {
      EXPECT_EQ(w.hits[1], w.bodies[1]);
    }
    // Zero in both cases: the impact uses up the ricochet even when no other enemy is within
    // reach.
    EXPECT_EQ(w.Ricochets(), 0);
  }
}

// The struck enemy is in the scanner's list too, at distance zero from itself, so it has to be
// left out or it would win. Both others are 2 units from it, and index 1 is listed first.
TEST(Ricochet, TheNextTargetIsTheNearestOtherThanTheCurrentOneAndTiesGoToTheFirstListed) {
  // Enemies at 2 units either side of the first: the one listed first is taken.
  RicochetWorld w(1, {{2, 0, 10}, {-2, 0, 10}});
  w.scene.StepSeconds(2.0f);
  ASSERT_EQ(w.hits.size(), 2u);
  EXPECT_EQ(w.hits[1], w.bodies[1]);
  EXPECT_EQ((w.projectile.GetAttribute<VariablesTag, CombatTargetAttribute>()->Value().Get()), w.enemies[1]);
}

// The other enemy is 3 units away, within the reach of 5, so the count of zero is the only thing
// that prevents the turn.
TEST(Ricochet, WithoutRicochetsLeftAHitChangesNothing) {
  RicochetWorld w(0, {{3, 0, 10}});
  w.scene.StepSeconds(2.0f);
  EXPECT_EQ(w.hits.size(), 1u);
  EXPECT_EQ((w.projectile.GetAttribute<VariablesTag, CombatTargetAttribute>()->Value().Get()), w.enemies[0]);
}
