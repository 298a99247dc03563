#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Combat/Specifics/Projectile.h"
#include "Combat/Specifics/Projectiles/ProjectileBoxCastCollisionDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileCollisionDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileDeathHandler.h"
#include "Combat/Specifics/Projectiles/ProjectileMovementController.h"
#include "Combat/Specifics/Projectiles/ProjectileRaycastCollisionDetector.h"
#include "Combat/Specifics/Projectiles/ProjectileSpherecastCollisionDetector.h"
#include "Support/PhysicsBuilders.h"
#include "Support/PhysicsScene.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Attributes/GameplayNumbers.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/MovementSpeedAttribute.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

using namespace Implementations;
using namespace Implementations::Combat;
using Equipments::CharacteristicsTag;
using Gameplay::EffectsTag;
using Gameplay::VariablesTag;

namespace {

constexpr int kEnemyLayer = 4;

template <class T>
std::shared_ptr<T> Number(float value) {
  auto attribute = std::make_shared<T>();
  attribute->SetMaxValue(value);
  attribute->SetValue(value);
  return attribute;
}

/// A projectile flying along +Z from the origin at `speed` over `range`, with a
/// detector of kind D on the enemy layer; every hit is recorded and kills it, as a
/// damage provider that destroys on hit would.
template <class D = ProjectileRaycastCollisionDetector>
struct Shot {
  TestSupport::PhysicsScene scene;
  Engine::GameObject& object = scene.Make("Shot", {0, 1, 0});
  Projectile& projectile = object.AddComponent<Projectile>();
  std::vector<Engine::ColliderHandle> hits;
  int releases = 0;
  int deaths = 0;  // death markers received (a released shot no longer holds its marker)
  ProjectileMovementController* mover = nullptr;

  Shot(float speed, float range, bool killOnHit = true) {
    object.SetActive(false);
    auto scale = std::make_shared<Equipments::ScaleMultiplierAttribute>();
    scale->SetMaxValue(4.0f);
    scale->SetValue(1.0f);
    projectile.AddAttribute<CharacteristicsTag, Equipments::ScaleMultiplierAttribute>(nullptr, scale);
    projectile.AddAttribute<CharacteristicsTag, MovementSpeedAttribute>(nullptr, Number<MovementSpeedAttribute>(speed));
    projectile.AddAttribute<CharacteristicsTag, ProjectileMaxDistanceAttribute>(
        nullptr, Number<ProjectileMaxDistanceAttribute>(range));
    auto direction = std::make_shared<MoveDirectionAttribute>();
    direction->SetValue({0, 0, 7});  // the builder's raw direction: only its heading counts
    projectile.AddAttribute<VariablesTag, MoveDirectionAttribute>(nullptr, direction);
    auto start = std::make_shared<StartPositionAttribute>();
    start->SetValue({0, 1, 0});
    projectile.AddAttribute<VariablesTag, StartPositionAttribute>(nullptr, start);
    mover = &object.AddComponent<ProjectileMovementController>();
    mover->SetMaxDistance(0.0f, true);
    auto& detector = object.AddComponent<D>();
    detector.SetPhysics(&scene.physics);
    detector.Configure(1u << kEnemyLayer, Engine::TriggerMode::Ignore, 0.1f);
    object.AddComponent<ProjectileDeathHandler>();
    detector.OnCollisionDetected().Subscribe([this, killOnHit](const Engine::CastHit& hit) {
      hits.push_back(hit.collider);
      if (killOnHit) projectile.AddAttribute<EffectsTag, DeathAttribute>();
    });
    projectile.OnAttributeAdded.Subscribe([this](const auto&, const auto& attribute) {
      if (Fundamentals::IsInstance<DeathAttribute>(*attribute)) ++deaths;
    });
    projectile.OnReleased().Subscribe([this](auto&) {
      ++releases;
      object.SetActive(false);  // as its pool takes it back
    });
    object.SetActive(true);
  }

  Engine::PhysicsWorld& World() { return scene.physics.World(); }
  bool Dead() const { return deaths > 0; }
  float Z() const { return object.GetTransform().Position().z; }
};

}  // namespace

// A shot at any speed meets the first enemy on its path once and stops there:
// the wall behind it is never reported, even when one step jumps over both.
TEST(ProjectileFlight, AShotHitsTheFirstColliderOnItsPathOnceAndNotWhatLiesBehind) {
  struct Case {
    float speed;
    const char* what;
  };
  for (const Case c : {Case{20.0f, "slow"}, Case{600.0f, "a step of 12 units"}, Case{3000.0f, "a step of 60 units"}}) {
    SCOPED_TRACE(c.what);
    Shot<> shot(c.speed, 200.0f);
    const auto first = TestSupport::AddBox(shot.World(), {0, 1, 10}, {1, 1, 0.25f}, glm::quat(1, 0, 0, 0), kEnemyLayer);
    TestSupport::AddBox(shot.World(), {0, 1, 11}, {1, 1, 0.25f}, glm::quat(1, 0, 0, 0), kEnemyLayer);
    shot.scene.StepSeconds(2.0f);
    ASSERT_EQ(shot.hits.size(), 1u);
    EXPECT_EQ(shot.hits[0], first);
    EXPECT_TRUE(shot.Dead());
    EXPECT_EQ(shot.releases, 1) << "a dead shot goes back to its pool once";
  }
}

TEST(ProjectileFlight, AMissDiesAtItsRangeAndGoesBackToItsPool) {
  Shot<> shot(10.0f, 5.0f);
  TestSupport::AddBox(shot.World(), {5, 1, 3}, {0.5f, 0.5f, 0.5f}, glm::quat(1, 0, 0, 0), kEnemyLayer);  // aside
  TestSupport::AddBox(shot.World(), {0, 1, 3}, {0.5f, 0.5f, 0.5f}, glm::quat(1, 0, 0, 0), 2);  // not on the mask
  shot.scene.StepSeconds(0.3f);
  EXPECT_FALSE(shot.Dead());
  EXPECT_NEAR(shot.Z(), 0.3f * 10.0f, 0.25f) << "straight ahead at 10 units a second";
  shot.scene.StepSeconds(0.5f);
  EXPECT_TRUE(shot.Dead());
  EXPECT_TRUE(shot.hits.empty());
  EXPECT_EQ(shot.releases, 1);
  EXPECT_NEAR(shot.Z(), 5.0f, 0.25f) << "it stops at its range";
}

// A shot that lives on after a hit (a penetrating one) meets the same collider on
// later casts that reach back over its path; it is told about it once.
TEST(ProjectileFlight, AColliderTouchedByManyBufferedCastsIsReportedOnce) {
  Shot<> shot(5.0f, 20.0f, false);
  const auto enemy = TestSupport::AddBox(shot.World(), {0, 1, 2}, {1, 1, 0.25f}, glm::quat(1, 0, 0, 0), kEnemyLayer);
  shot.scene.StepSeconds(2.0f);
  EXPECT_EQ(shot.hits, std::vector<Engine::ColliderHandle>{enemy});
  EXPECT_FALSE(shot.Dead());
}

TEST(ProjectileFlight, AReleasedShotFliesAgainFromZeroDistance) {
  Shot<> shot(10.0f, 3.0f);
  shot.scene.StepSeconds(0.6f);
  ASSERT_EQ(shot.releases, 1);
  shot.object.GetTransform().SetPosition({0, 1, 0});
  shot.projectile.GetAttribute<VariablesTag, MoveDirectionAttribute>()->SetValue({0, 0, 1});
  shot.object.SetActive(true);
  EXPECT_FALSE((shot.projectile.ContainAttribute<EffectsTag, DeathAttribute>()))
      << "the pool's copy starts without its death marker";
  shot.deaths = 0;
  shot.scene.StepSeconds(0.2f);
  EXPECT_FALSE(shot.Dead());
  EXPECT_GT(shot.Z(), 1.0f);
  shot.scene.StepSeconds(0.3f);
  EXPECT_TRUE(shot.Dead());
  EXPECT_EQ(shot.releases, 2);
}

// Steps at 3000 units a second: 0 to 50 (the first, frame-long step), then 50 to 110.
// A wall at 105 lies inside the second step but beyond 50 units from its start.
TEST(ProjectileFlight, ThePlainSphereCastLooksAtMostItsMaximumDistanceAheadTheLengthenedOneTheWholeStep) {
  {
    Shot<ProjectileSpherecastCollisionDetector> shot(3000.0f, 400.0f);
    TestSupport::AddBox(shot.World(), {0, 1, 105}, {1, 1, 0.25f}, glm::quat(1, 0, 0, 0), kEnemyLayer);
    shot.scene.Step(4);
    EXPECT_TRUE(shot.hits.empty());
  }
  {
    Shot<ProjectileRaycastCollisionDetector> shot(3000.0f, 400.0f);
    TestSupport::AddBox(shot.World(), {0, 1, 105}, {1, 1, 0.25f}, glm::quat(1, 0, 0, 0), kEnemyLayer);
    shot.scene.Step(4);
    EXPECT_EQ(shot.hits.size(), 1u);
  }
}

TEST(ProjectileFlight, TheBufferShrinksWithTopSpeed) {
  struct Case {
    float speed;
    int size;
  };
  for (const Case c : {Case{0.0f, 1}, Case{1.0f, 18}, Case{5.0f, 11}, Case{10.0f, 8}, Case{20.0f, 4}, Case{40.0f, 1},
                       Case{80.0f, 1}}) {
    EXPECT_EQ(ProjectileCollisionDetector::BufferSizeFor(c.speed, 1.0f), c.size) << "top speed " << c.speed;
  }
  EXPECT_EQ(ProjectileCollisionDetector::BufferSizeFor(10.0f, 2.0f), 15);
}

TEST(ProjectileLife, AnAutoReleasingProjectileGoesBackAfterItsTimeUnlessDisabledFirst) {
  struct Case {
    bool autoRelease;
    bool disabledEarly;
    int releases;
  };
  for (const Case c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.autoRelease << c.disabledEarly);
    TestSupport::PhysicsScene scene;
    Engine::GameObject& object = scene.Make("Timed");
    object.SetActive(false);
    Projectile& projectile = object.AddComponent<Projectile>();
    projectile.SetAutoRelease(c.autoRelease, 0.5f);
    int releases = 0;
    projectile.OnReleased().Subscribe([&releases](auto&) { ++releases; });
    object.SetActive(true);
    scene.StepSeconds(0.4f);
    EXPECT_EQ(releases, 0);
    if (c.disabledEarly) object.SetActive(false);
    scene.StepSeconds(0.2f);
    EXPECT_EQ(releases, c.releases);
  }
}

// A box 1 unit wide passes 0.1 units beside a small enemy; grown twice as large in flight,
// it meets it. Released, it is back to its authored size.
TEST(ProjectileFlight, TheCastBoxFollowsTheScaleMultiplierInFlightAndRevertsOnRelease) {
  for (const float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    Shot<ProjectileBoxCastCollisionDetector> shot(10.0f, 20.0f);
    auto* detector = shot.object.GetComponent<ProjectileBoxCastCollisionDetector>();
    TestSupport::AddBox(shot.World(), {0.8f, 1, 5}, {0.2f, 0.2f, 0.2f}, glm::quat(1, 0, 0, 0), kEnemyLayer);
    shot.scene.StepSeconds(0.1f);
    shot.projectile.GetAttribute<CharacteristicsTag, Equipments::ScaleMultiplierAttribute>()->SetValue(scale);
    EXPECT_EQ(detector->BoxSize(), glm::vec3(scale));
    shot.scene.StepSeconds(1.0f);
    EXPECT_EQ(shot.hits.size(), scale > 1.0f ? 1u : 0u);
    shot.object.SetActive(false);
    EXPECT_EQ(detector->BoxSize(), glm::vec3(1.0f));
  }
}
